// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CentreOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace briquo {

namespace {

QRect centred(const QWidget& window, const QSize& size) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {window.pos(), size};
    }
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen->availableGeometry());
}

// Waits for the decorated frame, re-centres the window by it once, and goes.
class FrameCentring : public QObject {
  public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && window_->isVisible() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Paint ||
             event->type() == QEvent::WindowActivate)) {
            const QRect frame = window_->frameGeometry();
            if (frame != window_->geometry()) {
                // move() places the outer frame's top left corner.
                window_->move(centred(*window_, frame.size()).topLeft());
                window_->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

void centreOnScreen(QWidget* window) {
    window->move(centred(*window, window->size()).topLeft());
    new FrameCentring(window);
}

}  // namespace briquo
