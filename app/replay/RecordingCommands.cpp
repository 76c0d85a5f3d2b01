// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/replay/RecordingCommands.h"

#include "files/FileBytes.h"
#include "recording/Playback.h"
#include "recording/Recording.h"
#include "recording/RecordingFiles.h"
#include "replay/RecordingScript.h"
#include "text/Quoting.h"

namespace briquo::replay {

using namespace recording;

namespace {

// Turns the text of a recorded game into a playback check or a script, and the outcome into an
// exit status. The two file entry points share one template that loads the bytes and passes them
// to the matching text command. That command parses first, so a recording that does not parse
// leaves out untouched; otherwise it writes its result to out and then any difference to err.
std::optional<Recording> readRecording(std::string_view name, std::string_view text, std::ostream& err) {
    RecordingParse parsed = parseRecording(text);
    if (parsed.error) {
        err << "briquo-replay: " << name << " line " << parsed.error->line << ": " << parsed.error->message
            << '\n';
        return std::nullopt;
    }
    // The recording is a member of parsed, so a plain return would copy it; the move avoids that.
    return std::move(parsed.recording);
}

template <typename Command>
int withFile(const std::string& path, std::ostream& out, std::ostream& err, Command command) {
    const FileBytes file = readFileBytes(path, kMaxRecordingBytes, Overflow::error);
    const std::string name = shownPath(path);
    if (file.error) {
        err << "briquo-replay: " << name << ": " << *file.error << '\n';
        return kRecordingUnreadable;
    }
    return command(name, file.bytes, out, err);
}

}  // namespace

int checkRecording(std::string_view name, std::string_view text, std::ostream& out, std::ostream& err) {
    const std::optional<Recording> recording = readRecording(name, text, err);
    if (!recording) {
        return kRecordingUnreadable;
    }
    const PlaybackResult played = playRecording(*recording);
    out << played.finalState;
    // Flushed before err is written, so the state comes ahead of the message when both streams
    // share a terminal.
    out.flush();
    if (played.departure) {
        err << "briquo-replay: " << name << " plays otherwise: " << departureText(*played.departure) << '\n';
        return kRecordingDiffers;
    }
    return kRecordingSame;
}

int scriptOfRecording(std::string_view name, std::string_view text, std::ostream& out, std::ostream& err) {
    const std::optional<Recording> recording = readRecording(name, text, err);
    if (!recording) {
        return kRecordingUnreadable;
    }
    const RecordingScript script = recordingScript(*recording);
    out << script.script;
    out.flush();
    // An inexact script has already been printed in full; only the message and status 1 tell it
    // from an exact one.
    if (script.inexact) {
        err << "briquo-replay: " << name << ": the script is not exact: " << *script.inexact << '\n';
        return kRecordingDiffers;
    }
    return kRecordingSame;
}

int checkRecordingFile(const std::string& path, std::ostream& out, std::ostream& err) {
    return withFile(path, out, err, checkRecording);
}

int scriptOfRecordingFile(const std::string& path, std::ostream& out, std::ostream& err) {
    return withFile(path, out, err, scriptOfRecording);
}

}  // namespace briquo::replay
