// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/game/CommandLine.h"

namespace briquo {

// The player's remembered choices: briquo.conf in the XDG config folder, lines of "name=value"
// (zoom, fullscreen, language) read at every start and written only by --save-options, so a
// player who never asks has no file. Blank lines and lines starting with '#' are passed over.

// $XDG_CONFIG_HOME/briquo/briquo.conf, or ~/.config/briquo/briquo.conf when XDG_CONFIG_HOME is
// unset or not a full path; none when neither names a folder.
std::optional<std::filesystem::path> optionsFilePath();

struct OptionsRead {
    GameOptions options;
    // One line each, for a line that cannot be taken: the line is passed over, the rest counts.
    std::vector<QString> problems;
};

// What the file's text says; where names the file in the problems.
OptionsRead readOptionsText(const QByteArray& text, const QString& where);
// A missing file is no problem: it is what a player who never saved has.
OptionsRead readOptionsFile(const std::filesystem::path& file);

// The saved text of the zoom, the full screen and the language of options; what is unset is left
// out.
QByteArray optionsText(const GameOptions& options);
// Writes the file whole or not at all, making its folder; says why not, in one line.
std::optional<QString> saveOptionsFile(const std::filesystem::path& file, const GameOptions& options);

}  // namespace briquo
