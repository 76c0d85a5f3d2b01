// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "input/qt/KeyMap.h"

namespace briquo {

// What the command line, or the options file, asks of the game once it runs. Each option's
// meaning lands here; unset is what the game does without it.
struct GameOptions {
    std::optional<int> zoom;          // --zoom: 1 to 4 times larger, or kZoomFit for the largest that fits
    std::optional<bool> fullScreen;   // --fullscreen, or --windowed against a saved full screen
    std::optional<QString> language;  // --language: the help card's language, "ja" or "en"
    std::optional<bool> sound;        // --sound: the effects play; sound=yes or no in the options file
    std::optional<int> volume;        // volume=N in the options file: the effects' loudness, 0 to 100
    // --watch: a recorded game to play instead of the player's, named by the very bytes given.
    std::optional<std::string> watchFile;
    // The player's keys, from the options file only (the Controls dialog writes them there); unset,
    // the game's own.
    std::optional<KeyMap> keys;
    // --save-options: the zoom, the full screen, the language and the sound are kept
    bool saveOptions = false;
    bool listGames = false;  // --list: the best games printed, and nothing started
};

// The options given on the command line win; what they leave unset comes from the saved ones.
GameOptions withSavedOptions(GameOptions given, const GameOptions& saved);

// The languages the help card can be shown in: the game's own Japanese, and English.
inline const QStringList& helpLanguages() {
    static const QStringList languages{QStringLiteral("ja"), QStringLiteral("en")};
    return languages;
}

struct CommandLine {
    GameOptions options;
    // Set when the program ends before it opens a window: 0 for --help and --version, 2 for a
    // command line it cannot take.
    std::optional<int> exitStatus;
    // What it prints then: to standard output on status 0, else to standard error.
    QString message;
};

inline constexpr int kBadCommandLine = 2;

// The arguments as main() gets them, the program's name first; needs no QCoreApplication, so
// --help and --version work with no display at all. Whatever the locale, no byte is lost: valid
// UTF-8 reads as text, and each byte that is not stands for itself, so that argumentBytes gives
// back what was typed (a file name in Latin-1 stays that file's name).
QStringList commandLineArguments(int argc, char** argv);
QString argumentText(std::string_view bytes);
std::string argumentBytes(const QString& argument);

CommandLine parseCommandLine(const QStringList& arguments);
// Prints the message of a command line that ends the program, where it belongs.
void printCommandLineMessage(const CommandLine& commandLine);

// How the value of --zoom and of --language reads, on the command line and in the options file
// alike: the problem, worded to follow the option's name, when it cannot be taken, which leaves
// options as they were.
std::optional<QString> applyZoom(GameOptions& options, const QString& value);
std::optional<QString> applyLanguage(GameOptions& options, const QString& value);

// An argument, or a value from the options file, as a message shows it: cut short, its control
// bytes and the bytes that are no UTF-8 written as \xHH (shownText, quotedText).
QString shownArgument(const QString& argument);
QString quotedArgument(const QString& argument);

}  // namespace briquo
