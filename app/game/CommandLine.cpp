// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/game/ZoomOption.h"

namespace briquo {

namespace {

// An option of the game: how it reads on the command line and in --help, and what it does to the
// game's options when given, with its value (empty for an option that takes none). A value it
// cannot take gives the problem that ends the program.
struct GameOption {
    QCommandLineOption option;
    std::function<std::optional<QString>(GameOptions&, const QString& value)> apply;
};

// Every option the game takes besides --help and --version. A new one is one more entry.
std::vector<GameOption> gameOptions() {
    return {
        {QCommandLineOption(QStringLiteral("zoom"),
                            QStringLiteral("Shows every window N times larger, N from %1 to %2.")
                                .arg(kZoomMin)
                                .arg(kZoomMax),
                            QStringLiteral("N")),
         [](GameOptions& options, const QString& value) -> std::optional<QString> {
             options.zoom = parseZoom(value.toStdString());
             if (!options.zoom) {
                 return QStringLiteral("--zoom takes a whole number from %1 to %2, not \"%3\"")
                     .arg(kZoomMin)
                     .arg(kZoomMax)
                     .arg(value);
             }
             return std::nullopt;
         }},
        {QCommandLineOption(QStringLiteral("watch"),
                            QStringLiteral("Plays the recorded game FILE in the window, at its own speed."),
                            QStringLiteral("FILE")),
         [](GameOptions& options, const QString& value) -> std::optional<QString> {
             options.watchFile = value;
             return std::nullopt;
         }},
        {QCommandLineOption(QStringLiteral("language"),
                            QStringLiteral("Shows the help card in ja (the game's own Japanese, the default) "
                                           "or en (English)."),
                            QStringLiteral("CODE")),
         [](GameOptions& options, const QString& value) -> std::optional<QString> {
             if (value != QLatin1String("ja") && value != QLatin1String("en")) {
                 return QStringLiteral("--language takes ja or en, not \"%1\"").arg(value);
             }
             options.language = value;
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
    "  P or Pause   pause the game and resume it\n";

// Qt prints "Usage: <executable_name>" without a QCoreApplication, which the game does not make
// this early: the usage line is the game's own.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: briquo [options]"));
    text += QString::fromLatin1(kKeysText);
    text += QStringLiteral("\nMore on the keys, the joystick and where the ranking is kept: man 6 briquo\n");
    return text;
}

CommandLine badCommandLine(const QString& problem) {
    CommandLine result;
    result.exitStatus = kBadCommandLine;
    result.message = QStringLiteral("briquo: %1\nTry 'briquo --help' for the options.\n").arg(problem);
    return result;
}

}  // namespace

QStringList commandLineArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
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
    for (const GameOption& entry : options) {
        parser.addOption(entry.option);
    }

    if (!parser.parse(arguments)) {
        return badCommandLine(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return badCommandLine(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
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
                return badCommandLine(*problem);
            }
        }
    }
    return result;
}

void printCommandLineMessage(const CommandLine& commandLine) {
    std::FILE* stream = commandLine.exitStatus == 0 ? stdout : stderr;
    std::fputs(commandLine.message.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace briquo
