// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/sdl/SdlStick.h"

#include <SDL.h>

namespace briquo {

namespace {

// SDL's axis values run from -32768 to 32767; the poller expects 0 to 65535.
constexpr std::int32_t kAxisOffset = 32768;
constexpr std::uint32_t kAxisEnd = 65535;
// Buttons beyond the fourth mean nothing to the game.
constexpr int kButtonsRead = 4;
// The tenth button: Start on most plain USB pads, for a joystick without a controller mapping.
constexpr int kPlainStartButton = 9;

// The joystick subsystem, with the game controller mappings for D-pads; it brings SDL's event
// queue along, which nobody reads, so joystick events are switched off below.
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER;

}  // namespace

SdlStick::SdlStick() {
    // SDL would otherwise take SIGINT and SIGTERM for a quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // No SDL window will ever hold the focus: the stick must not count as background input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (started_) {
        SDL_JoystickEventState(SDL_IGNORE);
        SDL_GameControllerEventState(SDL_IGNORE);
    }
}

SdlStick::~SdlStick() {
    close();
    if (started_) {
        SDL_QuitSubSystem(kSubsystems);
    }
}

void SdlStick::openFirst() {
    if (SDL_NumJoysticks() <= 0) {
        return;
    }
    if (SDL_IsGameController(0)) {
        controller_ = SDL_GameControllerOpen(0);
        joystick_ = controller_ != nullptr ? SDL_GameControllerGetJoystick(controller_) : nullptr;
    }
    if (joystick_ == nullptr) {
        joystick_ = SDL_JoystickOpen(0);
    }
    if (joystick_ != nullptr) {
        axes_ = SDL_JoystickNumAxes(joystick_);
        buttons_ = SDL_JoystickNumButtons(joystick_);
        hats_ = SDL_JoystickNumHats(joystick_);
    }
}

void SdlStick::close() {
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);  // also lets go of its joystick
    } else if (joystick_ != nullptr) {
        SDL_JoystickClose(joystick_);
    }
    controller_ = nullptr;
    joystick_ = nullptr;
    axes_ = buttons_ = hats_ = 0;
}

std::optional<StickCaps> SdlStick::caps() {
    if (!started_) {
        return std::nullopt;
    }
    SDL_JoystickUpdate();
    if (joystick_ != nullptr && !SDL_JoystickGetAttached(joystick_)) {
        close();
    }
    if (joystick_ == nullptr) {
        openFirst();
    }
    if (joystick_ == nullptr) {
        return std::nullopt;
    }
    return StickCaps{.xMin = 0, .xMax = kAxisEnd, .yMin = 0, .yMax = kAxisEnd};
}

std::optional<StickPos> SdlStick::position() const {
    if (joystick_ == nullptr) {
        return std::nullopt;
    }
    const auto axis = [this](int i) {
        return i < axes_ ? static_cast<std::uint32_t>(SDL_JoystickGetAxis(joystick_, i) + kAxisOffset)
                         : static_cast<std::uint32_t>(kAxisOffset);
    };
    StickPos pos{.x = axis(0), .y = axis(1), .buttons = 0};
    for (int i = 0; i < kButtonsRead && i < buttons_; ++i) {
        if (SDL_JoystickGetButton(joystick_, i) != 0) {
            pos.buttons |= 1u << i;
        }
    }

    const Uint8 hat = hats_ > 0 ? SDL_JoystickGetHat(joystick_, 0) : SDL_HAT_CENTERED;
    const auto pad = [this](SDL_GameControllerButton button) {
        return controller_ != nullptr && SDL_GameControllerGetButton(controller_, button) != 0;
    };
    if ((hat & SDL_HAT_LEFT) != 0 || pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) {
        pos.x = 0;
    } else if ((hat & SDL_HAT_RIGHT) != 0 || pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) {
        pos.x = kAxisEnd;
    }
    if ((hat & SDL_HAT_UP) != 0 || pad(SDL_CONTROLLER_BUTTON_DPAD_UP)) {
        pos.y = 0;
    } else if ((hat & SDL_HAT_DOWN) != 0 || pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) {
        pos.y = kAxisEnd;
    }
    return pos;
}

bool SdlStick::startPressed() {
    if (!started_ || joystick_ == nullptr) {
        startDown_ = false;
        return false;
    }
    SDL_JoystickUpdate();
    bool down = false;
    if (controller_ != nullptr) {
        down = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_START) != 0;
    } else if (kPlainStartButton < buttons_) {
        down = SDL_JoystickGetButton(joystick_, kPlainStartButton) != 0;
    }
    const bool pressed = down && !startDown_;
    startDown_ = down;
    return pressed;
}

}  // namespace briquo
