// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Feeds the recording reader any bytes at all: it must neither crash nor overflow, a file it takes
// must hold no more readings than its game time allows, write back as a file that reads the same,
// and a small one must play through to an answer. The best-games list's reader of a file's two
// ends gets the same bytes: an answer or a one-line problem, and the same finished or not as the
// whole reader where both take the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "recording/BestGames.h"
#include "recording/Playback.h"
#include "recording/Recording.h"

namespace {

// Playing costs time in proportion to the readings; a fuzz run wants many files a second.
constexpr std::int64_t kMaxReadingsPlayed = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace briquo::recording;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordingParse parsed = parseRecording(bytes);
    std::string problem;
    const std::optional<GameFigures> figures = figuresOf(bytes, bytes, problem);
    if (figures ? !problem.empty() || figures->playedMs < 0
                : problem.empty() || problem.find('\n') != std::string::npos) {
        __builtin_trap();
    }
    if (figures && !parsed.error && figures->finished != parsed.recording.finished) {
        __builtin_trap();
    }
    if (parsed.error) {
        if (parsed.error->line < 1 || parsed.error->message.empty() ||
            parsed.error->message.find('\n') != std::string::npos) {
            __builtin_trap();
        }
        return 0;
    }
    const Recording& r = parsed.recording;
    const ClockReadings& readings = r.readings;
    if (readings.size() > maxReadingsFor(readings.back() - readings.front(), 1000) ||
        readings.back() < readings.front()) {
        __builtin_trap();
    }
    // The clock is kept in no more bytes than its text, a quarter more for the most wasteful shape.
    if (readings.storedBytes() > bytes.size() + bytes.size() / 4) {
        __builtin_trap();
    }
    // What the writer makes of it reads back as the same recording.
    const RecordingParse again = parseRecording(recordingText(r));
    if (again.error || !(again.recording == r)) {
        __builtin_trap();
    }
    if (readings.size() <= kMaxReadingsPlayed) {
        const PlaybackResult played = playRecording(r);
        if (played.departure && (played.departure->tick < 0 || played.departure->what.empty())) {
            __builtin_trap();
        }
    }
    return 0;
}
