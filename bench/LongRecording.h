// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>

#include "recording/Recording.h"

namespace briquo::bench {

// The two largest recordings the reader takes, made up:
// - busyDay: up to a day of play (the longest game a file may hold) by a busy player: the clock
//   reads as the window's does (two or three readings in a tick's millisecond, now and then one a
//   millisecond later, the ticks 45 ms apart give or take a few) and the keys change about every
//   other poll. A day of it is about 17 MB, most of it masks.
// - denseClock: a clock that reads every millisecond or so, in no order that repeats, and no
//   keys: the most clock a file may hold, about a byte a reading, 20 million readings in 20 MB.
// The games they tell are not ones the core would play: they are for what reading and playing a
// long file cost, not for what comes out of it. The same arguments make the same recording.
enum class LongShape { busyDay, denseClock };
recording::Recording longRecording(std::int64_t readings, LongShape shape);

}  // namespace briquo::bench
