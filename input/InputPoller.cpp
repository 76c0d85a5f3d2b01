// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/InputPoller.h"

namespace briquo {

namespace {

// Rest values and position while the joystick does not answer: the arrow keys then deflect by
// this much.
constexpr std::int32_t kNoStickCentre = 32000;
// A deflection smaller than this is the stick at rest; exactly this much counts.
constexpr std::int32_t kDeadZone = 11000;
// A deflection past this is cut back to the Y centre, on either axis.
constexpr std::int32_t kClampAt = 32000;
// A deflection must pass this for a direction.
constexpr std::int32_t kDirectionAt = 1;
// The button word keeps stick buttons 1 to 11.
constexpr std::uint32_t kButtonWordMask = 0x0FFF;

// Where each stick button lands in stickButtons.
constexpr std::int16_t kStickButton1 = 2;
constexpr std::int16_t kStickButton2 = 4;
constexpr std::int16_t kStickButton3 = 8;
constexpr std::int16_t kStickButton4 = 16;

// The axis centre from a caps range: the low 16 bits of the maximum, masked by 65535 minus the
// signed upper half of the minimum, halved to the nearest integer with a half going to the even
// one. The range 0 to 65535 gives 32768; any minimum below 65536 gives half the maximum's low bits.
std::int32_t stickCentre(std::uint32_t min, std::uint32_t max) {
    const std::int32_t low = static_cast<std::int32_t>(max & 0xFFFFu);
    const std::int32_t minHigh = static_cast<std::int16_t>(static_cast<std::uint16_t>(min >> 16));
    const std::int32_t masked = low & (65535 - minHigh);
    std::int32_t half = masked / 2;
    if (masked % 2 != 0 && half % 2 != 0) {
        ++half;  // an exact half goes to the even neighbour: 32767.5 gives 32768
    }
    return half;
}

}  // namespace

bool InputPoller::readStickCaps() {
    const std::optional<StickCaps> caps = devices_.stickCaps();
    if (caps) {
        centreX = stickCentre(caps->xMin, caps->xMax);
        centreY = stickCentre(caps->yMin, caps->yMax);
    }
    return caps.has_value();
}

bool InputPoller::readStick() {
    stickButtons = 0;
    const std::optional<StickPos> pos = devices_.stickPos();
    if (pos) {
        stickX = static_cast<std::int32_t>(pos->x & 0xFFFFu);
        stickY = static_cast<std::int32_t>(pos->y & 0xFFFFu);
        stickButtons = static_cast<std::int16_t>((pos->buttons << 1) & kButtonWordMask);
    }
    return pos.has_value();
}

std::int16_t InputPoller::readInput() {
    using namespace input;
    std::int16_t mask = 0;

    const bool stickAnswered = readStickCaps() && readStick();
    if (!stickAnswered) {
        deltaX = 0;
        deltaY = 0;
        centreX = centreY = stickX = stickY = kNoStickCentre;
        stickButtons = 0;
    }

    const auto down = [this](Key key) { return devices_.isKeyDown(key); };
    if (down(Key::Z) || down(Key::Space) || (stickButtons & kStickButton1) != 0) {
        mask |= inButton1;
    }
    if (down(Key::X) || down(Key::Enter) || (stickButtons & kStickButton2) != 0) {
        mask |= inButton2;
    }
    if (down(Key::C) || down(Key::Ctrl) || (stickButtons & kStickButton3) != 0) {
        mask |= inButton3;
    }
    if (down(Key::V) || down(Key::Esc) || (stickButtons & kStickButton4) != 0) {
        mask |= inButton4;
    }

    if (stickAnswered) {
        deltaX = stickX - centreX;
        deltaY = stickY - centreY;
        if (deltaX < kDeadZone && deltaX > -kDeadZone) {
            deltaX = 0;
        }
        if (deltaY < kDeadZone && deltaY > -kDeadZone) {
            deltaY = 0;
        }
        // Both axes are cut back to the Y centre; with the customary range the centres agree.
        if (deltaX > kClampAt) {
            deltaX = centreY;
        }
        if (deltaX < -kClampAt) {
            deltaX = -centreY;
        }
        if (deltaY > kClampAt) {
            deltaY = centreY;
        }
        if (deltaY < -kClampAt) {
            deltaY = -centreY;
        }
    }

    // The arrow keys beat the stick, a later one beating an earlier: Right over Left, Down over
    // Up. They also deflect by the Y centre on both axes.
    if (down(Key::Left)) {
        deltaX = -centreY;
    }
    if (down(Key::Right)) {
        deltaX = centreY;
    }
    if (down(Key::Up)) {
        deltaY = -centreY;
    }
    if (down(Key::Down)) {
        deltaY = centreY;
    }

    if (deltaX < -kDirectionAt) {
        mask |= inLeft;
    }
    if (deltaX > kDirectionAt) {
        mask |= inRight;
    }
    if (deltaY < -kDirectionAt) {
        mask |= inUp;
    }
    if (deltaY > kDirectionAt) {
        mask |= inDown;
    }
    return mask;
}

}  // namespace briquo
