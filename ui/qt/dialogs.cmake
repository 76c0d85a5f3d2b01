# The help window and the ranking entry dialog, with the small owner the main window hands
# HELPON, HELPOFF, the name prompt and its closing to.
target_sources(briquo_ui_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RankingDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideWindows.cpp
)
