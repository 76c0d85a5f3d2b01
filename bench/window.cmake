# The main window's board view, offscreen. The figures that need a real window come from
# bench/window_figures.sh.
if(BRIQUO_GUI)
    briquo_add_bench(window_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowBench.cpp LIBS briquo_ui_qt Qt6::Test)
endif()
