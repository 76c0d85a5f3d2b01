// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The clock of a recorded game as the reader and the recorder keep it: grouped as the file writes
// it, in bytes that follow the file, never the count of readings or the time they span.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/Headless.h"
#include "recording/ClockGrouping.h"
#include "recording/ClockReadings.h"
#include "recording/Recording.h"
#include "recording/RecordingClock.h"
#include "tests/support/CaseName.h"

namespace briquo::recording {
namespace {

// Readings made up by a small generator of its own, the same on every run.
std::vector<std::int64_t> madeUpReadings(std::int64_t count,
                                         const std::function<std::int64_t(std::uint32_t)>& next) {
    std::uint32_t seed = 12345;
    std::vector<std::int64_t> readings{1000};
    while (static_cast<std::int64_t>(readings.size()) < count) {
        seed = seed * 1664525u + 1013904223u;
        readings.push_back(readings.back() + next(seed >> 8));
    }
    return readings;
}

struct ClockShape {
    const char* rule;
    std::function<std::vector<std::int64_t>()> readings;
    int percentOfText = 100;  // the most bytes kept, for each hundred bytes of the clock's text
};

class ClockShapes : public testing::TestWithParam<ClockShape> {};

// Whatever the shape of a clock, the reader keeps it in no more bytes than the file's text of it
// (a long file is checked or watched in little more memory than its size), a quarter more for
// the most wasteful shape a file can hold, and hands out every reading as it was written. A form
// of eight bytes a difference would take eight times the text of single letters.
TEST_P(ClockShapes, AreKeptInNoMoreBytesThanTheirText) {
    Recording written;
    written.start.randomsBefore = 1;
    const std::vector<std::int64_t> readings = GetParam().readings();
    written.readings = ClockGrouping::of(readings);
    const std::string text = recordingText(written);
    const std::size_t clockLine = text.find("\nclock ");
    const std::size_t clockWords = text.find('\n', clockLine + 1) + 1;
    const std::size_t clockBytes = text.find("\npolls ") + 1 - clockWords;

    const RecordingParse parsed = parseRecording(text);
    ASSERT_FALSE(parsed.error) << parsed.error->line << ": " << parsed.error->message;
    EXPECT_LE(parsed.recording.readings.storedBytes(), clockBytes * GetParam().percentOfText / 100)
        << clockBytes << " bytes of text";
    EXPECT_EQ(parsed.recording.readings.expanded(), readings);
}

// The recorder keeps the clock of a game in play in the same form, as it comes: the same groups
// as the file's, in the same bytes, whatever the shape, and so no more than the reader keeps of
// the file it writes.
TEST_P(ClockShapes, AreKeptByTheRecorderAsTheReaderKeepsThem) {
    const std::vector<std::int64_t> readings = GetParam().readings();
    ManualClock clock;
    RecordingClock recorded(clock);
    for (const std::int64_t reading : readings) {
        clock.set(reading);
        recorded.nowMs();
    }
    const ClockReadings all = ClockGrouping::of(readings);
    EXPECT_EQ(recorded.readingCount(), static_cast<std::int64_t>(readings.size()));
    EXPECT_LE(recorded.storedBytes(), all.storedBytes());

    Recording written;
    written.readings = all;
    Recording kept;
    kept.readings = recorded.readings();
    EXPECT_EQ(recordingText(kept), recordingText(written)) << "grouped otherwise than the file";
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockShapes,
    testing::Values(ClockShape{"letters in no set order",
                               [] {
                                   return madeUpReadings(200000,
                                                         [](std::uint32_t r) { return std::int64_t{r % 4}; });
                               }},
                    ClockShape{"differences wider than a letter",
                               [] {
                                   return madeUpReadings(
                                       50000, [](std::uint32_t r) { return std::int64_t{52 + r % 1500}; });
                               }},
                    ClockShape{"short repeats one after the other",
                               [] {
                                   std::int64_t left = 0;
                                   std::int64_t step = 0;
                                   return madeUpReadings(200000, [&](std::uint32_t r) {
                                       if (left-- == 0) {
                                           left = 2 + r % 4;
                                           step = (r >> 4) % 7;
                                       }
                                       return step;
                                   });
                               }},
                    ClockShape{"one letter between repeats of another",
                               [] {
                                   std::int64_t inFour = 0;
                                   return madeUpReadings(200000, [&](std::uint32_t r) {
                                       inFour = (inFour + 1) % 4;
                                       return inFour == 1 ? std::int64_t{1 + r % 25} : 0;
                                   });
                               },
                               125},
                    ClockShape{"ticks on time and late ones among them",
                               [] {
                                   std::int64_t inTick = 0;
                                   return madeUpReadings(200000, [&](std::uint32_t r) {
                                       inTick = (inTick + 1) % 3;
                                       return inTick != 0 ? 0
                                                          : 45 + (r % 10 == 0 ? std::int64_t{r % 7} - 3 : 0);
                                   });
                               }}),
    test::RuleName());

// An hour of ticks on time, as a game left to itself on the title reads the clock: three readings
// a tick, the last a tick later. The recorder keeps it as one block repeated, in a few bytes, and
// the two last readings, which a title tick read for the game it may start, stay out of it.
TEST(RecordingClock, KeepsAnHourOnTimeInAFewBytes) {
    ManualClock clock;
    RecordingClock recorded(clock);
    constexpr std::int64_t kTicks = 80000;
    for (std::int64_t tick = 0; tick < kTicks; ++tick) {
        clock.set(1000 + 45 * tick);
        for (int reading = 0; reading < 3; ++reading) {
            recorded.nowMs();
        }
    }
    EXPECT_EQ(recorded.readingCount(), 3 * kTicks);
    EXPECT_LE(recorded.storedBytes(), 8u);  // one block of three differences

    const ClockReadings played = recorded.readings(2);
    EXPECT_EQ(played.size(), 3 * kTicks - 2);
    EXPECT_EQ(played.back(), 1000 + 45 * (kTicks - 1));
    Recording written;
    written.readings = played;
    EXPECT_NE(recordingText(written).find("\nclock 239998 1000\n(aaT)*79999\n"), std::string::npos)
        << recordingText(written);

    recorded.keepLast(2);
    EXPECT_EQ(recorded.readings().expanded(), (std::vector<std::int64_t>(2, 1000 + 45 * (kTicks - 1))));
}

}  // namespace
}  // namespace briquo::recording
