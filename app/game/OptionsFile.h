// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/CommandLine.h"

namespace briquo {

// The player's remembered choices: briquo.conf in the XDG config folder, lines of "name=value"
// (zoom, fullscreen, language, sound, volume) read at every start and written only by
// --save-options, so a player who never asks has no file. Blank lines and lines starting with '#'
// are passed over.

// $XDG_CONFIG_HOME/briquo/briquo.conf, or ~/.config/briquo/briquo.conf when XDG_CONFIG_HOME is
// unset or not a full path; none when neither names a folder.
std::optional<std::filesystem::path> optionsFilePath();

// A few lines are all the file holds: a larger one is no options file and is passed over whole.
inline constexpr std::size_t kOptionsFileMaxBytes = 64 * 1024;

struct OptionsRead {
    GameOptions options;
    // What to say, a line each: the first few lines that cannot be taken (each passed over, the rest
    // counts) and how many more; or why the whole file is passed over.
    std::vector<std::string> problems;
};

// What the file's text says; where names the file in the problems.
OptionsRead readOptionsText(std::string_view text, std::string_view where);
// A missing file is no problem: it is what a player who never saved has. Only a regular file of
// at most kOptionsFileMaxBytes is read; anything else there is passed over, without waiting on it.
OptionsRead readOptionsFile(const std::filesystem::path& file);

// The saved text of the options the file keeps; what is unset is left out.
QByteArray optionsText(const GameOptions& options);
// Writes the file whole or not at all, making its folder; says why not, in one line.
std::optional<QString> saveOptionsFile(const std::filesystem::path& file, const GameOptions& options);

}  // namespace briquo
