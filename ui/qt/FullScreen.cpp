// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/FullScreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "ui/qt/HelpWindow.h"
#include "ui/qt/NativeFrame.h"
#include "ui/qt/SessionLog.h"
#include "ui/qt/WindowPlaces.h"

namespace briquo {

namespace {

// A window manager makes a window full screen in a moment, a starved one in a few seconds; one
// that has not after this long will not.
constexpr int kAnswerLimitMs = 10000;

}  // namespace

FullScreen::FullScreen(QWidget* mainWindow, std::function<void()> changed)
    : QObject(mainWindow), mainWindow_(mainWindow), changed_(std::move(changed)) {
    mainWindow->installEventFilter(this);
    answerLimit_.setSingleShot(true);
    answerLimit_.setInterval(kAnswerLimitMs);
    connect(&answerLimit_, &QTimer::timeout, this, &FullScreen::refused);
}

void FullScreen::toggle() {
    if (state_ == State::windowed) {
        enter();
    } else {
        leave();
    }
}

void FullScreen::enter() {
    if (state_ != State::windowed) {
        return;
    }
    windowPlace_ = mainWindow_->geometry().topLeft();
    windowSize_ = mainWindow_->size();
    // The card keeps the window's frame, read while the window still has one: from the window
    // manager itself where Qt's logical pixels round it.
    frameWidth_ = qRound((mainWindow_->frameGeometry().width() - mainWindow_->width()) *
                         mainWindow_->devicePixelRatioF());
    if (const std::optional<NativeFrame> frame = nativeFrame(*mainWindow_)) {
        frameWidth_ = frame->frame.width() - frame->client.width();
    }
    // Where windows have no places the card is drawn inside the main window, with no frame.
    if (!windowPlacesGranted()) {
        frameWidth_ = 0;
    }
    state_ = State::entering;
    mainWindow_->setWindowState(mainWindow_->windowState() | Qt::WindowFullScreen);
    answerLimit_.start();
    // A platform that grants it at once (offscreen) has already resized the window.
    settle();
}

void FullScreen::leave() {
    if (state_ == State::windowed || state_ == State::leaving) {
        return;
    }
    answerLimit_.stop();
    state_ = State::leaving;
    backToWindow();
}

std::optional<int> FullScreen::cardRoom() const {
    if (state_ != State::active) {
        return std::nullopt;
    }
    return qRound(HelpWindow::kClientWidth * mainWindow_->devicePixelRatioF()) + frameWidth_;
}

void FullScreen::refused() {
    if (state_ != State::entering) {
        return;
    }
    std::fputs(
        "briquo: the window manager did not make the window full screen: the game stays in its window\n",
        stderr);
    std::fflush(stderr);
    state_ = State::leaving;
    backToWindow();
}

void FullScreen::backToWindow() {
    askedSizeAgain_ = false;
    changed_();
    mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowFullScreen);
    mainWindow_->resize(windowSize_);
    settle();
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mainWindow_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            settle();
            break;
        default:
            break;
    }
    return false;
}

bool FullScreen::coversScreen() const {
    const QScreen* screen = mainWindow_->screen();
    if (screen == nullptr) {
        return false;
    }
    // Where windows have no place the program knows of, a full screen is told by its size.
    if (!windowPlacesGranted()) {
        return (mainWindow_->windowState() & Qt::WindowFullScreen) && mainWindow_->size() == screen->size();
    }
    return mainWindow_->geometry() == screen->geometry();
}

// Follows the window manager: the room for the card is kept once the window covers the screen,
// and the window goes back to its place once it has its size again.
void FullScreen::settle() {
    const bool covers = coversScreen();
    if (state_ == State::entering && covers) {
        state_ = State::active;
        answerLimit_.stop();
        qCDebug(sessionLog) << "full screen granted";
        changed_();
    } else if (state_ == State::active && !covers && !(mainWindow_->windowState() & Qt::WindowFullScreen)) {
        // The window manager gave the window back by itself.
        state_ = State::leaving;
        backToWindow();
    } else if (state_ == State::leaving && !covers) {
        // A window manager that gives back a size of its own is asked once more for the one the
        // window had; whatever it gives then, the window is a window again.
        if (mainWindow_->size() != windowSize_ && !askedSizeAgain_) {
            askedSizeAgain_ = true;
            mainWindow_->resize(windowSize_);
            return;
        }
        state_ = State::windowed;
        qCDebug(sessionLog) << "full screen left";
        // The window manager usually puts it back itself; move() places the frame.
        if (const QPoint off = windowPlace_ - mainWindow_->geometry().topLeft(); !off.isNull()) {
            mainWindow_->move(mainWindow_->pos() + off);
        }
    }
}

}  // namespace briquo
