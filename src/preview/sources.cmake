# The preview of the current file: pictures, clips and their properties.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/detailed_properties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/media_text.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/media_playback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/properties_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_animation.cpp
)
