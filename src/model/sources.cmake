# The program's state shared by the features (the listing of the current
# folder, the selection, the view, the preferences, the commands) and the
# interfaces one feature offers another. QtCore only.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_states.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_mode.cpp
)
