// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/game/ZoomOption.h"
#include "text/Quoting.h"
#include "text/Utf8.h"

namespace briquo {

namespace {

// An option of the game: how it reads on the command line and in --help, and what it does to the
// game's options when given, with its value (empty for an option that takes none). A value it
// cannot take gives the problem that ends the program, worded to follow the option's name.
struct GameOption {
    QCommandLineOption option;
    std::function<std::optional<QString>(GameOptions&, const QString& value)> apply;
};

// Every option the game takes besides --help and --version. A new one is one more entry.
std::vector<GameOption> gameOptions() {
    return {
        {QCommandLineOption(
             QStringLiteral("zoom"),
             QStringLiteral(
                 "Shows every window N times larger, N from %1 to %2, or the largest that fits the "
                 "screen for \"fit\". Zoom N needs N x 669 pixels (the window and the help card) by "
                 "N x 447, and the window frames: a 1024x768 screen holds zoom 1, 1920x1080 zoom 2, "
                 "3840x2160 zoom 4. Where N does not fit, the largest that does is taken.")
                 .arg(kZoomMin)
                 .arg(kZoomMax),
             QStringLiteral("N")),
         applyZoom},
        {QCommandLineOption(
             QStringLiteral("fullscreen"),
             QStringLiteral("Plays on the whole screen, at the largest whole zoom it holds; F11 "
                            "leaves it and comes back.")),
         [](GameOptions& options, const QString&) -> std::optional<QString> {
             options.fullScreen = true;
             return std::nullopt;
         }},
        {QCommandLineOption(QStringLiteral("windowed"),
                            QStringLiteral("Plays in a window, even where full screen was saved.")),
         [](GameOptions& options, const QString&) -> std::optional<QString> {
             options.fullScreen = false;
             return std::nullopt;
         }},
        {QCommandLineOption(
             QStringLiteral("language"),
             QStringLiteral("The help card's language: ja (the game's own Japanese, the default) "
                            "or en (English)."),
             QStringLiteral("LANG")),
         applyLanguage},
        {QCommandLineOption(QStringLiteral("sound"),
                            QStringLiteral("Plays the sound effects (the game is silent without): a "
                                           "landing, each step of a row's wipe, a level up, a sword's "
                                           "strike, the game over and a ranking entry.")),
         [](GameOptions& options, const QString&) -> std::optional<QString> {
             options.sound = true;
             return std::nullopt;
         }},
        {QCommandLineOption(
             QStringLiteral("save-options"),
             QStringLiteral("Keeps the zoom, the full screen, the language and the sound of this "
                            "start in the options file, for every start after it.")),
         [](GameOptions& options, const QString&) -> std::optional<QString> {
             options.saveOptions = true;
             return std::nullopt;
         }},
        {QCommandLineOption(
             QStringLiteral("watch"),
             QStringLiteral("Plays the recorded game FILE in the window, at its own speed, and "
                            "ends with it: status 0 when it played as recorded, 1 "
                            "when it played otherwise. \"last\" is the newest "
                            "recording (./last is a file of that name)."),
             QStringLiteral("FILE")),
         [](GameOptions& options, const QString& value) -> std::optional<QString> {
             options.watchFile = argumentBytes(value);
             return std::nullopt;
         }},
        {QCommandLineOption(
             QStringLiteral("list"),
             QStringLiteral("Prints the recorded games in the replays folder, best first: when each "
                            "ended, its points, lines and level, how long it was played, whether it "
                            "was finished, and its file. Ends at once; needs no display.")),
         [](GameOptions& options, const QString&) -> std::optional<QString> {
             options.listGames = true;
             return std::nullopt;
         }},
    };
}

// The keys in English, for a player who cannot read the help card.
constexpr char kKeysText[] =
    "\n"
    "Keys:\n"
    "  Space or Z   start a game on the title; in a game, turn the piece\n"
    "  Up           turn the piece\n"
    "  Left, Right  shift the piece one column a step while held\n"
    "  Down         let the piece fall one row a step while held\n"
    "  P or Pause   pause the game and resume it\n"
    "  F11          play on the whole screen, and back in the window\n"
    "  F1           show the help card, and hide it\n"
    "  Ctrl+Q       quit, the ranking saved\n"
    "  right click, Menu or Shift+F10\n"
    "               the menu: every option, the controls, the best games\n";

// Qt prints "Usage: <executable_name>" without a QCoreApplication, which the game does not make
// this early: the usage line is the game's own.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: briquo [options]"));
    text += QString::fromLatin1(kKeysText);
    text += QStringLiteral(
        "\nThe options file, $XDG_CONFIG_HOME/briquo/briquo.conf (else ~/.config/briquo/briquo.conf),\n"
        "holds lines such as \"zoom=2\", \"fullscreen=yes\", \"language=en\", \"sound=yes\",\n"
        "\"volume=60\" (the effects' loudness, 0 to 100; 100 as made) and the keys chosen in the\n"
        "menu (\"key.left=A\"); options given here win over it. Only --save-options and the menu's\n"
        "Controls and \"Keep these settings\" write it.\n"
        "\nMore on the keys, the joystick and where the ranking is kept: man 6 briquo\n");
    return text;
}

CommandLine badCommandLine(const QString& problem) {
    CommandLine result;
    result.exitStatus = kBadCommandLine;
    result.message = QStringLiteral("briquo: %1\nTry 'briquo --help' for the options.\n").arg(problem);
    return result;
}

// How many unknown options one message names; the rest are counted.
constexpr qsizetype kUnknownOptionsNamed = 5;

// The options nobody knows, named before Qt reads the line, in Qt's own words ("Unknown option
// 'zap'.", "Unknown options: zap, zop."): Qt would name them whole, whatever their length and
// bytes, and would read "-platform" as the letters p, l, a, t, f, o, r and m. The game has no short
// option but -h, so a word after one dash is one unknown option, named as it was typed; a long one
// is named without its dashes. The values of options that take one are passed over, whatever they
// look like, and so is everything after "--".
std::optional<QString> unknownOptions(const QStringList& arguments, const QList<QCommandLineOption>& known) {
    const auto find = [&known](const QString& name) -> const QCommandLineOption* {
        for (const QCommandLineOption& option : known) {
            if (option.names().contains(name)) {
                return &option;
            }
        }
        return nullptr;
    };
    QStringList unknown;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.mid(2).section(u'=', 0, 0);
            const QCommandLineOption* option = find(name);
            if (option == nullptr) {
                unknown.append(name);
            } else if (!argument.contains(u'=') && !option->valueName().isEmpty()) {
                ++i;
            }
        } else if (argument.startsWith(u'-') && argument.size() > 2) {
            unknown.append(argument);
        } else if (argument.startsWith(u'-') && argument.size() == 2 && find(argument.mid(1)) == nullptr) {
            unknown.append(argument.mid(1));
        }
    }
    if (unknown.isEmpty()) {
        return std::nullopt;
    }
    if (unknown.size() == 1) {
        return QStringLiteral("Unknown option '%1'.").arg(shownArgument(unknown.constFirst()));
    }
    QStringList named;
    for (qsizetype i = 0; i < std::min(unknown.size(), kUnknownOptionsNamed); ++i) {
        named.append(shownArgument(unknown[i]));
    }
    QString more;
    if (unknown.size() > kUnknownOptionsNamed) {
        more = QStringLiteral(" and %1 more").arg(unknown.size() - kUnknownOptionsNamed);
    }
    return QStringLiteral("Unknown options: %1%2.").arg(named.join(QStringLiteral(", ")), more);
}

// A byte that is no part of valid UTF-8 is kept as a lone low surrogate, U+DC80 to U+DCFF, which
// no valid UTF-8 can give.
constexpr char16_t kByteEscape = 0xDC00;

}  // namespace

// Cuts the bytes into valid sequences and single stray bytes, left to right. Each turn of the loop
// removes at least one byte, so it ends, and an empty input gives an empty text.
QString argumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        if (const auto sequence = utf8Sequence(bytes)) {
            const char32_t point = sequence->first;
            text.append(QString::fromUcs4(&point, 1));
            bytes.remove_prefix(sequence->second);
        } else {
            // Drops just this one byte, so a valid sequence starting at the next one is still read
            // as text. In "caf" followed by E9, the E9 announces three bytes but is the last one,
            // so it becomes U+DCE9. A byte below 0x80 is a valid sequence by itself, so the
            // escapes start at U+DC80.
            text.append(
                QChar(static_cast<char16_t>(kByteEscape + static_cast<unsigned char>(bytes.front()))));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

// The inverse of argumentText: runs of ordinary text are converted to UTF-8 together, and each
// escape between them becomes its single byte again.
std::string argumentBytes(const QString& argument) {
    std::string bytes;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) { bytes += argument.mid(start, end - start).toStdString(); };
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        // A low surrogate in this range can also be the second half of a real character: U+10080
        // is D800 DC80 in UTF-16. The high surrogate before it tells the two apart, since
        // argumentText gives high surrogates only as part of a pair.
        const bool escaped = unit >= kByteEscape + 0x80 && unit <= kByteEscape + 0xFF &&
                             (i == 0 || !argument[i - 1].isHighSurrogate());
        if (escaped) {
            // The text before the escape has to go out first to keep the byte order; start then
            // moves past the escape, so that it is not converted a second time as text.
            flush(i);
            bytes += static_cast<char>(unit - kByteEscape);
            start = i + 1;
        }
    }
    // Writes the run after the last escape, or the whole text when there was none.
    flush(argument.size());
    return bytes;
}

// The program's name stays at index 0, where both singleDashWord and Qt's parser expect it.
QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(argumentText(argv[i]));
    }
    return arguments;
}

QString shownArgument(const QString& argument) {
    return QString::fromStdString(shownText(argumentBytes(argument)));
}

QString quotedArgument(const QString& argument) {
    return QString::fromStdString(quotedText(argumentBytes(argument)));
}

GameOptions withSavedOptions(GameOptions given, const GameOptions& saved) {
    // What the command line leaves unsaid, the file says.
    const auto unlessGiven = [](auto& option, const auto& kept) {
        if (!option) {
            option = kept;
        }
    };
    unlessGiven(given.zoom, saved.zoom);
    unlessGiven(given.fullScreen, saved.fullScreen);
    unlessGiven(given.language, saved.language);
    unlessGiven(given.sound, saved.sound);
    unlessGiven(given.volume, saved.volume);
    unlessGiven(given.keys, saved.keys);
    return given;
}

std::optional<QString> applyZoom(GameOptions& options, const QString& value) {
    const std::optional<int> zoom = parseZoom(value.toStdString());
    if (!zoom) {
        return QStringLiteral("takes a whole number from %1 to %2, or fit, not %3")
            .arg(kZoomMin)
            .arg(kZoomMax)
            .arg(quotedArgument(value));
    }
    options.zoom = zoom;
    return std::nullopt;
}

std::optional<QString> applyLanguage(GameOptions& options, const QString& value) {
    if (!helpLanguages().contains(value)) {
        return QStringLiteral("takes %1, not %2")
            .arg(helpLanguages().join(QStringLiteral(" or ")), quotedArgument(value));
    }
    options.language = value;
    return std::nullopt;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "BRIQUO, a falling-block puzzle game: shift, turn and drop the pieces to wipe full rows."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Prints this help and ends."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Prints the game's version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    const std::vector<GameOption> options = gameOptions();
    QList<QCommandLineOption> known{help, version};
    for (const GameOption& entry : options) {
        parser.addOption(entry.option);
        known.append(entry.option);
    }

    if (const std::optional<QString> problem = unknownOptions(arguments, known)) {
        return badCommandLine(*problem);
    }
    if (!parser.parse(arguments)) {
        return badCommandLine(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return badCommandLine(QStringLiteral("unexpected argument '%1'")
                                  .arg(shownArgument(parser.positionalArguments().constFirst())));
    }

    CommandLine result;
    if (parser.isSet(help)) {
        result.exitStatus = 0;
        result.message = helpText(parser);
        return result;
    }
    if (parser.isSet(version)) {
        result.exitStatus = 0;
        result.message = QStringLiteral("briquo " BRIQUO_VERSION "\n");
        return result;
    }
    for (const GameOption& entry : options) {
        if (parser.isSet(entry.option)) {
            if (std::optional<QString> problem = entry.apply(result.options, parser.value(entry.option))) {
                return badCommandLine(
                    QStringLiteral("--%1 %2").arg(entry.option.names().constFirst(), *problem));
            }
        }
    }
    if (parser.isSet(QStringLiteral("fullscreen")) && parser.isSet(QStringLiteral("windowed"))) {
        return badCommandLine(QStringLiteral("--fullscreen and --windowed ask for opposites"));
    }
    return result;
}

void printCommandLineMessage(const CommandLine& commandLine) {
    std::FILE* stream = commandLine.exitStatus == 0 ? stdout : stderr;
    // The message may quote an argument that was not valid UTF-8; this prints it with the bytes
    // that were typed.
    const std::string bytes = argumentBytes(commandLine.message);
    std::fputs(bytes.c_str(), stream);
    std::fflush(stream);
}

}  // namespace briquo
