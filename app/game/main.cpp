// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>
#include <cstdio>

#include "app/game/LiveDevices.h"
#include "input/InputPoller.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"
#include "ranking/ScoreFilePlace.h"
#include "replay/RecordingFiles.h"
#include "ui/qt/MainWindow.h"

int main(int argc, char** argv) {
    // The help window docks beside the main window, which needs window positions: X11 (or
    // XWayland) grants them, pure Wayland does not, so X11 is asked for first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("briquo");

    // --watch FILE plays a recorded game in the window; otherwise every game is recorded.
    briquo::TapeMode tape;
    const QStringList args = QApplication::arguments();
    if (const qsizetype watch = args.indexOf("--watch"); watch >= 0) {
        if (watch + 1 >= args.size()) {
            std::fprintf(stderr, "briquo: --watch needs a FILE\n");
            return 2;
        }
        briquo::replay::RecordingLoad load =
            briquo::replay::loadRecordingFile(args[watch + 1].toLocal8Bit().toStdString());
        if (load.error) {
            std::fprintf(stderr, "briquo: --watch %s\n", load.error->c_str());
            return 2;
        }
        tape.watch = std::move(load.recording);
    } else {
        tape.recordInto = briquo::replay::recordingsFolder();
        if (!tape.recordInto) {
            std::fprintf(stderr,
                         "briquo: neither XDG_DATA_HOME nor HOME names a folder: games are not recorded\n");
        }
    }

    // The devices, the poller that reads them, then the window that polls it: each outlives
    // what is built after it.
    briquo::KeyTracker keys;
    briquo::SdlStick stick;
    briquo::LiveDevices devices(keys, stick);
    briquo::InputPoller poller(devices);
    briquo::MainWindow window(briquo::scoreFilePath(briquo::programDir()), poller, std::move(tape));
    keys.watch(&window);
    window.show();
    return QApplication::exec();
}
