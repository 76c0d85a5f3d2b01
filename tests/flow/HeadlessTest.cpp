// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include "flow/Headless.h"

namespace briquo {
namespace {

// A wipe's pauses hold the game while the clock runs on; the painted cells are only counted.
TEST(HeadlessView, PausesMoveTheClockOn) {
    ManualClock clock;
    HeadlessView view(clock);
    view.pauseMs(25);
    view.pauseMs(0);
    view.pauseMs(-5);
    EXPECT_EQ(clock.nowMs(), 25);
    view.paintCell(3, 26, 9);
    EXPECT_EQ(view.paintCellCalls, 1);
}

}  // namespace
}  // namespace briquo
