# Desktop tools and help: wallpaper, printing with its preview, the keyboard
# shortcuts and About windows.

# Who made the program and where to reach them, shown in the About window.
# The defaults are honest ones: the web page is this program's own README,
# found at run time where the install (or the Debian package) put it beside
# the program; no mail address is given, so the About window says so and its
# mail link opens nothing. A packager sets real ones:
#   cmake -DBRANNOCK_WEB_PAGE=https://... -DBRANNOCK_MAIL_ADDRESS=someone@...
include(GNUInstallDirs)
set(BRANNOCK_AUTHOR "the project's developers" CACHE STRING
    "Author named in the About window")
set(BRANNOCK_WEB_PAGE "" CACHE STRING
    "Web page the About window opens (empty: the installed README)")
set(BRANNOCK_README_FROM_BINARY "../${CMAKE_INSTALL_DOCDIR}/README.md")
set(BRANNOCK_MAIL_ADDRESS "" CACHE STRING
    "Mail address the About window writes to (empty: none given)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/project_links.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/tools/project_links.h @ONLY)
target_include_directories(viewer_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

target_sources(viewer_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/print_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcuts_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wallpaper_file.cpp
)
target_sources(viewer_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/about_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_shortcuts_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_command.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_preview_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wallpaper.cpp
)
qt_add_resources(viewer_ui "tools_resources"
  PREFIX "/"
  BASE ${PROJECT_SOURCE_DIR}/resources
  FILES ${PROJECT_SOURCE_DIR}/resources/artwork/emblem.png
)
