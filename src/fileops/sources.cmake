target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/naming.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialog_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_operations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename_series.cpp
)
