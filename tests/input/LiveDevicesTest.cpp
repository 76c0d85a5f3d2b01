// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/LiveDevices.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "input/InputPoller.h"
#include "tests/input/KeyEvents.h"

namespace briquo {
namespace {

using namespace input;
using test::pressKey;
using test::releaseKey;

// The wiring the main window uses: its keys and joystick 0, as one poll sees them.
class LiveDevicesTest : public testing::Test {
  protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        if (SDL_NumJoysticks() > 0) {
            GTEST_SKIP() << "a real joystick is plugged in; it would be joystick 0";
        }
    }

    QWidget window;
    KeyTracker keys{&window};
    SdlStick stick;
    LiveDevices devices{keys, stick};
    InputPoller poller{devices};
};

// Without a joystick the arrows and Space play, as soon as the window exists.
TEST_F(LiveDevicesTest, ArrowsAndSpacePlayWithoutAJoystick) {
    EXPECT_EQ(poller.readInput(), 0);
    pressKey(window, Qt::Key_Left, 113);
    pressKey(window, Qt::Key_Space, 65);
    EXPECT_EQ(poller.readInput(), inLeft | inButton1);
    EXPECT_EQ(poller.deltaX, -32000);
    releaseKey(window, Qt::Key_Left, 113);
    releaseKey(window, Qt::Key_Space, 65);
    EXPECT_EQ(poller.readInput(), 0);
}

// A joystick plugged in while the game runs plays from the next poll, beside the keyboard.
TEST_F(LiveDevicesTest, JoystickPluggedInPlaysBesideTheKeyboard) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();

    SDL_JoystickSetVirtualAxis(pad, 0, 30000);
    SDL_JoystickSetVirtualAxis(pad, 1, -30000);
    SDL_JoystickSetVirtualButton(pad, 1, 1);
    EXPECT_EQ(poller.readInput(), inRight | inUp | inButton2);
    EXPECT_EQ(poller.centreY, 32768);

    pressKey(window, Qt::Key_Left, 113);
    EXPECT_EQ(poller.readInput(), inLeft | inUp | inButton2) << "the arrow beats the stick";
    EXPECT_EQ(poller.deltaX, -32768);

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(poller.readInput(), inLeft);
    EXPECT_EQ(poller.deltaX, -32000);
}

}  // namespace
}  // namespace briquo
