# One poll of the input: the poller alone over a scripted device, and with the real adapters.
briquo_add_bench(input_bench SOURCES InputPollerBench.cpp LIBS briquo_input)
if(BRIQUO_GUI)
    briquo_add_bench(input_live_bench SOURCES InputLiveBench.cpp LIBS briquo_live_devices SDL2::SDL2)
endif()
