target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/thumbnail_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thumbnail_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thumbnail_pictures.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thumbnail_view.cpp
)
