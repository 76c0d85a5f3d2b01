// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/PlayerGames.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "recording/RecordingFiles.h"

namespace briquo {

PlayerGames::PlayerGames(const Clock& clock, InputSource& input,
                         std::optional<std::filesystem::path> recordInto)
    : folder_(std::move(recordInto)),
      recordingClock_(clock),
      recordingInput_(input),
      clock_(folder_ ? static_cast<const Clock*>(&recordingClock_) : &clock),
      input_(folder_ ? static_cast<InputSource*>(&recordingInput_) : &input) {}

PlayerGames::~PlayerGames() = default;

void PlayerGames::begin(GameCore& core, SharedScoreFile& scoreFile) {
    core.formLoad(scoreFile.load());
    if (folder_) {
        recorder_ = std::make_unique<recording::GameRecorder>(core, recordingClock_, recordingInput_);
        recorder_->onFinished = [this](const recording::Recording& recording) { write(recording); };
    }
}

void PlayerGames::nameTyped(const std::string& typed) {
    if (recorder_) {
        recorder_->nameTyped(typed);
    }
}

void PlayerGames::close() {
    if (recorder_) {
        if (const std::optional<recording::Recording> left = recorder_->close()) {
            write(*left);
        }
        recorder_.reset();
    }
}

// A recording that cannot be written costs the player nothing but the file.
void PlayerGames::write(const recording::Recording& recording) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const recording::RecordingSave saved =
        recording::saveRecording(*folder_, recording, local, recording::recordedPoints(recording));
    if (saved.error) {
        std::fprintf(stderr, "briquo: the game was not recorded: %s\n", saved.error->c_str());
    }
}

}  // namespace briquo
