// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/FullScreen.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "ui/qt/HelpWindow.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/NativeFrame.h"
#include "ui/qt/ZoomFit.h"

namespace briquo {

static_assert(kGameWidth == MainWindow::kClientWidth && kGameHeight == MainWindow::kClientHeight);
static_assert(kCardWidth == HelpWindow::kClientWidth);

namespace {

constexpr char kStageName[] = "fullScreenStage";
// A window manager makes a window full screen in a moment, a starved one in a few seconds; one
// that has not after this long will not.
constexpr int kAnswerLimitMs = 10000;

// The screen's own pixels in a logical size: Qt's scale factor (--zoom) is the ratio.
QSize devicePixels(QSize logical, qreal ratio) {
    return {qRound(logical.width() * ratio), qRound(logical.height() * ratio)};
}

}  // namespace

FullScreenStage::FullScreenStage(QWidget* mainWindow) : QWidget(mainWindow), mainWindow_(mainWindow) {
    setObjectName(kStageName);
    // Not marked opaque: Qt would then leave the controls beneath out of the picture drawn from
    // them. The black is painted all the same.
    hide();
}

void FullScreenStage::place(int zoom, QPoint topLeft) {
    zoom_ = zoom;
    topLeft_ = topLeft;
    shown_ = QImage();
    update();
}

QRect FullScreenStage::pictureRect() const {
    return {topLeft_, QSize(kGameWidth * zoom_, kGameHeight * zoom_)};
}

QRectF FullScreenStage::pictureInWidget() const {
    const qreal ratio = devicePixelRatioF();
    const QRect device = pictureRect();
    return {device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio};
}

// The controls are drawn as the window would draw them, back to front, through a painter that
// makes each of their pixels a zoom × zoom block: no smoothing, so the tiles stay exact. The
// stage itself is left out.
QImage FullScreenStage::drawGame() {
    QImage image(kGameWidth * zoom_, kGameHeight * zoom_, QImage::Format_RGB32);
    image.fill(Qt::black);
    drawing_ = true;
    {
        QPainter painter(&image);
        painter.scale(zoom_, zoom_);
        const QRect game(0, 0, kGameWidth, kGameHeight);
        for (QObject* child : mainWindow_->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control == nullptr || control == this || control->isWindow() || control->isHidden() ||
                !control->geometry().intersects(game)) {
                continue;
            }
            control->render(&painter, control->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    drawing_ = false;
    image.setDevicePixelRatio(devicePixelRatioF());
    return image;
}

void FullScreenStage::paintEvent(QPaintEvent* event) {
    if (drawing_) {
        return;  // it is itself one of the window's children being drawn
    }
    // Whatever changed beneath reaches here as the region it covers; the picture shows all of it.
    const QImage now = drawGame();
    const QRect target = pictureInWidget().toAlignedRect();
    if (now != shown_) {
        shown_ = now;
        if (!(QRegion(target) - event->region()).isEmpty()) {
            update(target);
        }
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    painter.drawImage(pictureInWidget().topLeft(), shown_);
}

void FullScreenStage::mousePressEvent(QMouseEvent* event) {
    forward(event);
}

void FullScreenStage::mouseReleaseEvent(QMouseEvent* event) {
    forward(event);
}

// HELPON and HELPOFF keep working: the click goes to the control under its place in the game.
void FullScreenStage::forward(QMouseEvent* event) {
    QPointer<QWidget> target = pressed_;
    const QPointF game = (event->position() * devicePixelRatioF() - QPointF(topLeft_)) / zoom_;
    if (event->type() == QEvent::MouseButtonPress) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        target = mainWindow_->childAt(game.toPoint());
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        pressed_ = target;
    } else {
        pressed_ = nullptr;
    }
    if (target == nullptr) {
        return;
    }
    QMouseEvent copy(event->type(), target->mapFrom(mainWindow_, game), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &copy);
}

FullScreen::FullScreen(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow), stage_(new FullScreenStage(mainWindow)) {
    mainWindow->installEventFilter(this);
    for (QWidget* control : mainWindow->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        control->installEventFilter(this);
    }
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
    // A window of fixed size may be refused a new one.
    mainWindow_->setMinimumSize(0, 0);
    mainWindow_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    state_ = State::entering;
    mainWindow_->setWindowState(mainWindow_->windowState() | Qt::WindowFullScreen);
    answerLimit_.start();
}

void FullScreen::leave() {
    if (state_ == State::windowed || state_ == State::leaving) {
        return;
    }
    answerLimit_.stop();
    state_ = State::leaving;
    backToWindow();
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
    stage_->hide();
    mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowFullScreen);
    mainWindow_->setFixedSize(windowSize_);
}

bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mainWindow_) {
        // A control raised over the stage (the pause's black) would show at its own small place,
        // and hide the picture's change beneath it.
        if (event->type() == QEvent::ZOrderChange && watched != stage_ && stage_->isVisible()) {
            stage_->raise();
            stage_->update();
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                control->installEventFilter(this);
            }
            break;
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

// Follows the window manager: the stage shows once the window covers the screen, and the window
// goes back to its place once it has its size again.
void FullScreen::settle() {
    const QScreen* screen = mainWindow_->screen();
    if (screen == nullptr) {
        return;
    }
    const bool covers = mainWindow_->geometry() == screen->geometry();
    if (state_ == State::entering && covers) {
        state_ = State::active;
        answerLimit_.stop();
        const qreal ratio = mainWindow_->devicePixelRatioF();
        // The card keeps the window's zoom and frame, read while the window still had one.
        int cardWidth = qRound(kCardWidth * ratio);
        if (const std::optional<NativeFrame> frame = nativeFrame(*mainWindow_);
            frame && frame->frame != frame->client) {
            cardWidth += frame->frame.width() - frame->client.width();
        }
        const QSize device = devicePixels(screen->geometry().size(), ratio);
        const ScreenSize size{device.width(), device.height()};
        const int zoom = fullScreenZoom(size, cardWidth);
        stage_->place(zoom,
                      QPoint(fullScreenLeft(size, zoom, cardWidth), (size.height - zoom * kGameHeight) / 2));
        stage_->setGeometry(mainWindow_->rect());
        stage_->show();
        stage_->raise();
    } else if (state_ == State::active && !covers && !(mainWindow_->windowState() & Qt::WindowFullScreen)) {
        // The window manager gave the window back by itself.
        state_ = State::leaving;
        backToWindow();
    } else if (state_ == State::active) {
        stage_->setGeometry(mainWindow_->rect());
    } else if (state_ == State::leaving && mainWindow_->size() == windowSize_) {
        state_ = State::windowed;
        // The window manager usually puts it back itself; move() places the frame.
        if (const QPoint off = windowPlace_ - mainWindow_->geometry().topLeft(); !off.isNull()) {
            mainWindow_->move(mainWindow_->pos() + off);
        }
    }
}

std::optional<QPoint> FullScreen::helpDock(const QWidget& mainWindow, QSize cardFrame) {
    const auto* stage =
        mainWindow.findChild<FullScreenStage*>(QLatin1String(kStageName), Qt::FindDirectChildrenOnly);
    if (stage == nullptr || !stage->isVisible() || mainWindow.screen() == nullptr) {
        return std::nullopt;
    }
    const qreal ratio = stage->devicePixelRatioF();
    const QRect picture = stage->pictureRect();
    const QRect screen = mainWindow.screen()->geometry();
    QPoint dock =
        stage->mapToGlobal(QPoint(static_cast<int>(std::ceil((picture.x() + picture.width()) / ratio)),
                                  static_cast<int>(picture.y() / ratio)));
    dock.setX(std::min(dock.x(), screen.x() + screen.width() - cardFrame.width()));
    dock.setY(std::max(screen.y(), std::min(dock.y(), screen.y() + screen.height() - cardFrame.height())));
    return dock;
}

}  // namespace briquo
