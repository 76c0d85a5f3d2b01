// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "flow/Headless.h"
#include "session/GameSession.h"
#include "tests/support/MessageSinkSpy.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/ScriptedPauseButton.h"
#include "ui/qt/MainWindow.h"

namespace briquo::test {

// The tile recipe as the game's design gives it, pixel (x, y) of tile code 0 to 9.
QRgb recipePixel(int code, int x, int y);

// How many pixels of the rectangle are not black, those in passedOver not counted.
int litPixels(const QImage& image, const QRect& rect, const QRegion& passedOver = QRegion());

// Shows a window and waits until it is exposed; false when it never was.
bool showExposed(QWidget& window);

// A main window showing its session on a manual clock, over a score file in a fresh folder, with
// scripted input and a scripted controller Start (no controller there unless a test says so).
// Game time passes only when a test moves the clock, so no verdict depends on how fast the machine
// runs; the window's own timer may fire meanwhile, and finds nothing due.
class WindowFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What the window shows, in device pixels.
    QImage grabWindow() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::filesystem::path scoreFile() const;

    // Moves the clock on by ms, running each moment that falls due on the way as the timer would.
    void advance(std::int64_t ms);
    // Moves the clock from one due moment to the next, running what is due, until done() holds.
    // False when limitMs of game time pass first, or when nothing is due any more.
    bool advanceUntil(const std::function<bool()>& done, std::int64_t limitMs = 10000);
    // Runs the game until the first start tick has been handled.
    void waitForTitle();
    // The start button on the title, until the first piece falls.
    void startGame();
    // A right click on the well, as the player gives it: look runs while the menu it opens is
    // up, then Escape closes it. False when no menu opened, or it did not close.
    bool rightClickAndLook(const std::function<void(QMenu&)>& look);

    // One step of a row's wipe as the window shows it: where the wipe bar stands, in game pixels
    // and in the window's, how long the step pauses, and the screen grabbed during that pause
    // (what the screen holds then, not what a fresh paint would give).
    struct WipeStep {
        QRect bar;
        QRect barInWindow;
        std::chrono::milliseconds pause;
        QImage screen;
    };
    // The well's fourth row filled with green tiles and wiped, each step as the window shows it.
    std::vector<WipeStep> wipeFilledRow();

    QTemporaryDir folder;
    ScriptedInput input;
    ScriptedPauseButton pauseButton;
    ManualClock clock;
    MessageSinkSpy messages;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<GameSession> session;
};

// The same steps for a window and session a test built itself.
bool runDueUntil(MainWindow& window, GameSession& session, ManualClock& clock,
                 const std::function<bool()>& done, std::int64_t limitMs);

}  // namespace briquo::test
