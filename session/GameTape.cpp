// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/GameTape.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "recording/RecordingFiles.h"

namespace briquo {

// Settles once, while it is built, what the core will read, and later hands recorded games to the
// file writer. A watched recording wins over a folder when the mode holds both; with neither, the
// session's own clock and input go straight through. The core must exist before attach(), and
// close() must come before detach() if a game in progress is to be kept.
GameTape::GameTape(const Clock& clock, InputSource& input, TapeMode mode)
    : windowClock_(clock),
      windowInput_(input),
      folder_(std::move(mode.recordInto)),
      watched_(std::move(mode.watch)),
      recordingClock_(clock),
      recordingInput_(input),
      clock_(&windowClock_),
      input_(&windowInput_),
      random_(&gameRandom_) {
    if (watched_) {
        playback_ = std::make_unique<recording::Playback>(*watched_);
        clock_ = &playback_->clock();
        input_ = &playback_->input();
        random_ = &playback_->random();
    } else if (folder_) {
        clock_ = &recordingClock_;
        input_ = &recordingInput_;
    }
}

GameTape::~GameTape() = default;

void GameTape::attach(GameCore& core) {
    if (playback_) {
        playback_->begin(core);
        return;
    }
    if (folder_) {
        recorder_ = std::make_unique<recording::GameRecorder>(core, recordingClock_, recordingInput_);
        recorder_->onFinished = [this](const recording::Recording& recording) { write(recording); };
    }
}

// When watching, clock_, input_ and random_ were taken from the playback, so the core must not run
// after this.
void GameTape::detach() {
    recorder_.reset();
    playback_.reset();
}

void GameTape::nameTyped(const std::string& typed) {
    if (recorder_) {
        recorder_->nameTyped(typed);
    }
}

void GameTape::close() {
    if (recorder_) {
        if (const std::optional<recording::Recording> left = recorder_->close()) {
            write(*left);
        }
        // With the recorder gone, a second close() or a late nameTyped() does nothing.
        recorder_.reset();
    }
}

// A recording that cannot be written costs the player nothing but the file.
void GameTape::write(const recording::Recording& recording) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The folder needs no check here: write() is reached only through a recorder, and attach()
    // makes one only when folder_ is set.
    const recording::RecordingSave saved =
        recording::saveRecording(*folder_, recording, local, recording::recordedPoints(recording));
    if (saved.error) {
        std::fprintf(stderr, "briquo: the game was not recorded: %s\n", saved.error->c_str());
    }
}

}  // namespace briquo
