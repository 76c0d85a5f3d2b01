// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace briquo::replay {

// The exit statuses of --check and --script.
inline constexpr int kRecordingSame = 0;
inline constexpr int kRecordingDiffers = 1;  // --check: played otherwise; --script: not exact
inline constexpr int kRecordingUnreadable = 2;

// --check: plays the recording in text (read from the file named name), prints the state it ends
// in and says on err where it first differs from the recorded outcome.
int checkRecording(std::string_view name, std::string_view text, std::ostream& out, std::ostream& err);

// --script: prints the recording as a script, and says on err when the script is not exact.
int scriptOfRecording(std::string_view name, std::string_view text, std::ostream& out, std::ostream& err);

// Both, from a file.
int checkRecordingFile(const std::string& path, std::ostream& out, std::ostream& err);
int scriptOfRecordingFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace briquo::replay
