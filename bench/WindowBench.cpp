// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The board view's cost on the real window, offscreen: a whole-board repaint must fit easily in
// one 45 ms tick, and a full screen of 3840 × 2160 (the game at zoom 4) costs a tick what the
// window does, since only what changed is drawn again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tests/support/WindowFixture.h"
#include "ui/qt/FullScreen.h"
#include "ui/qt/MainWindow.h"

namespace {

constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;

enum Display : int64_t { windowed = 0, fullScreen = 1 };

[[noreturn]] void giveUp(const char* why) {
    std::fprintf(stderr, "window_bench: %s\n", why);
    std::exit(1);
}

// The window with the title overlay gone and no game shown in it: at its own size, or on the
// whole 3840 × 2160 screen.
std::unique_ptr<briquo::MainWindow> openWindow(Display display = windowed) {
    auto window = std::make_unique<briquo::MainWindow>();
    if (!briquo::test::showExposed(*window)) {
        giveUp("the main window was never exposed");
    }
    if (display == fullScreen) {
        window->fullScreen().enter();
        if (!QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); }, 10000)) {
            giveUp("the main window never covered the screen");
        }
        QCoreApplication::processEvents();
    }
    window->showTitleOverlay(false);
    QCoreApplication::processEvents();
    return window;
}

void nameDisplay(benchmark::State& state) {
    state.SetLabel(state.range(0) == fullScreen ? "full screen 3840x2160, zoom 4" : "window 495x447");
}

// The game-over tick's work on the screen: all 600 cells painted, then the paint that follows.
void BM_PaintAllCellsThenRepaint(benchmark::State& state) {
    auto window = openWindow(static_cast<Display>(state.range(0)));
    nameDisplay(state);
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
BENCHMARK(BM_PaintAllCellsThenRepaint)->Arg(windowed)->Arg(fullScreen)->Unit(benchmark::kMicrosecond);

// A tick of play on the screen: a piece of four cells moves down a row, eight cells painted,
// then the paint that follows.
void BM_PieceStepThenPaint(benchmark::State& state) {
    auto window = openWindow(static_cast<Display>(state.range(0)));
    nameDisplay(state);
    std::int16_t row = 0;
    for (auto _ : state) {
        for (std::int16_t col = 8; col < 12; ++col) {
            window->paintCell(col, row, 0);
            window->paintCell(col, static_cast<std::int16_t>(row + 1), 5);
        }
        row = static_cast<std::int16_t>((row + 1) % 26);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PieceStepThenPaint)->Arg(windowed)->Arg(fullScreen)->Unit(benchmark::kMicrosecond);

// One step of the wipe bar: the bar moves, and pauseMs shows what changed before it sleeps.
void BM_WipeStepRepaint(benchmark::State& state) {
    auto window = openWindow(static_cast<Display>(state.range(0)));
    nameDisplay(state);
    window->setSleeper([](std::chrono::milliseconds) {});
    window->showWipe(true);
    std::int16_t k = 0;
    for (auto _ : state) {
        k = static_cast<std::int16_t>((k + 16) % 128);
        window->placeWipe(208, static_cast<std::int16_t>(160 - k), static_cast<std::int16_t>(2 * k));
        window->pauseMs(25);
    }
}
BENCHMARK(BM_WipeStepRepaint)->Arg(windowed)->Arg(fullScreen)->Unit(benchmark::kMicrosecond);

// A whole frame: every pixel of the window drawn again and shown, as when it is first exposed.
void BM_WholeFrame(benchmark::State& state) {
    auto window = openWindow(static_cast<Display>(state.range(0)));
    nameDisplay(state);
    for (auto _ : state) {
        window->repaint();
    }
}
BENCHMARK(BM_WholeFrame)->Arg(windowed)->Arg(fullScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // One screen of 3840 × 2160 in place of the offscreen platform's own 800 × 800.
    QTemporaryFile screens;
    if (!screens.open()) {
        giveUp("no room for the screen's description");
    }
    screens.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                      .arg(kScreenWidth)
                      .arg(kScreenHeight)
                      .toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
