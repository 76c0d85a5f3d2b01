// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/support/ScriptedInput.h"
#include "ui/qt/MainWindow.h"

namespace briquo::test {

// The tile recipe as the game's design gives it, pixel (x, y) of tile code 0 to 9.
QRgb recipePixel(int code, int x, int y);

// The main window as the game opens it, shown and exposed, reading its input from input; none when
// it was never exposed.
std::unique_ptr<MainWindow> openMainWindow(const std::filesystem::path& scoreFile, InputSource& input);

// A main window opened on a score file in a fresh folder, with scripted input.
class WindowFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What the window shows, in device pixels.
    QImage grabWindow() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::filesystem::path scoreFile() const;
    // Runs the window's own timer until the first start tick has been handled.
    void waitForTitle();

    QTemporaryDir folder;
    ScriptedInput input;
    std::unique_ptr<MainWindow> window;
};

}  // namespace briquo::test
