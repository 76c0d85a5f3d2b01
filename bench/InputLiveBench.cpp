// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "app/game/LiveDevices.h"
#include "input/InputPoller.h"

namespace briquo {
namespace {

// The key tracker needs an application; no display: the offscreen platform serves.
QApplication& application() {
    static int argc = 1;
    static char name[] = "input_live_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// One poll with the real adapters and no joystick plugged in: SDL is pumped and asked for a
// device, the twelve keys are read. Target: under 5 µs, a ten-thousandth of a 45 ms tick.
void BM_ReadInputLiveNoJoystick(benchmark::State& state) {
    application();
    QWidget window;
    KeyTracker keys(&window);
    SdlStick stick;
    LiveDevices devices(keys, stick);
    InputPoller poller(devices);
    if (!stick.started()) {
        state.SkipWithError("SDL's joystick subsystem did not start");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(poller.readInput());
    }
}
BENCHMARK(BM_ReadInputLiveNoJoystick);

// The same with SDL's virtual joystick plugged in and pushed left: the caps, the axes, the
// buttons and the hat are read.
void BM_ReadInputLiveVirtualJoystick(benchmark::State& state) {
    application();
    QWidget window;
    KeyTracker keys(&window);
    SdlStick stick;
    LiveDevices devices(keys, stick);
    InputPoller poller(devices);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 1);
    SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (pad == nullptr) {
        state.SkipWithError("SDL's virtual joystick could not be plugged in");
        return;
    }
    SDL_JoystickSetVirtualAxis(pad, 0, -30000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(poller.readInput());
    }
    if (poller.deltaX >= 0) {
        state.SkipWithError("the poll did not see the virtual joystick");
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
}
BENCHMARK(BM_ReadInputLiveVirtualJoystick);

}  // namespace
}  // namespace briquo
