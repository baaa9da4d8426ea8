# File operations: the disk steps and list-file rules in viewer_core, the
# commands and dialogs in viewer_ui.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clipboard_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/failure_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_steps.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clipboard_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/destination_dialog.cpp
)
