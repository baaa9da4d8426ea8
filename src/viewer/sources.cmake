target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/slide_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slide_decoder.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/animation_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewer_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/full_screen_viewer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slide_show_window.cpp
)
