// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/Recording.h"

#include <algorithm>
#include <charconv>

#include "replay/Script.h"
#include "text/EscapedName.h"
#include "text/Quoting.h"
#include "text/Words.h"

namespace briquo::recording {

namespace {

// Far beyond a day of play (about ten readings a tick), and small enough that a count in a
// broken file cannot make the reader hold gigabytes.
constexpr std::int64_t kMaxReadings = 20'000'000;
// Counts the name lines parseRecording accepts: the 1001st is refused.
constexpr std::int64_t kMaxNames = 1000;
// Bounds the first clock reading only; later readings are held by their distance from that first
// one.
constexpr std::int64_t kMaxClockMs = std::int64_t{1} << 50;
// The longest block of differences that a repeat is looked for in: a tick reads the clock a few
// times, so a block of a few ticks covers what repeats.
constexpr std::size_t kMaxBlock = 12;
// A soft width: clock words are packed up to it but not split, so a single word longer than this
// gets a line of its own.
constexpr std::size_t kLineWidth = 100;

// A difference of readings is one letter when it is 0 to 51 ms: "a" is 0, "z" 25, "A" 26, "T" 45 (a
// tick on time), "Z" 51; any other is written "[n]". Most readings a tick takes fall in the same
// millisecond, so a tick on time is "aaT".
constexpr std::string_view kDiffLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The range test comes before the cast, so a negative difference takes the bracket form instead of
// becoming a huge index. For example 45 gives "T", 52 gives "[52]" and -3 gives "[-3]".
std::string diffToken(std::int64_t diff) {
    if (diff >= 0 && diff < static_cast<std::int64_t>(kDiffLetters.size())) {
        return std::string(1, kDiffLetters[static_cast<std::size_t>(diff)]);
    }
    std::string token = "[";
    token += std::to_string(diff);
    token += ']';
    return token;
}

// The clock differences as words: a difference, "d*n" for one n times over, "(def)*n" for a block
// n times over. Greedy: at each place the repeat that covers the most readings wins.
std::vector<std::string> clockWords(const std::vector<std::int64_t>& diffs) {
    // For the differences 0 0 45 0 0 45 0 0 45, a block of 1 repeats twice and covers only 2, a
    // block of 2 does not repeat, and a block of 3 repeats three times and covers all 9. The
    // result is the one word "(aaT)*3".
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < diffs.size()) {
        // One difference taken once is the fallback, so each round moves i on by at least one and
        // the loop ends.
        std::size_t bestBlock = 1;
        std::size_t bestTimes = 1;
        for (std::size_t block = 1; block <= kMaxBlock && i + 2 * block <= diffs.size(); ++block) {
            std::size_t times = 1;
            // Counts how many copies of the block at i follow one another. The bound is tested
            // before std::equal, so the copy being compared lies wholly inside diffs.
            while (i + (times + 1) * block <= diffs.size() &&
                   std::equal(diffs.begin() + static_cast<std::ptrdiff_t>(i),
                              diffs.begin() + static_cast<std::ptrdiff_t>(i + block),
                              diffs.begin() + static_cast<std::ptrdiff_t>(i + times * block))) {
                ++times;
            }
            // A repeat must save room: "aa" is shorter than "a*2".
            if (times > 1 && block * times > bestBlock * bestTimes && block * times > 2) {
                // Blocks are tried from short to long and must cover strictly more to win, so on a
                // tie the shorter block stays: four zeros become "a*4", not "(aa)*2".
                bestBlock = block;
                bestTimes = times;
            }
        }
        std::string word;
        for (std::size_t k = 0; k < bestBlock; ++k) {
            word += diffToken(diffs[i + k]);
        }
        // Parentheses go around blocks of two or more only. Such a block was chosen because it
        // repeats, so a "*n" follows it, as the reader demands.
        if (bestBlock > 1) {
            word.insert(word.begin(), '(');
            word += ')';
        }
        if (bestTimes > 1) {
            word += '*';
            word += std::to_string(bestTimes);
        }
        words.push_back(std::move(word));
        i += bestBlock * bestTimes;
    }
    return words;
}

// The whole word must be one decimal number that fits 64 bits: "12x", an empty word and an
// overflowing number all give none. A minus sign is accepted, so callers check the range
// themselves.
std::optional<std::int64_t> numberOf(std::string_view word) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end || (word.size() > 1 && word[0] == '+')) {
        return std::nullopt;
    }
    return value;
}

// The reader: one line at a time, each line's words in turn.
class Reader {
  public:
    // Keeps a view, not a copy: the text must outlive the reader and the lines it hands out.
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return text_.empty(); }
    int lineNo() const { return lineNo_; }

    // The next line, without its newline; none at the end of the text.
    std::optional<std::string_view> nextLine() {
        if (text_.empty()) {
            return std::nullopt;
        }
        // Counted as the line is handed out, so lineNo() is the 1-based number of the line being
        // parsed. A call at the end of the text does not count, and an error about a missing line
        // therefore names the last line there was.
        ++lineNo_;
        const std::size_t newline = text_.find('\n');
        if (newline == std::string_view::npos) {
            const std::string_view line = text_;
            text_ = {};
            return line;
        }
        const std::string_view line = text_.substr(0, newline);
        text_.remove_prefix(newline + 1);
        return line;
    }

  private:
    std::string_view text_;
    int lineNo_ = 0;
};

struct Failure {
    int line;
    std::string message;
};

// key=value words in a fixed order.
std::optional<std::int64_t> field(std::string_view& line, std::string_view key) {
    // The word is taken off the line even when it does not match, so keys cannot be skipped or
    // reordered. With the key "latch", "latch=1" gives 1, while "latch=" and "last=1" give none.
    // The size test also keeps the look at the '=' inside the word.
    const std::string_view word = takeWord(line);
    if (word.size() <= key.size() || word.substr(0, key.size()) != key || word[key.size()] != '=') {
        return std::nullopt;
    }
    return numberOf(word.substr(key.size() + 1));
}

// Callers test this before narrowing to int16_t, so a value from the file is refused rather than
// wrapped.
bool fitsInt16(std::int64_t v) {
    return v >= INT16_MIN && v <= INT16_MAX;
}

}  // namespace

// Writes the sections in the fixed order parseRecording expects, each line ending in a newline. A
// change to a keyword, a key or the order here must be made there too.
std::string recordingText(const Recording& r) {
    std::string text = std::string(kRecordingHeader) + "\n";
    text += r.finished ? "status finished\n" : "status unfinished\n";
    const GameStart& s = r.start;
    text += "start randoms=" + std::to_string(s.randomsBefore) + " latch=" + std::to_string(s.rotateLatch) +
            " last=" + std::to_string(s.linesLast) + " next=" + std::to_string(s.nextKind) +
            " hi=" + std::to_string(s.hiScore) + "\n";
    // The number of rank lines is not written: the reader expects exactly kRankSlots of them, so
    // changing that constant changes the format.
    for (int i = 0; i < kRankSlots; ++i) {
        text += "rank " + std::to_string(s.ranking.rankScores[i]) + " " +
                escapedName(s.ranking.rankNames[i]) + "\n";
    }

    // The count and the first reading stand on this line and the rest follow as differences.
    // Readings 1000, 1000, 1000, 1045 give "clock 4 1000" and then the line "aaT". With no
    // readings it is just "clock 0".
    text += "clock " + std::to_string(r.readings.size());
    if (!r.readings.empty()) {
        text += " " + std::to_string(r.readings.front());
    }
    text += "\n";
    std::vector<std::int64_t> diffs;
    for (std::size_t i = 1; i < r.readings.size(); ++i) {
        diffs.push_back(r.readings[i] - r.readings[i - 1]);
    }
    std::string line;
    for (const std::string& word : clockWords(diffs)) {
        // Breaks fall between words only, because the reader parses each line by itself and a
        // block or bracket cut in two would be refused.
        if (!line.empty() && line.size() + word.size() > kLineWidth) {
            text += line + "\n";
            line.clear();
        }
        // No separator is needed: a word starts with a letter, '[' or '(', so the digits of a
        // repeat count before it end clearly.
        line += word;
    }
    if (!line.empty()) {
        text += line + "\n";
    }

    // Comes before the masks because the reader checks each mask's poll number against this count.
    text += "polls " + std::to_string(r.polls) + "\n";
    for (const MaskChange& change : r.masks) {
        text += "mask " + std::to_string(change.poll) + " " + std::to_string(change.mask) + "\n";
    }
    // Names follow the clock section because their positions are checked against the number of
    // readings already read.
    for (const NameEntry& name : r.names) {
        text += "name " + std::to_string(name.afterReadings) + " " + escapedName(name.typed) + "\n";
    }
    text += "outcome\n";
    // The prefix "= " keeps an outcome line that reads "end" from being taken for the end of the
    // file. A last line without a newline is written too, and comes back with one.
    std::string_view outcome = r.outcome;
    while (!outcome.empty()) {
        const std::size_t newline = outcome.find('\n');
        text += "= " + std::string(outcome.substr(0, newline)) + "\n";
        outcome.remove_prefix(newline == std::string_view::npos ? outcome.size() : newline + 1);
    }
    text += "end\n";
    return text;
}

// Stops at the first error and returns it with its line number; the recording in the result then
// holds only what was read up to that point. Each count and range is checked before the value is
// stored or used.
RecordingParse parseRecording(std::string_view text) {
    RecordingParse result;
    Recording& r = result.recording;
    Reader reader(text);
    const auto fail = [&](std::string message) {
        result.error = InputError{reader.lineNo() == 0 ? 1 : reader.lineNo(), std::move(message)};
        return result;
    };
    // The next line, which must begin with keyword; rest is what follows it.
    std::string_view rest;
    // Returns the error text, or none on success, so callers enter their failure branch when the
    // optional holds a value. rest changes only on success.
    const auto expect = [&](std::string_view keyword) -> std::optional<std::string> {
        const std::optional<std::string_view> line = reader.nextLine();
        if (!line) {
            return "the file ends before its " + std::string(keyword) + " line";
        }
        std::string_view words = *line;
        if (takeWord(words) != keyword) {
            return "expected a " + std::string(keyword) + " line, found " + quotedText(*line);
        }
        rest = words;
        return std::nullopt;
    };

    // Every line the writer writes ends with a newline: a file that does not was cut.
    if (!text.empty() && text.back() != '\n') {
        result.error = InputError{static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1,
                                  "the line is cut short: the file ends without a newline"};
        return result;
    }
    const std::optional<std::string_view> header = reader.nextLine();
    if (!header || *header != kRecordingHeader) {
        return fail("not a recording of this version: the first line is " +
                    (header ? quotedText(*header) : std::string("missing")) + ", not \"" +
                    std::string(kRecordingHeader) + "\"");
    }

    if (auto error = expect("status")) {
        return fail(*error);
    }
    if (rest == "finished" || rest == "unfinished") {
        r.finished = rest == "finished";
    } else {
        return fail("status: " + quotedText(rest) + " is neither finished nor unfinished");
    }

    if (auto error = expect("start")) {
        return fail(*error);
    }
    {
        GameStart& s = r.start;
        // These calls must stay in the written order, as each one takes the next word off rest.
        // Anything left after the fifth is an error.
        const std::optional<std::int64_t> randoms = field(rest, "randoms");
        const std::optional<std::int64_t> latch = field(rest, "latch");
        const std::optional<std::int64_t> last = field(rest, "last");
        const std::optional<std::int64_t> next = field(rest, "next");
        const std::optional<std::int64_t> hi = field(rest, "hi");
        if (!randoms || !latch || !last || !next || !hi || !rest.empty()) {
            return fail("start: expected randoms= latch= last= next= hi=, each a whole number");
        }
        // A count of values is skipped one value at a time: a day of play takes far fewer.
        if (*randoms < 0 || *randoms > kMaxReadings * 10) {
            return fail("start: randoms=" + std::to_string(*randoms) + " is out of range");
        }
        if (!fitsInt16(*latch) || !fitsInt16(*last) || !fitsInt16(*hi) || *next < 0 || *next >= 31) {
            return fail("start: a value is out of range");
        }
        s.randomsBefore = *randoms;
        s.rotateLatch = static_cast<std::int16_t>(*latch);
        s.linesLast = static_cast<std::int16_t>(*last);
        s.nextKind = static_cast<std::int16_t>(*next);
        s.hiScore = static_cast<std::int16_t>(*hi);
    }
    for (int i = 0; i < kRankSlots; ++i) {
        if (auto error = expect("rank")) {
            return fail(*error);
        }
        // Taking the score off leaves the name in rest. A raw space or tab left there is refused,
        // so the escaped name has to be a single word.
        const std::optional<std::int64_t> score = numberOf(takeWord(rest));
        const std::optional<std::string> name = unescapedName(rest);
        if (!score || !fitsInt16(*score) || !name || rest.find_first_of(" \t") != std::string_view::npos) {
            return fail("rank: expected a score and a name");
        }
        r.start.ranking.rankScores[i] = static_cast<std::int16_t>(*score);
        r.start.ranking.rankNames[i] = *name;
    }

    if (auto error = expect("clock")) {
        return fail(*error);
    }
    const std::optional<std::int64_t> count = numberOf(takeWord(rest));
    if (!count || *count < 0 || *count > kMaxReadings) {
        return fail("clock: the count of readings must be 0 to " + std::to_string(kMaxReadings));
    }
    // A count of 0 has no first reading, and whatever follows it is then reported as unexpected.
    if (*count > 0) {
        const std::optional<std::int64_t> first = numberOf(takeWord(rest));
        if (!first || *first < 0 || *first > kMaxClockMs) {
            return fail("clock: the first reading is missing or out of range");
        }
        // Seeds the readings: addReading builds on back() and front(), and it is reached only when
        // the count is at least 2.
        r.readings.push_back(*first);
    }
    if (!rest.empty()) {
        return fail("clock: unexpected " + quotedText(rest));
    }
    const auto addReading = [&](std::int64_t diff) -> std::optional<std::string> {
        if (diff < 0) {
            return "clock: a reading goes back by " + std::to_string(-diff) + " ms";
        }
        // Tested for each reading before it is added, so the declared count limits how far a large
        // repeat can expand.
        if (static_cast<std::int64_t>(r.readings.size()) >= *count) {
            return "clock: more readings than the count " + std::to_string(*count);
        }
        const std::int64_t reading = r.readings.back() + diff;
        if (diff > replay::kMaxGameMs || reading - r.readings.front() > replay::kMaxGameMs) {
            return "clock: the game runs past one day";
        }
        r.readings.push_back(reading);
        return std::nullopt;
    };
    // Stops by the count, not by a closing keyword. The line that reaches the count is still
    // parsed to its end, so surplus differences on it are an error; a surplus line fails as not
    // being the polls line.
    while (static_cast<std::int64_t>(r.readings.size()) < *count) {
        const std::optional<std::string_view> line = reader.nextLine();
        if (!line) {
            return fail("the file ends after " + std::to_string(r.readings.size()) + " of " +
                        std::to_string(*count) + " clock readings");
        }
        const std::string_view words = *line;
        // Shared with takeDiff, which moves it past the difference it reads.
        std::size_t at = 0;
        // One difference at `at`: a letter or "[n]"; none when there is neither.
        const auto takeDiff = [&]() -> std::optional<std::int64_t> {
            if (at >= words.size()) {
                return std::nullopt;
            }
            // The position in the alphabet is the value itself, so "T" gives 45.
            const std::size_t letter = kDiffLetters.find(words[at]);
            if (letter != std::string_view::npos) {
                ++at;
                return static_cast<std::int64_t>(letter);
            }
            const std::size_t close = words.find(']', at);
            if (words[at] != '[' || close == std::string_view::npos) {
                return std::nullopt;
            }
            // For "[120]" this takes the "120" between the brackets. Brackets around a small
            // number are accepted as well: "[5]" means the same as "f".
            const std::optional<std::int64_t> diff = numberOf(words.substr(at + 1, close - at - 1));
            at = close + 1;
            return diff;
        };
        while (at < words.size()) {
            if (isBlank(words[at])) {
                ++at;
                continue;
            }
            // A single difference is handled as a block of one, so the expansion below serves both
            // forms.
            std::vector<std::int64_t> block;
            const bool isBlock = words[at] == '(';
            if (isBlock) {
                ++at;
                // Blanks are skipped between words only; one inside a block is not a difference
                // and fails.
                while (at < words.size() && words[at] != ')') {
                    const std::optional<std::int64_t> diff = takeDiff();
                    if (!diff) {
                        return fail("clock: a block holds something other than differences");
                    }
                    block.push_back(*diff);
                }
                // Two cases: the line ended before ")", or the block is "()", which would repeat
                // without adding a reading.
                if (at >= words.size() || block.empty()) {
                    return fail("clock: a block must hold differences and end with \")\"");
                }
                ++at;
            } else {
                const std::optional<std::int64_t> diff = takeDiff();
                if (!diff) {
                    return fail("clock: " + quotedText(words.substr(at)) +
                                " is not a difference of readings");
                }
                block.push_back(*diff);
            }
            // A difference without "*" counts once. A "*" with no digits after it leaves this
            // empty, and numberOf then refuses it.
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
            const std::optional<std::int64_t> repeat = numberOf(times);
            if (!repeat || *repeat < 1 || *repeat > kMaxReadings) {
                return fail("clock: a repeat count must be 1 to " + std::to_string(kMaxReadings));
            }
            // After a reading of 1000, "(aaT)*3" adds 1000 1000 1045, 1045 1045 1090, 1090 1090
            // 1135: each difference builds on the reading before it, across repeats too.
            for (std::int64_t k = 0; k < *repeat; ++k) {
                for (const std::int64_t diff : block) {
                    if (auto error = addReading(diff)) {
                        return fail(*error);
                    }
                }
            }
        }
    }

    if (auto error = expect("polls")) {
        return fail(*error);
    }
    // All of rest must be the number, so extra words on the line fail here.
    const std::optional<std::int64_t> polls = numberOf(rest);
    if (!polls || *polls < 0 || *polls > kMaxReadings) {
        return fail("polls: the count must be 0 to " + std::to_string(kMaxReadings));
    }
    r.polls = *polls;

    std::optional<std::string_view> line;
    // Mask and name lines may come in any mixture, as each kind is checked only against the
    // previous one of its own kind. The outcome line ends the loop.
    for (;;) {
        line = reader.nextLine();
        if (!line) {
            return fail("the file ends before its outcome line");
        }
        std::string_view words = *line;
        const std::string_view keyword = takeWord(words);
        if (keyword == "mask") {
            const std::optional<std::int64_t> poll = numberOf(takeWord(words));
            const std::optional<std::int64_t> mask = numberOf(takeWord(words));
            if (!poll || !mask || !words.empty() || *mask < 0 || *mask > 255) {
                return fail("mask: expected a poll number and a mask 0 to 255");
            }
            // Starting from -1 lets the first mask belong to poll 0. Polls must strictly rise and
            // stay below the count: with 10 polls the last possible is 9, and two masks for one
            // poll are refused.
            const std::int64_t after = r.masks.empty() ? -1 : r.masks.back().poll;
            if (*poll <= after || *poll >= r.polls) {
                return fail("mask: poll " + std::to_string(*poll) + " is out of order or past the polls");
            }
            r.masks.push_back({*poll, static_cast<std::int16_t>(*mask)});
        } else if (keyword == "name") {
            const std::optional<std::int64_t> after = numberOf(takeWord(words));
            const std::optional<std::string> typed = unescapedName(words);
            // Names may share a position, unlike masks. It is a count of readings and not an
            // index, so it may equal the number of readings: with 4 readings, 4 means after the
            // last.
            const std::int64_t before = r.names.empty() ? 0 : r.names.back().afterReadings;
            if (!after || !typed || words.find_first_of(" \t") != std::string_view::npos) {
                return fail("name: expected a count of readings and the typed text");
            }
            if (*after < before || *after > static_cast<std::int64_t>(r.readings.size()) ||
                static_cast<std::int64_t>(r.names.size()) >= kMaxNames) {
                return fail("name: " + std::to_string(*after) + " is out of order or past the readings");
            }
            r.names.push_back({*after, *typed});
        } else if (keyword == "outcome" && words.empty()) {
            break;
        } else {
            return fail("unexpected " + quotedText(*line));
        }
    }
    for (;;) {
        line = reader.nextLine();
        if (!line) {
            return fail("the file ends before its end line");
        }
        // Tested before the prefix, since the end line carries none.
        if (*line == "end") {
            break;
        }
        if (line->substr(0, 2) != "= ") {
            return fail("an outcome line must begin with \"= \", found " + quotedText(*line));
        }
        // Puts back the newline that nextLine took off, so the outcome can be compared line by
        // line with a played one.
        r.outcome += std::string(line->substr(2)) + "\n";
    }
    if (!reader.atEnd()) {
        // Read only to move the line number on, so that the error names the surplus line and not
        // the end line.
        reader.nextLine();
        return fail("unexpected text after the end line");
    }
    return result;
}

}  // namespace briquo::recording
