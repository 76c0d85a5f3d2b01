// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/LiveDevices.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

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

// A direction's second key holds the direction as its arrow does, whichever of the two is let go
// first; Left and Right held together, through either of their keys, are Right, as the arrows are.
TEST_F(LiveDevicesTest, ADirectionHeldThroughItsSecondKeyIsThatDirection) {
    KeyMap map = KeyMap::defaults();
    map.assign({GameInput::left, 1}, Qt::Key_A);
    map.assign({GameInput::right, 1}, Qt::Key_D);
    map.assign({GameInput::down, 1}, Qt::Key_S);
    keys.setKeyMap(map);

    struct PhysicalKey {
        int qtKey;
        quint32 scanCode;
    };
    const PhysicalKey a{Qt::Key_A, 38}, s{Qt::Key_S, 39}, d{Qt::Key_D, 40};
    const PhysicalKey left{Qt::Key_Left, 113}, right{Qt::Key_Right, 114};
    struct Held {
        const char* what;
        std::vector<PhysicalKey> keys;
        std::int16_t mask;
    };
    const Held cases[] = {
        {"A", {a}, inLeft},
        {"S", {s}, inDown},
        {"A and D", {a, d}, inRight},
        {"Left and D", {left, d}, inRight},
        {"A and Right", {a, right}, inRight},
        {"all four", {a, left, d, right}, inRight},
    };
    for (const Held& held : cases) {
        SCOPED_TRACE(held.what);
        for (const PhysicalKey& key : held.keys) {
            pressKey(window, key.qtKey, key.scanCode);
        }
        EXPECT_EQ(poller.readInput(), held.mask);
        for (const PhysicalKey& key : held.keys) {
            releaseKey(window, key.qtKey, key.scanCode);
        }
        EXPECT_EQ(poller.readInput(), 0);
    }

    pressKey(window, a.qtKey, a.scanCode);
    pressKey(window, left.qtKey, left.scanCode);
    releaseKey(window, left.qtKey, left.scanCode);
    EXPECT_EQ(poller.readInput(), inLeft) << "the arrow let go took A's Left with it";
    releaseKey(window, a.qtKey, a.scanCode);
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
