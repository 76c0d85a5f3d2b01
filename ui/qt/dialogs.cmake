# The help window and the ranking entry dialog, with the small owner the main window hands
# HELPON, HELPOFF, the name prompt and its closing to.
target_sources(briquo_ui_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NativeFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankingDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideWindows.cpp
)
# The help card docks to the window manager's frame to the pixel, read from X11 itself.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BRIQUO_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(briquo_ui_qt PRIVATE PkgConfig::BRIQUO_XCB)
