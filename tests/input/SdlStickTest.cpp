// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/sdl/SdlStick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

namespace briquo {
namespace {

constexpr std::uint32_t kRest = 32768;
// Well past the poller's dead zone of 11000, short of the ends.
constexpr Sint16 kPushed = 30000;

// A joystick plugged in through SDL's virtual driver, driven by the test through its own handle.
class VirtualStick {
  public:
    VirtualStick(int axes, int buttons, int hats)
        : VirtualStick(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, axes, buttons, hats)) {}
    // A game pad that SDL maps as a controller, its D-pad on buttons 4 to 7 after A, B, X and Y.
    static VirtualStick withMappedPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 8;
        for (const int button :
             {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
              SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
              SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
            desc.button_mask |= 1u << button;
        }
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY);
        desc.name = "Pad with a mapped D-pad";
        return VirtualStick(SDL_JoystickAttachVirtualEx(&desc));
    }
    // A game pad that SDL maps as a controller with A, B, X, Y and Start: Start is its fifth button.
    static VirtualStick withStartButton() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 5;
        for (const int button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
                                 SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START}) {
            desc.button_mask |= 1u << button;
        }
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY);
        desc.name = "Pad with a Start button";
        return VirtualStick(SDL_JoystickAttachVirtualEx(&desc));
    }
    VirtualStick(VirtualStick&& other) noexcept : index_(other.index_), handle_(other.handle_) {
        other.handle_ = nullptr;
    }
    ~VirtualStick() { pullOut(); }

    bool plugged() const { return handle_ != nullptr; }
    int index() const { return index_; }
    void axis(int i, Sint16 value) { SDL_JoystickSetVirtualAxis(handle_, i, value); }
    void button(int i, bool down) { SDL_JoystickSetVirtualButton(handle_, i, down ? 1 : 0); }
    void hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle_, 0, value); }
    void pullOut() {
        if (handle_ != nullptr) {
            SDL_JoystickClose(handle_);
            SDL_JoystickDetachVirtual(index_);
            handle_ = nullptr;
        }
    }

  private:
    explicit VirtualStick(int index)
        : index_(index), handle_(index >= 0 ? SDL_JoystickOpen(index) : nullptr) {}

    int index_;
    SDL_Joystick* handle_ = nullptr;
};

// One poll's worth of questions: the caps pump SDL, the position follows.
StickPos poll(SdlStick& stick) {
    EXPECT_TRUE(stick.caps().has_value()) << "the stick should be there";
    return stick.position().value_or(StickPos{});
}

class SdlStickTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stick.started()) << SDL_GetError();
        if (SDL_NumJoysticks() > 0) {
            GTEST_SKIP() << "a real joystick is plugged in; it would be joystick 0";
        }
    }
    SdlStick stick;
};

// No device: the caps fail and the position fails; neither is an error.
TEST_F(SdlStickTest, WithoutADeviceThereIsNoStick) {
    EXPECT_FALSE(stick.caps().has_value());
    EXPECT_FALSE(stick.position().has_value());
    EXPECT_FALSE(stick.isOpen());
}

// Plugged in, the stick answers with the range 0 to 65535 and positions as value + 32768.
TEST_F(SdlStickTest, PluggedInStickReportsAxesAndTheFirstFourButtons) {
    VirtualStick pad(2, 6, 0);
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();

    const std::optional<StickCaps> caps = stick.caps();
    ASSERT_TRUE(caps.has_value());
    EXPECT_EQ(caps->xMin, 0u);
    EXPECT_EQ(caps->xMax, 65535u);
    EXPECT_EQ(caps->yMin, 0u);
    EXPECT_EQ(caps->yMax, 65535u);
    StickPos pos = stick.position().value_or(StickPos{});
    EXPECT_EQ(pos.x, kRest);
    EXPECT_EQ(pos.y, kRest);
    EXPECT_EQ(pos.buttons, 0u);

    pad.axis(0, -kPushed);
    pad.axis(1, kPushed);
    pad.button(1, true);
    pad.button(3, true);
    pad.button(4, true);  // the fifth: nothing to the game
    pos = poll(stick);
    EXPECT_EQ(pos.x, kRest - kPushed);
    EXPECT_EQ(pos.y, kRest + kPushed);
    EXPECT_EQ(pos.buttons, 0b1010u);

    pad.axis(0, SDL_JOYSTICK_AXIS_MIN);
    pad.axis(1, SDL_JOYSTICK_AXIS_MAX);
    pad.button(0, true);
    pos = poll(stick);
    EXPECT_EQ(pos.x, 0u);
    EXPECT_EQ(pos.y, 65535u);
    EXPECT_EQ(pos.buttons, 0b1011u);
}

// A hat D-pad moves the axes to their ends, beating the stick.
TEST_F(SdlStickTest, HatMovesTheAxesToTheirEnds) {
    VirtualStick pad(2, 4, 1);
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    pad.axis(0, kPushed);
    pad.hat(SDL_HAT_LEFTUP);
    StickPos pos = poll(stick);
    EXPECT_EQ(pos.x, 0u);
    EXPECT_EQ(pos.y, 0u);

    pad.axis(0, 0);
    pad.hat(SDL_HAT_RIGHTDOWN);
    pos = poll(stick);
    EXPECT_EQ(pos.x, 65535u);
    EXPECT_EQ(pos.y, 65535u);

    pad.hat(SDL_HAT_CENTERED);
    pos = poll(stick);
    EXPECT_EQ(pos.x, kRest);
    EXPECT_EQ(pos.y, kRest);
}

// A pad whose D-pad SDL knows only through its controller mapping moves the axes too.
TEST_F(SdlStickTest, MappedDPadMovesTheAxesToTheirEnds) {
    VirtualStick pad = VirtualStick::withMappedPad();
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(pad.index()));

    pad.button(6, true);  // D-pad left
    pad.button(5, true);  // D-pad down
    StickPos pos = poll(stick);
    EXPECT_EQ(pos.x, 0u);
    EXPECT_EQ(pos.y, 65535u);
    EXPECT_EQ(pos.buttons, 0u) << "D-pad buttons are not game buttons";

    pad.button(6, false);
    pad.button(5, false);
    pad.button(7, true);  // D-pad right
    pad.button(4, true);  // D-pad up
    pos = poll(stick);
    EXPECT_EQ(pos.x, 65535u);
    EXPECT_EQ(pos.y, 0u);
}

// Start pauses: each press is seen once, however long it is held, and never reaches the buttons
// the game reads. A mapped pad's Start is its mapping's; a plain joystick's is its tenth button.
TEST_F(SdlStickTest, StartButtonIsSeenOncePerPressAndNeverAsAGameButton) {
    struct Case {
        const char* device;
        VirtualStick (*plugIn)();
        int startButton;
    };
    const Case cases[] = {
        {"mapped pad", [] { return VirtualStick::withStartButton(); }, 4},
        {"plain joystick", [] { return VirtualStick(2, 12, 0); }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        VirtualStick pad = c.plugIn();
        ASSERT_TRUE(pad.plugged()) << SDL_GetError();
        poll(stick);  // the game's poll opens the device
        EXPECT_FALSE(stick.startPressed());

        pad.button(c.startButton, true);
        EXPECT_TRUE(stick.startPressed());
        EXPECT_FALSE(stick.startPressed()) << "held, not pressed again";
        EXPECT_EQ(poll(stick).buttons, 0u);
        EXPECT_FALSE(stick.startPressed());

        pad.button(c.startButton, false);
        EXPECT_FALSE(stick.startPressed());
        pad.button(c.startButton, true);
        EXPECT_TRUE(stick.startPressed());

        // The game's buttons are not Start.
        pad.button(c.startButton, false);
        stick.startPressed();
        for (int button = 0; button < 4; ++button) {
            pad.button(button, true);
        }
        EXPECT_FALSE(stick.startPressed());
        EXPECT_EQ(poll(stick).buttons, 0b1111u);
        pad.pullOut();
        EXPECT_FALSE(stick.startPressed());
        stick.caps();
    }
}

// A plain joystick with fewer than ten buttons has no Start.
TEST_F(SdlStickTest, PlainJoystickWithFewButtonsHasNoStart) {
    VirtualStick pad(2, 6, 0);
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    poll(stick);
    for (int button = 0; button < 6; ++button) {
        pad.button(button, true);
    }
    EXPECT_FALSE(stick.startPressed());
}

// Pulled out, the stick is gone at the next poll; plugged in again, it is back at the next one.
TEST_F(SdlStickTest, PullingOutAndPluggingInTakeEffectAtTheNextPoll) {
    {
        VirtualStick pad(2, 4, 0);
        ASSERT_TRUE(pad.plugged()) << SDL_GetError();
        pad.axis(0, kPushed);
        EXPECT_EQ(poll(stick).x, kRest + kPushed);
        pad.pullOut();
        EXPECT_FALSE(stick.caps().has_value());
        EXPECT_FALSE(stick.position().has_value());
        EXPECT_FALSE(stick.isOpen());
    }
    VirtualStick again(2, 4, 0);
    ASSERT_TRUE(again.plugged()) << SDL_GetError();
    again.axis(1, -kPushed);
    EXPECT_EQ(poll(stick).y, kRest - kPushed);
}

// SDL's joystick brings its event queue along, which nobody reads: it must not take the quit
// signals (the game would no longer stop on SIGTERM) nor fill up with joystick events.
TEST_F(SdlStickTest, LeavesTheQuitSignalsAndTheEventQueueAlone) {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }

    VirtualStick pad(2, 4, 1);
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    for (int i = 0; i < 20; ++i) {
        pad.axis(0, i % 2 == 0 ? kPushed : -kPushed);
        pad.button(0, i % 2 == 0);
        pad.hat(i % 2 == 0 ? SDL_HAT_UP : SDL_HAT_CENTERED);
        poll(stick);
    }
    pad.pullOut();
    stick.caps();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
}

}  // namespace
}  // namespace briquo
