// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "session/PlayerGames.h"

#include "recording/RecordingFiles.h"

namespace briquo {

PlayerGames::PlayerGames(const Clock& clock, InputSource& input, std::optional<RecordInto> recordInto,
                         MessageSink& messages)
    : recordInto_(std::move(recordInto)),
      messages_(messages),
      recordingClock_(clock),
      recordingInput_(input),
      clock_(recordInto_ ? static_cast<const Clock*>(&recordingClock_) : &clock),
      input_(recordInto_ ? static_cast<InputSource*>(&recordingInput_) : &input) {}

PlayerGames::~PlayerGames() = default;

void PlayerGames::begin(GameCore& core, SharedScoreFile& scoreFile) {
    core.formLoad(scoreFile.load());
    if (recordInto_) {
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
    const recording::RecordingSave saved = recording::saveRecording(
        recordInto_->folder, recording, recordInto_->wallClock.now(), recording::recordedPoints(recording));
    if (saved.error) {
        messages_.say("the game was not recorded: " + *saved.error);
    }
}

}  // namespace briquo
