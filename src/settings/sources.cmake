target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/slide_show_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unsaved_choices.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/advanced_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_types_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slide_show_configuration_dialog.cpp
)
