// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/game/BestGamesTable.h"
#include "app/game/CommandLine.h"
#include "app/game/DisplayCheck.h"
#include "app/game/LiveDevices.h"
#include "app/game/MenuCommands.h"
#include "app/game/OptionsFile.h"
#include "app/game/QuitSignals.h"
#include "app/game/SaveOnLostDisplay.h"
#include "app/game/ScreenRoom.h"
#include "app/game/SoundSwitch.h"
#include "app/game/StandardErrorSink.h"
#include "app/game/SystemWallClock.h"
#include "app/game/ZoomOption.h"
#include "flow/Clock.h"
#include "input/InputPoller.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"
#include "ranking/ScoreFilePlace.h"
#include "recording/RecordingFiles.h"
#include "session/GameSession.h"
#include "text/Quoting.h"
#include "ui/qt/CentreOnScreen.h"
#include "ui/qt/FullScreen.h"
#include "ui/qt/HelpLanguage.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/SessionLog.h"

namespace {

// The effects as they were made, for a player who set no volume.
constexpr int kFullVolume = 100;

// The recording --watch names: "last" is the newest in the recordings folder (a file of that name
// is "./last"); any other name is the file itself, its bytes as given. None, and one line said,
// when there is none to play.
std::optional<std::string> watchedFile(const std::string& given) {
    if (given != "last") {
        return given;
    }
    const std::optional<std::filesystem::path> folder = briquo::recording::recordingsFolder();
    if (!folder) {
        std::fprintf(stderr,
                     "briquo: --watch last: neither XDG_DATA_HOME nor HOME names the recordings folder\n");
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> newest = briquo::recording::newestRecording(*folder);
    if (!newest) {
        std::fprintf(stderr, "briquo: --watch last: no recording yet in %s\n",
                     briquo::shownPath(folder->native()).c_str());
        return std::nullopt;
    }
    return newest->string();
}

// What the game is to play.
struct Play {
    briquo::PlayMode mode;
    std::string watchedFile;  // the file watched, as it is named in what the program says
};

// --watch plays a recorded game in the window, read before any display so that a bad file needs
// none; otherwise every game is recorded. None, and one line said, when the file cannot be played.
std::optional<Play> playFor(const briquo::GameOptions& options, const briquo::WallClock& wallClock) {
    Play play;
    if (options.watchFile) {
        const std::optional<std::string> file = watchedFile(*options.watchFile);
        if (!file) {
            return std::nullopt;
        }
        briquo::recording::RecordingLoad load = briquo::recording::loadRecordingFile(*file);
        if (load.error) {
            std::fprintf(stderr, "briquo: --watch %s\n", load.error->c_str());
            return std::nullopt;
        }
        play.mode.watch = std::move(load.recording);
        play.watchedFile = *file;
    } else if (const std::optional<std::filesystem::path> folder = briquo::recording::recordingsFolder()) {
        play.mode.recordInto.emplace(briquo::RecordInto{*folder, wallClock});
    } else {
        std::fprintf(stderr,
                     "briquo: neither XDG_DATA_HOME nor HOME names a folder: games are not recorded\n");
    }
    return play;
}

// The options file under the command line: what the player gave now wins over what was kept,
// and --save-options keeps what this start plays with. Each line it cannot take is said once.
briquo::GameOptions playerOptions(const briquo::GameOptions& given) {
    const std::optional<std::filesystem::path> file = briquo::optionsFilePath();
    briquo::OptionsRead saved;
    if (file) {
        saved = briquo::readOptionsFile(*file);
    }
    for (const std::string& problem : saved.problems) {
        std::fprintf(stderr, "briquo: %s\n", problem.c_str());
    }
    briquo::GameOptions options = briquo::withSavedOptions(given, saved.options);
    if (given.saveOptions) {
        if (!file) {
            std::fprintf(
                stderr,
                "briquo: the options were not saved: neither XDG_CONFIG_HOME nor HOME names a folder\n");
        } else if (const std::optional<QString> problem = briquo::saveOptionsFile(*file, options)) {
            std::fprintf(stderr, "briquo: %s\n", briquo::argumentBytes(*problem).c_str());
        } else {
            std::printf("briquo: the options are kept in %s\n", briquo::shownPath(file->native()).c_str());
            std::fflush(stdout);
        }
    }
    return options;
}

// A zoom is asked for: the largest up to it at which the window and its help card fit the
// screen's free area, read from the X server itself, since Qt takes its scale factor only before
// it starts. One the user set in QT_SCALE_FACTOR wins.
void chooseScaleFactor(const briquo::GameOptions& options) {
    if (!options.zoom || !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        return;
    }
    const std::optional<briquo::ScreenRoom> room = briquo::measureScreenRoom();
    const briquo::ZoomChoice choice =
        briquo::chooseZoom(*options.zoom, room ? std::optional(room->free) : std::nullopt,
                           room ? room->frame : briquo::FrameExtents{});
    if (choice.note) {
        std::fprintf(stderr, "briquo: %s\n", choice.note->c_str());
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(choice.zoom));
}

// Builds the game's devices, window and session, and runs them until the window closes; every
// one of them is gone when it returns.
int playInWindow(QApplication& app, const briquo::GameOptions& options, Play& play,
                 briquo::StandardErrorSink& sessionMessages) {
    // SIGTERM, SIGINT and SIGHUP end the game as its close box does, the ranking saved; one that
    // comes while the window is being built is taken once the event loop runs.
    briquo::QuitSignals quitSignals;
    QApplication::setApplicationName("briquo");
    // The help card speaks the language asked for; asked for none, the game's own Japanese,
    // whatever the desktop's locale.
    QString helpLanguage = options.language.value_or(QStringLiteral("ja"));
    if (!briquo::loadHelpLanguage(app, helpLanguage)) {
        std::fprintf(stderr,
                     "briquo: the help card has no \"%s\" texts in this build: it stays in Japanese\n",
                     qPrintable(helpLanguage));
        helpLanguage = QStringLiteral("ja");
    }

    // The devices, the poller that reads them, the window, then the session that shows in it and
    // polls the devices: each outlives what is built after it.
    briquo::KeyTracker keys;
    briquo::SdlStick stick;
    briquo::LiveDevices devices(keys, stick);
    briquo::InputPoller poller(devices);
    briquo::StickStart startButton(stick);
    const bool watching = play.mode.watch.has_value();
    briquo::SteadyClock clock;
    briquo::MainWindow window;
    // SDL's audio starts only for a player who asked for sound.
    briquo::SoundSwitch sound(window, options.volume.value_or(kFullVolume));
    if (options.sound.value_or(false)) {
        sound.turn(true);
    }
    briquo::GameSession session(clock, poller, window, window, sessionMessages,
                                briquo::scoreFilePath(briquo::programDir()), std::move(play.mode),
                                &startButton);
    session.tellEventsTo(&sound);
    window.drive(session);
    keys.watch(&window);
    // The session ends (the ranking saved), then the window closes, which it does even with the
    // name dialog open once the session is over.
    QObject::connect(&quitSignals, &briquo::QuitSignals::quitRequested, &window, [&](int signalNumber) {
        qCDebug(briquo::sessionLog) << "quit signal received:" << signalNumber;
        session.end();
        window.close();
    });
    // exit, not quit: quit would first ask every open window to close, and a window may refuse.
    // A watch that played otherwise ends with status 1, however its window is closed.
    int exitStatus = 0;
    QObject::connect(&window, &briquo::MainWindow::sessionEnded, &app,
                     [&exitStatus] { QCoreApplication::exit(exitStatus); });
    if (watching) {
        window.showRecording(QString::fromLocal8Bit(std::filesystem::path(play.watchedFile).stem().string()));
        // A watch ends like a film: where it departed is said, the last picture stays for a
        // moment, and the program ends.
        QObject::connect(&window, &briquo::MainWindow::watchEnded, &window, [&](bool departed) {
            if (departed) {
                std::fprintf(stderr, "briquo: %s plays otherwise: %s\n",
                             briquo::shownPath(play.watchedFile).c_str(),
                             session.watchOutcome()->departure->c_str());
                exitStatus = 1;
            }
            // A precise timer: a coarse one, Qt's choice for two seconds, may end the picture early.
            QTimer::singleShot(briquo::MainWindow::kLastPictureMs, Qt::PreciseTimer, &window,
                               [&] { window.endSession(); });
        });
    }
    // Zoomed, the window leaves room on its right for the help card, so that neither goes off
    // the screen.
    if (options.zoom) {
        briquo::centreOnScreen(&window, briquo::HelpWindow::kClientWidth);
    }
    briquo::MenuCommands commands(app, window, window.fullScreen(), keys, options, helpLanguage);
    // A game chosen in the best games is watched in the window, in a session of its own beside
    // the player's, which stands still meanwhile; a watch started here has no best games to go
    // back to.
    if (!watching) {
        commands.watchWith([&](briquo::recording::Recording recording) {
            briquo::PlayMode mode;
            mode.watch = std::move(recording);
            auto watch = std::make_unique<briquo::GameSession>(clock, poller, window, window, sessionMessages,
                                                               briquo::scoreFilePath(briquo::programDir()),
                                                               std::move(mode), &startButton);
            // Heard as --watch is: with the sound on.
            watch->tellEventsTo(&sound);
            return watch;
        });
    }
    window.show();
    if (options.fullScreen.value_or(false)) {
        window.fullScreen().enter();
    }
    briquo::catchPlatformFailure(false);
    // A watched game's ranking is not the player's: a lost display saves nothing then.
    std::optional<briquo::SaveOnLostDisplay> saveOnLostDisplay;
    if (!watching) {
        saveOnLostDisplay.emplace(session);
    }
    return QApplication::exec();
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
    if (commandLine.options.listGames) {
        return briquo::printBestGames();
    }
    const briquo::GameOptions options = playerOptions(commandLine.options);

    // The calendar names the recordings; what the session has to say goes to standard error.
    const briquo::SystemWallClock wallClock;
    briquo::StandardErrorSink sessionMessages;
    std::optional<Play> play = playFor(options, wallClock);
    if (!play) {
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
    chooseScaleFactor(options);
    briquo::catchPlatformFailure(true);
    QApplication app(argc, argv);
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::fprintf(stderr, "briquo: cannot open a display: the platform %s has no screen\n",
                     briquo::quotedText(QGuiApplication::platformName().toStdString()).c_str());
        return briquo::endBeforeDisplayTeardown(1);
    }
    // Everything the game built is gone when it returns: what it keeps is saved, its windows closed.
    return briquo::endBeforeDisplayTeardown(playInWindow(app, options, *play, sessionMessages));
}
