# The help card and the name dialog, with the small owner that the main window delegates to.
add_library(briquo_ui_dialogs STATIC
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankingDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideWindows.cpp
)
target_include_directories(briquo_ui_dialogs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(briquo_ui_dialogs PUBLIC briquo_rules Qt6::Widgets)

# Draws the arrow-key pictures of the help card into a folder (assets/keys holds its output).
add_executable(briquo_draw_keys ${PROJECT_SOURCE_DIR}/tools/keys/DrawKeys.cpp)
target_link_libraries(briquo_draw_keys PRIVATE Qt6::Gui)
