# The program's state shared by the features: the listing of the current
# folder and the commands.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/listing.cpp
)
