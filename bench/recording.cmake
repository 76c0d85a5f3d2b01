# SPDX-License-Identifier: GPL-3.0-or-later
# What recording a game costs a tick (target: under 1 µs, no allocation when no mask changes).
briquo_add_bench(recording_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RecorderBench.cpp LIBS briquo_replay)
# The bench replaces operator new and delete over malloc and free to count allocations; GCC takes
# the inlined pair for a mismatch.
target_compile_options(recording_bench PRIVATE -Wno-mismatched-new-delete)
