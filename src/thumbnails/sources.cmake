target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_switch.cpp
)
