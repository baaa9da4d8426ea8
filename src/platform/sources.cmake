# The system services: files, places, pictures and the desktop in
# viewer_core; message boxes, the single instance, the tray and the printer
# in viewer_ui. The metafile renderer and the media engine have folders of
# their own (see src/CMakeLists.txt).
target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/animations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bitmap_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/avif_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/classic_decoders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/heif_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/jxl_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/qt_plugin_decoders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/raw_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoders/svg_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_links.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_wallpaper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_copy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_rename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_removal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/places.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_data.cpp
)
# The decoders of today's formats: libheif, libavif, libjxl and libraw
# (thread-safe build), from Debian's packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PICTURE_LIBRARIES REQUIRED IMPORTED_TARGET libheif libavif libjxl libjxl_threads libraw_r)
target_link_libraries(viewer_core PUBLIC PkgConfig::PICTURE_LIBRARIES)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/notification_icon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_instance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_message_boxes.cpp
)
target_link_libraries(viewer_ui PUBLIC Qt6::PrintSupport)
