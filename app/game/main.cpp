// SPDX-License-Identifier: GPL-3.0-or-later
// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/game/CommandLine.h"
#include "app/game/DisplayCheck.h"
#include "app/game/LiveDevices.h"
#include "app/game/QuitSignals.h"
#include "app/game/SaveOnLostDisplay.h"
#include "input/InputPoller.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"
#include "ranking/ScoreFilePlace.h"
#include "recording/RecordingFiles.h"
#include "ui/qt/HelpLanguage.h"
#include "ui/qt/MainWindow.h"

namespace {

// --watch plays a recorded game in the window, read before any display so that a bad file needs
// none; otherwise every game is recorded. None, and one line said, when the file cannot be played.
std::optional<briquo::TapeMode> tapeModeFor(const briquo::GameOptions& options) {
    briquo::TapeMode tape;
    if (const std::optional<QString>& file = options.watchFile) {
        briquo::recording::RecordingLoad load =
            briquo::recording::loadRecordingFile(file->toLocal8Bit().toStdString());
        if (load.error) {
            std::fprintf(stderr, "briquo: --watch %s\n", load.error->c_str());
            return std::nullopt;
        }
        tape.watch = std::move(load.recording);
    } else {
        tape.recordInto = briquo::recording::recordingsFolder();
        if (!tape.recordInto) {
            std::fprintf(stderr,
                         "briquo: neither XDG_DATA_HOME nor HOME names a folder: games are not recorded\n");
        }
    }
    return tape;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before any application exists: --help and --version must answer with no display.
    const briquo::CommandLine commandLine =
        briquo::parseCommandLine(briquo::commandLineArguments(argc, argv));
    if (commandLine.exitStatus) {
        briquo::printCommandLineMessage(commandLine);
        return *commandLine.exitStatus;
    }
    // Qt takes its scale factor only before the application exists; one the user set wins.
    if (commandLine.options.zoom && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*commandLine.options.zoom));
    }

    std::optional<briquo::TapeMode> tape = tapeModeFor(commandLine.options);
    if (!tape) {
        return briquo::kBadCommandLine;
    }

    // The help window docks beside the main window, which needs window positions: X11 (or
    // XWayland) grants them, pure Wayland does not, so X11 is asked for first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    if (const std::optional<std::string> problem = briquo::displayProblem()) {
        std::fprintf(stderr, "briquo: cannot open a display: %s\n", problem->c_str());
        return 1;
    }
    briquo::catchPlatformFailure(true);
    QApplication app(argc, argv);
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::fprintf(stderr, "briquo: cannot open a display: the platform \"%s\" has no screen\n",
                     qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    // SIGTERM, SIGINT and SIGHUP end the game as its close box does, the ranking saved; one that
    // comes while the window is being built is taken once the event loop runs.
    briquo::QuitSignals quitSignals;
    QApplication::setApplicationName("briquo");
    // The help card speaks the language asked for; asked for none, the game's own Japanese,
    // whatever the desktop's locale.
    const QString helpLanguage = commandLine.options.language.value_or(QStringLiteral("ja"));
    if (!briquo::loadHelpLanguage(app, helpLanguage)) {
        std::fprintf(stderr,
                     "briquo: the help card has no \"%s\" texts in this build: it stays in Japanese\n",
                     qPrintable(helpLanguage));
    }

    // The devices, the poller that reads them, then the window that polls it: each outlives
    // what is built after it.
    briquo::KeyTracker keys;
    briquo::SdlStick stick;
    briquo::LiveDevices devices(keys, stick);
    briquo::InputPoller poller(devices);
    const bool watching = tape->watch.has_value();
    briquo::MainWindow window(briquo::scoreFilePath(briquo::programDir()), poller, std::move(*tape));
    keys.watch(&window);
    window.setPauseButton([&stick] { return stick.startPressed(); });
    QObject::connect(&quitSignals, &briquo::QuitSignals::quitRequested, &window,
                     &briquo::MainWindow::endSession);
    // exit, not quit: quit would first ask every open window to close, and a window may refuse.
    QObject::connect(&window, &briquo::MainWindow::sessionEnded, &app, [] { QCoreApplication::exit(0); });
    window.show();
    briquo::catchPlatformFailure(false);
    // A watched game's ranking is not the player's: a lost display saves nothing then.
    std::optional<briquo::SaveOnLostDisplay> saveOnLostDisplay;
    if (!watching) {
        saveOnLostDisplay.emplace(window);
    }
    return QApplication::exec();
}
