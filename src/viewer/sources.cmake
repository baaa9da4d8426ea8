target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/launcher.cpp
)
