// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The board view's cost on the real window, offscreen: a whole-board repaint must fit easily in
// one 45 ms tick.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tests/support/WindowFixture.h"
#include "ui/qt/MainWindow.h"

namespace {

// The window with the title overlay gone and no game shown in it.
std::unique_ptr<briquo::MainWindow> openWindow() {
    auto window = std::make_unique<briquo::MainWindow>();
    if (!briquo::test::showExposed(*window)) {
        std::fprintf(stderr, "window_bench: the main window was never exposed\n");
        std::exit(1);
    }
    window->showTitleOverlay(false);
    return window;
}

// The game-over tick's work on the screen: all 600 cells painted, then the paint that follows.
void BM_PaintAllCellsThenRepaint(benchmark::State& state) {
    auto window = openWindow();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (std::int16_t row = 0; row < 30; ++row) {
            for (std::int16_t col = 0; col < 20; ++col) {
                window->paintCell(col, row, static_cast<std::int16_t>((col + row + round) % 12));
            }
        }
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PaintAllCellsThenRepaint)->Unit(benchmark::kMicrosecond);

// One step of the wipe bar: the bar moves, and pauseMs paints the whole window before it sleeps.
void BM_WipeStepRepaint(benchmark::State& state) {
    auto window = openWindow();
    window->setSleeper([](std::chrono::milliseconds) {});
    window->showWipe(true);
    std::int16_t k = 0;
    for (auto _ : state) {
        k = static_cast<std::int16_t>((k + 16) % 128);
        window->placeWipe(208, static_cast<std::int16_t>(160 - k), static_cast<std::int16_t>(2 * k));
        window->pauseMs(25);
    }
}
BENCHMARK(BM_WipeStepRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
