// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "recording/Recording.h"

#include "text/EscapedName.h"
#include "text/Lines.h"

namespace briquo::recording {

namespace {

// Clock lines are cut at this width, between words.
constexpr std::size_t kLineWidth = 100;

// A difference that indexes kDiffLetters becomes that one letter. One below 0 or past the table is
// spelled out in brackets, as "[-5]", which keep its digits apart from the text that follows,
// since nothing else separates words.
void appendDiff(std::string& word, std::int64_t diff) {
    if (diff >= 0 && diff < static_cast<std::int64_t>(kDiffLetters.size())) {
        word += kDiffLetters[static_cast<std::size_t>(diff)];
    } else {
        word += '[';
        word += std::to_string(diff);
        word += ']';
    }
}

// The clock differences as words: a difference, "d*n" for one n times over, "(def)*n" for a block
// n times over; a block that is not repeated is one word per difference.
std::vector<std::string> clockWords(const ClockReadings& readings) {
    std::vector<std::string> words;
    readings.forEachBlock([&](std::span<const std::int64_t> block, std::int64_t times) {
        if (times == 1) {
            for (const std::int64_t diff : block) {
                std::string word;
                appendDiff(word, diff);
                words.push_back(std::move(word));
            }
            return;
        }
        std::string word;
        if (block.size() > 1) {
            word += '(';
        }
        for (const std::int64_t diff : block) {
            appendDiff(word, diff);
        }
        if (block.size() > 1) {
            word += ')';
        }
        word += '*';
        word += std::to_string(times);
        words.push_back(std::move(word));
    });
    return words;
}

}  // namespace

std::string recordingText(const Recording& r) {
    std::string text = std::string(kRecordingHeader) + "\n";
    text += r.finished ? "status finished\n" : "status unfinished\n";
    const TitleStart& s = r.start.title;
    text += "start randoms=" + std::to_string(r.start.randomsBefore) +
            " latch=" + std::to_string(s.rotateLatch) + " last=" + std::to_string(s.linesLast) +
            " next=" + std::to_string(s.nextKind) + " hi=" + std::to_string(s.hiScore) + "\n";
    for (int i = 0; i < kRankSlots; ++i) {
        text += "rank " + std::to_string(s.ranking.rankScores[i]) + " " +
                escapedName(s.ranking.rankNames[i]) + "\n";
    }

    text += "clock " + std::to_string(r.readings.size());
    if (!r.readings.empty()) {
        text += " " + std::to_string(r.readings.front());
    }
    text += "\n";
    std::string line;
    for (const std::string& word : clockWords(r.readings)) {
        if (!line.empty() && line.size() + word.size() > kLineWidth) {
            text += line + "\n";
            line.clear();
        }
        line += word;
    }
    if (!line.empty()) {
        text += line + "\n";
    }

    text += "polls " + std::to_string(r.polls) + "\n";
    for (const MaskChange& change : r.masks) {
        text += "mask " + std::to_string(change.poll) + " " + std::to_string(change.mask) + "\n";
    }
    for (const NameEntry& name : r.names) {
        text += "name " + std::to_string(name.afterReadings) + " " + escapedName(name.typed) + "\n";
    }
    text += "outcome\n";
    std::string_view outcome = r.outcome;
    while (const std::optional<std::string_view> outcomeLine = takeLine(outcome)) {
        text += "= " + std::string(*outcomeLine) + "\n";
    }
    text += "end\n";
    return text;
}

}  // namespace briquo::recording
