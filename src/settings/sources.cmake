target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/advanced_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_types_dialog.cpp
)
