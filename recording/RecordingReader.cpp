// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/Recording.h"

#include <algorithm>

#include "flow/Clock.h"
#include "flow/PhaseScheduler.h"
#include "text/EscapedName.h"
#include "text/Lines.h"
#include "text/Numbers.h"
#include "text/Quoting.h"
#include "text/Words.h"

namespace briquo::recording {

namespace {

// Far beyond a day of play (about three readings a tick), and small enough that a count in a
// broken file is refused before anything is played.
constexpr std::int64_t kMaxReadings = 20'000'000;
constexpr std::int64_t kMaxNames = 1000;
constexpr std::int64_t kMaxClockMs = std::int64_t{1} << 50;

// A tick reads the clock when the scheduler picks it, when its hook is told, and when its handler
// switches a phase on, a few times in all; twice as many as the most a tick reads today, so that a
// change of the game does not make old recordings unreadable.
constexpr std::int64_t kReadingsPerTick = 16;
// The ranking dialog's OK switches the title on: one reading, counted as a tick to be generous.
constexpr std::int64_t kReadingsPerName = kReadingsPerTick;
// At one moment each phase ticks once at most (a tick moves its next due moment past the
// reading, a phase switched on is due a period later), and a name may be confirmed: so many
// readings with no time between them, and a watched file cannot hold the window in one moment.
constexpr std::int64_t kMaxReadingsAtOneMoment = kReadingsPerTick * (kPhaseCount + 1);

bool fitsInt16(std::int64_t v) {
    return v >= INT16_MIN && v <= INT16_MAX;
}

// key=value words in a fixed order.
std::optional<std::int64_t> field(std::string_view& line, std::string_view key) {
    const std::string_view word = takeWord(line);
    if (word.size() <= key.size() || word.substr(0, key.size()) != key || word[key.size()] != '=') {
        return std::nullopt;
    }
    return integerOf(word.substr(key.size() + 1));
}

// The reader: one section after the other over a cursor of lines, each section in a function of
// its own. A section that cannot be read sets the error and returns false.
class RecordingReader {
  public:
    explicit RecordingReader(std::string_view text) : text_(text) {}

    RecordingParse read() {
        // Every line the writer writes ends with a newline: a file that does not was cut.
        if (!text_.empty() && text_.back() != '\n') {
            result_.error = InputError{static_cast<int>(std::count(text_.begin(), text_.end(), '\n')) + 1,
                                       "the line is cut short: the file ends without a newline"};
            return std::move(result_);
        }
        Recording& r = result_.recording;
        const bool read = readHeader() && readStatus(r) && readStart(r.start) &&
                          readRanking(r.start.title.ranking) && readClock(r.readings) && readPolls(r) &&
                          readMasksAndNames(r) && readOutcome(r.outcome) && readEnd();
        if (!read && !result_.error) {
            fail("the file cannot be read");
        }
        return std::move(result_);
    }

  private:
    std::optional<std::string_view> nextLine() {
        const std::optional<std::string_view> line = takeLine(text_);
        if (line) {
            ++lineNo_;
        }
        return line;
    }

    bool fail(std::string message) {
        result_.error = InputError{lineNo_ == 0 ? 1 : lineNo_, std::move(message)};
        return false;
    }

    // The next line, which must begin with keyword; rest_ is what follows it.
    bool expect(std::string_view keyword) {
        const std::optional<std::string_view> line = nextLine();
        if (!line) {
            return fail("the file ends before its " + std::string(keyword) + " line");
        }
        std::string_view words = *line;
        if (takeWord(words) != keyword) {
            return fail("expected a " + std::string(keyword) + " line, found " + quotedText(*line));
        }
        rest_ = words;
        return true;
    }

    bool readHeader() {
        const std::optional<std::string_view> header = nextLine();
        if (!header || *header != kRecordingHeader) {
            return fail("not a recording of this version: the first line is " +
                        (header ? quotedText(*header) : std::string("missing")) + ", not \"" +
                        std::string(kRecordingHeader) + "\"");
        }
        return true;
    }

    bool readStatus(Recording& r) {
        if (!expect("status")) {
            return false;
        }
        if (rest_ != "finished" && rest_ != "unfinished") {
            return fail("status: " + quotedText(rest_) + " is neither finished nor unfinished");
        }
        r.finished = rest_ == "finished";
        return true;
    }

    bool readStart(GameStart& s) {
        if (!expect("start")) {
            return false;
        }
        const std::optional<std::int64_t> randoms = field(rest_, "randoms");
        const std::optional<std::int64_t> latch = field(rest_, "latch");
        const std::optional<std::int64_t> last = field(rest_, "last");
        const std::optional<std::int64_t> next = field(rest_, "next");
        const std::optional<std::int64_t> hi = field(rest_, "hi");
        if (!randoms || !latch || !last || !next || !hi || !rest_.empty()) {
            return fail("start: expected randoms= latch= last= next= hi=, each a whole number");
        }
        // The playback jumps over the values, so their count costs nothing; the bound keeps the
        // number far inside what a program runs for.
        if (*randoms < 0 || *randoms > kMaxReadings * 10) {
            return fail("start: randoms=" + std::to_string(*randoms) + " is out of range");
        }
        if (!fitsInt16(*latch) || !fitsInt16(*last) || !fitsInt16(*hi) || *next < 0 || *next >= 31) {
            return fail("start: a value is out of range");
        }
        s.randomsBefore = *randoms;
        s.title.rotateLatch = static_cast<std::int16_t>(*latch);
        s.title.linesLast = static_cast<std::int16_t>(*last);
        s.title.nextKind = static_cast<std::int16_t>(*next);
        s.title.hiScore = static_cast<std::int16_t>(*hi);
        return true;
    }

    bool readRanking(RankingTable& ranking) {
        for (int i = 0; i < kRankSlots; ++i) {
            if (!expect("rank")) {
                return false;
            }
            const std::optional<std::int64_t> score = integerOf(takeWord(rest_));
            const std::optional<std::string> name = unescapedName(rest_);
            if (!score || !fitsInt16(*score) || !name ||
                rest_.find_first_of(" \t") != std::string_view::npos) {
                return fail("rank: expected a score and a name");
            }
            ranking.rankScores[i] = static_cast<std::int16_t>(*score);
            ranking.rankNames[i] = *name;
        }
        return true;
    }

    // The "clock COUNT FIRST" line, then lines of differences until COUNT readings are read.
    bool readClock(ClockReadings& readings) {
        if (!expect("clock")) {
            return false;
        }
        const std::optional<std::int64_t> count = integerOf(takeWord(rest_));
        if (!count || *count < 0 || *count > kMaxReadings) {
            return fail("clock: the count of readings must be 0 to " + std::to_string(kMaxReadings));
        }
        count_ = *count;
        if (count_ > 0) {
            const std::optional<std::int64_t> first = integerOf(takeWord(rest_));
            if (!first || *first < 0 || *first > kMaxClockMs) {
                return fail("clock: the first reading is missing or out of range");
            }
            readings.setFirst(*first);
        }
        if (!rest_.empty()) {
            return fail("clock: unexpected " + quotedText(rest_));
        }
        while (readings.size() < count_) {
            const std::optional<std::string_view> line = nextLine();
            if (!line) {
                return fail("the file ends after " + std::to_string(readings.size()) + " of " +
                            std::to_string(count_) + " clock readings");
            }
            if (!readClockLine(*line, readings)) {
                return false;
            }
        }
        const std::int64_t span = readings.back() - readings.front();
        const std::int64_t most = maxReadingsFor(span, kMaxNames);
        if (count_ > most) {
            return fail("clock: " + std::to_string(count_) + " readings in " + std::to_string(span) +
                        " ms of game time, where a game takes at most " + std::to_string(most));
        }
        return true;
    }

    // One line of clock words: a difference or a "(block)", each maybe followed by "*times".
    bool readClockLine(std::string_view words, ClockReadings& readings) {
        std::size_t at = 0;
        while (at < words.size()) {
            if (isBlank(words[at])) {
                ++at;
                continue;
            }
            block_.clear();
            const bool isBlock = words[at] == '(';
            if (isBlock) {
                ++at;
                while (at < words.size() && words[at] != ')') {
                    const std::optional<std::int64_t> diff = takeDiff(words, at);
                    if (!diff) {
                        return fail("clock: a block holds something other than differences");
                    }
                    block_.push_back(*diff);
                }
                if (at >= words.size() || block_.empty()) {
                    return fail("clock: a block must hold differences and end with \")\"");
                }
                ++at;
            } else {
                const std::optional<std::int64_t> diff = takeDiff(words, at);
                if (!diff) {
                    return fail("clock: " + quotedText(words.substr(at)) +
                                " is not a difference of readings");
                }
                block_.push_back(*diff);
            }
            std::string_view times = "1";
            if (at < words.size() && words[at] == '*') {
                const std::size_t from = ++at;
                while (at < words.size() && words[at] >= '0' && words[at] <= '9') {
                    ++at;
                }
                times = words.substr(from, at - from);
            } else if (isBlock) {
                return fail("clock: a block must be followed by *count");
            }
            const std::optional<std::int64_t> repeat = integerOf(times);
            if (!repeat || *repeat < 1 || *repeat > kMaxReadings) {
                return fail("clock: a repeat count must be 1 to " + std::to_string(kMaxReadings));
            }
            if (!addBlock(*repeat, readings)) {
                return false;
            }
        }
        return true;
    }

    // One difference at `at`: a letter or "[n]"; none when there is neither.
    static std::optional<std::int64_t> takeDiff(std::string_view words, std::size_t& at) {
        if (at >= words.size()) {
            return std::nullopt;
        }
        const std::size_t letter = kDiffLetters.find(words[at]);
        if (letter != std::string_view::npos) {
            ++at;
            return static_cast<std::int64_t>(letter);
        }
        const std::size_t close = words.find(']', at);
        if (words[at] != '[' || close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<std::int64_t> diff = integerOf(words.substr(at + 1, close - at - 1));
        if (diff) {
            at = close + 1;  // a bad one stays in view for the message
        }
        return diff;
    }

    // block_ repeated times times, once every difference is known to keep the readings in order,
    // inside the count and inside a day: no sum below can leave int64.
    bool addBlock(std::int64_t times, ClockReadings& readings) {
        std::int64_t sum = 0;
        for (const std::int64_t diff : block_) {
            if (diff < 0) {
                return fail("clock: a reading goes back by " + (diff >= -kMaxGameMs
                                                                    ? std::to_string(-diff) + " ms"
                                                                    : std::string("more than a day")));
            }
            if (diff > kMaxGameMs) {
                return fail("clock: the game runs past one day");
            }
            sum += diff;  // at most a line's length of differences of at most a day each
        }
        const auto length = static_cast<std::int64_t>(block_.size());
        std::int64_t added = 0;
        if (__builtin_mul_overflow(length, times, &added) || added > count_ - readings.size()) {
            return fail("clock: more readings than the count " + std::to_string(count_));
        }
        const std::int64_t span = readings.back() - readings.front();
        std::int64_t lasting = 0;
        if (__builtin_mul_overflow(sum, times, &lasting) || lasting > kMaxGameMs - span) {
            return fail("clock: the game runs past one day");
        }
        if (!keepsMoving(times)) {
            return fail("clock: more than " + std::to_string(kMaxReadingsAtOneMoment) +
                        " readings at one moment, where a game takes at most that many");
        }
        readings.append(block_, times);
        return true;
    }

    // Counts the readings taken since the clock last moved through block_ repeated times times
    // (added is known to fit); false once they are more than a game takes at one moment.
    bool keepsMoving(std::int64_t times) {
        const auto length = static_cast<std::int64_t>(block_.size());
        const auto firstMove =
            std::find_if(block_.begin(), block_.end(), [](std::int64_t d) { return d != 0; });
        if (firstMove == block_.end()) {
            sameMoment_ += length * times;
            return sameMoment_ <= kMaxReadingsAtOneMoment;
        }
        const auto leading = static_cast<std::int64_t>(firstMove - block_.begin());
        const auto lastMove =
            std::find_if(block_.rbegin(), block_.rend(), [](std::int64_t d) { return d != 0; });
        const auto trailing = static_cast<std::int64_t>(lastMove - block_.rbegin());
        // The longest stretch of zeros between two moves inside the block.
        std::int64_t inside = 0;
        std::int64_t stretch = 0;
        for (const std::int64_t diff : block_) {
            stretch = diff == 0 ? stretch + 1 : 0;
            inside = std::max(inside, stretch);
        }
        // Each repeat's trailing zeros run on into the next one's leading zeros.
        const std::int64_t across = times > 1 ? trailing + leading + 1 : 0;
        if (sameMoment_ + leading > kMaxReadingsAtOneMoment || inside + 1 > kMaxReadingsAtOneMoment ||
            across > kMaxReadingsAtOneMoment) {
            return false;
        }
        sameMoment_ = trailing + 1;
        return true;
    }

    bool readPolls(Recording& r) {
        if (!expect("polls")) {
            return false;
        }
        const std::optional<std::int64_t> polls = integerOf(rest_);
        if (!polls || *polls < 0 || *polls > kMaxReadings) {
            return fail("polls: the count must be 0 to " + std::to_string(kMaxReadings));
        }
        r.polls = *polls;
        return true;
    }

    // "mask POLL MASK" and "name AFTER TEXT" lines, up to the "outcome" line.
    bool readMasksAndNames(Recording& r) {
        for (;;) {
            const std::optional<std::string_view> line = nextLine();
            if (!line) {
                return fail("the file ends before its outcome line");
            }
            std::string_view words = *line;
            const std::string_view keyword = takeWord(words);
            if (keyword == "mask") {
                if (!readMask(words, r)) {
                    return false;
                }
            } else if (keyword == "name") {
                if (!readName(words, r)) {
                    return false;
                }
            } else if (keyword == "outcome" && words.empty()) {
                return true;
            } else {
                return fail("unexpected " + quotedText(*line));
            }
        }
    }

    bool readMask(std::string_view words, Recording& r) {
        const std::optional<std::int64_t> poll = integerOf(takeWord(words));
        const std::optional<std::int64_t> mask = integerOf(takeWord(words));
        if (!poll || !mask || !words.empty() || *mask < 0 || *mask > 255) {
            return fail("mask: expected a poll number and a mask 0 to 255");
        }
        const std::int64_t after = r.masks.empty() ? -1 : r.masks.back().poll;
        if (*poll <= after || *poll >= r.polls) {
            return fail("mask: poll " + std::to_string(*poll) + " is out of order or past the polls");
        }
        r.masks.push_back({*poll, static_cast<std::int16_t>(*mask)});
        return true;
    }

    bool readName(std::string_view words, Recording& r) {
        const std::optional<std::int64_t> after = integerOf(takeWord(words));
        const std::optional<std::string> typed = unescapedName(words);
        const std::int64_t before = r.names.empty() ? 0 : r.names.back().afterReadings;
        if (!after || !typed || words.find_first_of(" \t") != std::string_view::npos) {
            return fail("name: expected a count of readings and the typed text");
        }
        if (*after < before || *after > r.readings.size() ||
            static_cast<std::int64_t>(r.names.size()) >= kMaxNames) {
            return fail("name: " + std::to_string(*after) + " is out of order or past the readings");
        }
        r.names.push_back({*after, *typed});
        return true;
    }

    // "= " lines up to the "end" line.
    bool readOutcome(std::string& outcome) {
        for (;;) {
            const std::optional<std::string_view> line = nextLine();
            if (!line) {
                return fail("the file ends before its end line");
            }
            if (*line == "end") {
                return true;
            }
            if (line->substr(0, 2) != "= ") {
                return fail("an outcome line must begin with \"= \", found " + quotedText(*line));
            }
            outcome += line->substr(2);
            outcome += '\n';
        }
    }

    bool readEnd() {
        if (nextLine()) {
            return fail("unexpected text after the end line");
        }
        return true;
    }

    std::string_view text_;
    int lineNo_ = 0;
    std::string_view rest_;            // the words after the keyword of the line expect() took
    std::int64_t count_ = 0;           // the readings the clock line announced
    std::int64_t sameMoment_ = 1;      // the readings at the moment of the last one, it included
    std::vector<std::int64_t> block_;  // the differences of the clock word being read
    RecordingParse result_;
};

}  // namespace

std::int64_t maxReadingsFor(std::int64_t spanMs, std::int64_t names) {
    // Each phase ticks at most once a period, and once more at either end of the span: after a
    // tick its next due moment lies past the reading it ticked at, on its 45 ms grid.
    const std::int64_t ticks = kPhaseCount * (spanMs / PhaseScheduler::kPeriodMs + 2);
    return kReadingsPerTick * (ticks + 1) + kReadingsPerName * names;
}

RecordingParse parseRecording(std::string_view text) {
    return RecordingReader(text).read();
}

}  // namespace briquo::recording
