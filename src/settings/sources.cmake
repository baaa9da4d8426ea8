target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/slide_show_choice.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/form15.cpp
)
