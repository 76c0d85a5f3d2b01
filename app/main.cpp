// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>

#include "input/InputPoller.h"
#include "input/qt/KeyTracker.h"
#include "input/qt/LiveDevices.h"
#include "input/sdl/SdlStick.h"
#include "ranking/ScoreFilePlace.h"
#include "ui/qt/MainWindow.h"

int main(int argc, char** argv) {
    // The help window docks beside the main window, which needs window positions: X11 (or
    // XWayland) grants them, pure Wayland does not, so X11 is asked for first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("briquo");

    briquo::MainWindow window(briquo::scoreFilePath(briquo::programDir()));
    briquo::KeyTracker keys(&window);
    briquo::SdlStick stick;
    briquo::LiveDevices devices(keys, stick);
    briquo::InputPoller poller(devices);
    window.setInput(&poller);
    window.show();
    const int status = QApplication::exec();
    window.setInput(nullptr);  // the poller goes first
    return status;
}
