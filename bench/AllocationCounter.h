// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

namespace briquo::bench {

// What the program has allocated on the heap since it started: the benchmark linked with
// AllocationCounter.cpp has every operator new counted, in allocations and in bytes. A figure is
// the difference of two readings around the work measured.
struct Allocated {
    long long count = 0;
    long long bytes = 0;
};
Allocated allocatedSoFar();

}  // namespace briquo::bench
