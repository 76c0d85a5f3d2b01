// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <benchmark/benchmark.h>

#include "input/InputPoller.h"
#include "tests/support/ScriptedDevices.h"

namespace briquo {
namespace {

// The poller's own arithmetic, with a stick that answers: the cost of one poll less the devices.
void BM_ReadInputScriptedStick(benchmark::State& state) {
    test::ScriptedDevices devices;
    devices.caps = test::kCustomaryCaps;
    devices.pos = StickPos{.x = 0, .y = 65535, .buttons = 1};
    devices.hold({Key::Right, Key::Space});
    InputPoller poller(devices);
    for (auto _ : state) {
        benchmark::DoNotOptimize(poller.readInput());
    }
}
BENCHMARK(BM_ReadInputScriptedStick);

// The same without a joystick: the caps fail and the position is not asked.
void BM_ReadInputScriptedNoStick(benchmark::State& state) {
    test::ScriptedDevices devices;
    devices.hold({Key::Left});
    InputPoller poller(devices);
    for (auto _ : state) {
        benchmark::DoNotOptimize(poller.readInput());
    }
}
BENCHMARK(BM_ReadInputScriptedNoStick);

}  // namespace
}  // namespace briquo
