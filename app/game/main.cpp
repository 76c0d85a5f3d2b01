// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>
#include <cstdio>

#include "app/game/LiveDevices.h"
#include "app/game/ZoomOption.h"
#include "input/InputPoller.h"
#include "input/qt/KeyTracker.h"
#include "input/sdl/SdlStick.h"
#include "ranking/ScoreFilePlace.h"
#include "ui/qt/MainWindow.h"

int main(int argc, char** argv) {
    // --zoom: Qt scales every window by a factor it reads before the application exists. A
    // QT_SCALE_FACTOR the user set wins.
    if (const briquo::ZoomRequest zoom = briquo::findZoom(argc, argv); zoom.given) {
        if (!zoom.factor) {
            std::fprintf(stderr, "briquo: --zoom takes a whole number from %d to %d, not \"%s\"\n",
                         briquo::kZoomMin, briquo::kZoomMax, zoom.value.c_str());
            return 2;
        }
        if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
            qputenv("QT_SCALE_FACTOR", QByteArray::number(*zoom.factor));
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
    briquo::MainWindow window(briquo::scoreFilePath(briquo::programDir()), poller);
    keys.watch(&window);
    window.setPauseButton([&stick] { return stick.startPressed(); });
    window.show();
    return QApplication::exec();
}
