# The game loop's ticks and a headless whole-game simulation.
briquo_add_bench(core_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/CoreBench.cpp LIBS briquo_flow)
