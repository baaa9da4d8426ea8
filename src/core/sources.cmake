# Rules, formats and tables: no widgets.
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/date_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exif_thumbnail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_kinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fit_and_centre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pattern_groups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/row_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_settings.cpp
)
