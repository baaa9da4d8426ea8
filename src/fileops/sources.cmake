# File operations: the disk steps, list-file and naming rules in viewer_core,
# the commands and dialogs in viewer_ui.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clipboard_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/failure_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_steps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/naming.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trash_texts.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/destination_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_operations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename_series.cpp
)
