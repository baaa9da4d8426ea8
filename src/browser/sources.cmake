# Browsing: moving between places and folders, and rebuilding the listing.
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/list_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation.cpp
)
