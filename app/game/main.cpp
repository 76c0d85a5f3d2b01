// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>
#include <cstdio>

#include "app/game/CommandLine.h"
#include "app/game/LiveDevices.h"
#include "input/InputPoller.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"
#include "ranking/ScoreFilePlace.h"
#include "replay/RecordingFiles.h"
#include "ui/qt/MainWindow.h"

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

    // --watch plays a recorded game in the window, read here so that a bad file needs no display;
    // otherwise every game is recorded.
    briquo::TapeMode tape;
    if (const std::optional<QString>& file = commandLine.options.watchFile) {
        briquo::replay::RecordingLoad load =
            briquo::replay::loadRecordingFile(file->toLocal8Bit().toStdString());
        if (load.error) {
            std::fprintf(stderr, "briquo: --watch %s\n", load.error->c_str());
            return briquo::kBadCommandLine;
        }
        tape.watch = std::move(load.recording);
    } else {
        tape.recordInto = briquo::replay::recordingsFolder();
        if (!tape.recordInto) {
            std::fprintf(stderr,
                         "briquo: neither XDG_DATA_HOME nor HOME names a folder: games are not recorded\n");
        }
    }

    // The help window docks beside the main window, which needs window positions: X11 (or
    // XWayland) grants them, pure Wayland does not, so X11 is asked for first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("briquo");

    // The devices, the poller that reads them, then the window that polls it: each outlives
    // what is built after it.
    briquo::KeyTracker keys;
    briquo::SdlStick stick;
    briquo::LiveDevices devices(keys, stick);
    briquo::InputPoller poller(devices);
    briquo::MainWindow window(briquo::scoreFilePath(briquo::programDir()), poller, std::move(tape));
    keys.watch(&window);
    window.setPauseButton([&stick] { return stick.startPressed(); });
    window.show();
    return QApplication::exec();
}
