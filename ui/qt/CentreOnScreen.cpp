// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/CentreOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace briquo {

namespace {

// Places a window twice: at once by its client size, then by its outer frame when that differs
// from the client area. centreOnScreen() does the first move and leaves a FrameCentring event
// filter on the window, which does the second through the same centred() and then deletes itself.
// The name below lets a later call find a filter that is still waiting.
constexpr char kCentringName[] = "briquo-frame-centring";

// frameWidth is what the window manager adds to the client's width, for the docked window too.
QRect centred(const QWidget& window, const QSize& size, int roomRight, int frameWidth) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {window.pos(), size};
    }
    const QRect free = screen->availableGeometry();
    QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, free);
    if (roomRight > 0) {
        // On a free area 1000 wide starting at 0, a 400 wide window centres at 300; with roomRight
        // 350 and no frame the overflow is 300 + 400 + 350 - 1000 = 50, so it moves to 250. The
        // max() below keeps the left edge on the screen when the room cannot be had.
        const int overflow = place.x() + place.width() + roomRight + frameWidth - (free.x() + free.width());
        if (overflow > 0) {
            place.moveLeft(std::max(free.x(), place.x() - overflow));
        }
    }
    return place;
}

// Waits for the decorated frame, re-centres the window by it once, and goes.
class FrameCentring : public QObject {
  public:
    FrameCentring(QWidget* window, int roomRight) : QObject(window), window_(window), roomRight_(roomRight) {
        setObjectName(kCentringName);
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && window_->isVisible() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Paint ||
             event->type() == QEvent::WindowActivate)) {
            const QRect frame = window_->frameGeometry();
            // Equal rectangles mean no frame is known yet, so the filter stays and tries again at
            // the next event.
            if (frame != window_->geometry()) {
                // move() places the outer frame's top left corner.
                window_->move(
                    centred(*window_, frame.size(), roomRight_, frame.width() - window_->width()).topLeft());
                window_->removeEventFilter(this);
                // Deferred, because this object is still running its own handler.
                deleteLater();
            }
        }
        return false;
    }

  private:
    QWidget* window_;
    int roomRight_;
};

}  // namespace

void centreOnScreen(QWidget* window, int roomRight) {
    for (QObject* earlier :
         window->findChildren<QObject*>(QLatin1String(kCentringName), Qt::FindDirectChildrenOnly)) {
        window->removeEventFilter(earlier);
        delete earlier;
    }
    window->move(centred(*window, window->size(), roomRight, 0).topLeft());
    // The window is the parent, so a filter that never sees a frame goes with it.
    new FrameCentring(window, roomRight);
}

}  // namespace briquo
