# The program itself: the main window, its command tables, start-up and
# shutdown, the tray icon. The program's entry point is built in
# src/CMakeLists.txt.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/step_sequence.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/browser_part.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileops_part.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/open_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preview_part.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_part.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shutdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thumbnails_part.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools_part.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tray_icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewer_part.cpp
)
