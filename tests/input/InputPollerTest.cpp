// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/InputPoller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScriptedDevices.h"

namespace briquo {
namespace {

using test::kCustomaryCaps;
using test::kNoStickCaps;
using test::ScriptedDevices;

constexpr std::uint32_t kRest = 32768;  // the customary centre

StickPos stickAt(std::uint32_t x, std::uint32_t y, std::uint32_t buttons = 0) {
    return {.x = x, .y = y, .buttons = buttons};
}
StickCaps capsWithYMax(std::uint32_t yMax) {
    StickCaps caps = kCustomaryCaps;
    caps.yMax = yMax;
    return caps;
}

struct PollCase {
    std::string name;
    std::vector<Key> keys;
    std::optional<StickCaps> caps;
    std::optional<StickPos> pos;
    std::int16_t mask;
    std::int32_t deltaX, deltaY;
    std::int32_t centreX, centreY;
};

// Each row is one poll from a fresh poller: the keys held, what joystick 0 answers, and the mask,
// the deflections and the centres the poll leaves.
const PollCase kPollCases[] = {
    // Without a joystick the arrow keys deflect by 32000, the rest value of the missing stick.
    {"NoStickLeftArrow", {Key::Left}, kNoStickCaps, {}, 1, -32000, 0, 32000, 32000},
    {"NoStickLeftAndRightGiveRight", {Key::Left, Key::Right}, kNoStickCaps, {}, 4, 32000, 0, 32000, 32000},
    {"NoStickUpAndDownGiveDown", {Key::Up, Key::Down}, kNoStickCaps, {}, 8, 0, 32000, 32000, 32000},
    {"NoStickNothingHeld", {}, kNoStickCaps, {}, 0, 0, 0, 32000, 32000},
    // Caps fail: the position is not asked, so its deflection and buttons count for nothing.
    {"CapsFailHidesTheStick", {}, kNoStickCaps, stickAt(0, 0, 0xF), 0, 0, 0, 32000, 32000},
    // Caps answer but the position fails: the keyboard alone, with the missing stick's centre.
    {"PositionFailKeepsTheKeyboard", {Key::Up}, kCustomaryCaps, std::nullopt, 2, 0, -32000, 32000, 32000},
    // The customary range centres at 32768; the arrow keys then deflect by 32768.
    {"StickAtRest", {}, kCustomaryCaps, stickAt(kRest, kRest), 0, 0, 0, 32768, 32768},
    {"StickLeftWithRightArrowGivesRight",
     {Key::Right},
     kCustomaryCaps,
     stickAt(0, kRest),
     4,
     32768,
     0,
     32768,
     32768},
    {"StickUpWithDownArrowGivesDown",
     {Key::Down},
     kCustomaryCaps,
     stickAt(kRest, 0),
     8,
     0,
     32768,
     32768,
     32768},
    // The dead zone: 10999 from the centre is rest, 11000 is a direction, on both sides.
    {"StickRight10999IsRest", {}, kCustomaryCaps, stickAt(kRest + 10999, kRest), 0, 0, 0, 32768, 32768},
    {"StickRight11000", {}, kCustomaryCaps, stickAt(kRest + 11000, kRest), 4, 11000, 0, 32768, 32768},
    {"StickLeft10999IsRest", {}, kCustomaryCaps, stickAt(kRest - 10999, kRest), 0, 0, 0, 32768, 32768},
    {"StickLeft11000", {}, kCustomaryCaps, stickAt(kRest - 11000, kRest), 1, -11000, 0, 32768, 32768},
    {"StickUp11000", {}, kCustomaryCaps, stickAt(kRest, kRest - 11000), 2, 0, -11000, 32768, 32768},
    {"StickDown10999IsRest", {}, kCustomaryCaps, stickAt(kRest, kRest + 10999), 0, 0, 0, 32768, 32768},
    // The ends of the range: -32768 stays, +32767 is clamped up to the Y centre.
    {"StickAtLeftEnd", {}, kCustomaryCaps, stickAt(0, kRest), 1, -32768, 0, 32768, 32768},
    {"StickAtRightEnd", {}, kCustomaryCaps, stickAt(65535, kRest), 4, 32768, 0, 32768, 32768},
    {"StickAtUpLeftCorner", {}, kCustomaryCaps, stickAt(0, 0), 1 | 2, -32768, -32768, 32768, 32768},
    {"StickAtDownRightCorner", {}, kCustomaryCaps, stickAt(65535, 65535), 4 | 8, 32768, 32768, 32768, 32768},
    // Only the low 16 bits of a position count: 65536 is 0, the left end.
    {"StickPositionKeepsLow16Bits",
     {},
     kCustomaryCaps,
     stickAt(65536, 65536 + kRest),
     1,
     -32768,
     0,
     32768,
     32768},
    // Each button counts once, whichever of its sources are down.
    {"SpaceAndZGiveButton1Once", {Key::Space, Key::Z}, kNoStickCaps, {}, 16, 0, 0, 32000, 32000},
    {"SpaceWithStickButton1", {Key::Space}, kCustomaryCaps, stickAt(kRest, kRest, 1), 16, 0, 0, 32768, 32768},
    {"StickButton2", {}, kCustomaryCaps, stickAt(kRest, kRest, 2), 32, 0, 0, 32768, 32768},
    {"StickButton3", {}, kCustomaryCaps, stickAt(kRest, kRest, 4), 64, 0, 0, 32768, 32768},
    {"StickButton4", {}, kCustomaryCaps, stickAt(kRest, kRest, 8), 128, 0, 0, 32768, 32768},
    {"EnterCtrlEscAndStickButton2",
     {Key::Enter, Key::Ctrl, Key::Esc},
     kCustomaryCaps,
     stickAt(kRest, kRest, 2),
     32 | 64 | 128,
     0,
     0,
     32768,
     32768},
    {"XCVGiveButtons2To4", {Key::X, Key::C, Key::V}, kNoStickCaps, {}, 32 | 64 | 128, 0, 0, 32000, 32000},
    // Buttons past the fourth set nothing, nor do those past the eleventh that the button word drops.
    {"StickButtons5To11SetNothing", {}, kCustomaryCaps, stickAt(kRest, kRest, 0x7F0), 0, 0, 0, 32768, 32768},
    {"StickButtons12To32SetNothing",
     {},
     kCustomaryCaps,
     stickAt(kRest, kRest, 0xFFFFF800),
     0,
     0,
     0,
     32768,
     32768},
    // A Y maximum whose low 16 bits are 0, 1 or 2 centres Y at 0 or 1: the arrow keys and a stick
    // past 32000 then deflect by that little, which is no direction.
    {"YMaxLow0ArrowsGiveNothing",
     {Key::Left, Key::Up},
     capsWithYMax(0x10000),
     stickAt(kRest, 0),
     0,
     0,
     0,
     32768,
     0},
    {"YMaxLow1ArrowsGiveNothing",
     {Key::Right, Key::Down},
     capsWithYMax(0x10001),
     stickAt(kRest, 0),
     0,
     0,
     0,
     32768,
     0},
    {"YMaxLow2ArrowsGiveNoDirection",
     {Key::Left, Key::Down},
     capsWithYMax(0x20002),
     stickAt(kRest, 1),
     0,
     -1,
     1,
     32768,
     1},
    {"YMaxLow2ClampsStickEnds", {}, capsWithYMax(2), stickAt(0, 1), 0, -1, 0, 32768, 1},
    {"YMaxLow2StickBeforeTheClampStillCounts",
     {},
     capsWithYMax(2),
     stickAt(kRest + 20000, 1),
     4,
     20000,
     0,
     32768,
     1},
    // The upper half of the minimum, read signed, masks the maximum before it is halved.
    {"MinimumUpperHalfMasksTheMaximum",
     {},
     StickCaps{.xMin = 0x00010000, .xMax = 65535, .yMin = 0xFFFF0000, .yMax = 65535},
     stickAt(kRest + 10999, kRest),
     4,
     11000,
     0,
     32767,
     0},
    // Halving rounds a half to the even neighbour: 3 gives 2, 5 gives 2.
    {"CentreRoundsHalfToEven",
     {},
     StickCaps{.xMin = 0, .xMax = 3, .yMin = 0, .yMax = 5},
     stickAt(2, 2),
     0,
     0,
     0,
     2,
     2},
};

class PollTable : public testing::TestWithParam<PollCase> {};

TEST_P(PollTable, OnePollFoldsKeysAndStickIntoTheMask) {
    const PollCase& c = GetParam();
    ScriptedDevices devices;
    for (const Key key : c.keys) {
        devices.hold({key});
    }
    devices.caps = c.caps;
    devices.pos = c.pos;
    InputPoller poller(devices);

    EXPECT_EQ(poller.readInput(), c.mask);
    EXPECT_EQ(poller.deltaX, c.deltaX);
    EXPECT_EQ(poller.deltaY, c.deltaY);
    EXPECT_EQ(poller.centreX, c.centreX);
    EXPECT_EQ(poller.centreY, c.centreY);
    EXPECT_EQ(devices.capsQueries, 1);
    EXPECT_EQ(devices.posQueries, c.caps ? 1 : 0) << "the position is asked only after the caps answer";
}

INSTANTIATE_TEST_SUITE_P(Input, PollTable, testing::ValuesIn(kPollCases),
                         [](const testing::TestParamInfo<PollCase>& info) { return info.param.name; });

// A stick pulled out between two polls leaves nothing behind: the next poll sees the keyboard only.
TEST(InputPoller, StickPulledOutBetweenPollsLeavesNoDeflectionOrButtons) {
    ScriptedDevices devices;
    devices.caps = kCustomaryCaps;
    devices.pos = stickAt(0, 65535, 1);
    InputPoller poller(devices);
    ASSERT_EQ(poller.readInput(), 1 | 8 | 16);

    devices.caps = kNoStickCaps;
    EXPECT_EQ(poller.readInput(), 0);
    EXPECT_EQ(poller.stickX, 32000);
    EXPECT_EQ(poller.stickY, 32000);
    EXPECT_EQ(poller.stickButtons, 0);

    devices.caps = kCustomaryCaps;
    devices.pos = stickAt(kRest, kRest);
    EXPECT_EQ(poller.readInput(), 0) << "plugged in again at rest";
}

// The button word holds stick button n at bit value 2^n and keeps buttons 1 to 11 only.
TEST(InputPoller, ButtonWordShiftsButtonsUpAndDropsThosePastTheEleventh) {
    ScriptedDevices devices;
    devices.caps = kCustomaryCaps;
    InputPoller poller(devices);

    devices.pos = stickAt(kRest, kRest, 0b1001);
    poller.readInput();
    EXPECT_EQ(poller.stickButtons, 0b10010);

    devices.pos = stickAt(kRest, kRest, 0xFFFFFFFF);
    poller.readInput();
    EXPECT_EQ(poller.stickButtons, 0x0FFE);

    devices.pos = std::nullopt;
    poller.readInput();
    EXPECT_EQ(poller.stickButtons, 0) << "a failed position query reads no buttons";
}

}  // namespace
}  // namespace briquo
