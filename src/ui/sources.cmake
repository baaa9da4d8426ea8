# The widgets and window helpers the features share.
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/drive_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_list_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fixed_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_set.cpp
)
