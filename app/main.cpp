// BRIQUO: opens the main window and runs the game until it is closed.

#include <QApplication>

#include "app/TemporaryKeys.h"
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
    TemporaryKeys keys;
    window.setInput(&keys);
    window.show();
    return QApplication::exec();
}
