// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/WindowZoom.h"

#include <QScreen>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "ui/qt/FullScreen.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/SideWindows.h"
#include "ui/qt/WindowPlaces.h"
#include "ui/qt/ZoomFit.h"
#include "ui/qt/Zoomable.h"

namespace briquo {

WindowZoom::WindowZoom(QWidget& window, FullScreen& fullScreen, const SideWindows& sideWindows)
    : window_(window), fullScreen_(fullScreen), sideWindows_(sideWindows) {}

void WindowZoom::layOut() {
    const qreal ratio = window_.devicePixelRatioF();
    // A card inside the window is part of its picture, at Qt's scale as it is beside a window.
    const std::optional<int> cardRoom =
        roomForCard_ ? std::optional(qRound(HelpWindow::kClientWidth * ratio)) : fullScreen_.cardRoom();
    const PictureZoom zoom = pictureZoomFor(window_.size(), ratio, cardRoom);
    if (zoom != zoom_) {
        zoom_ = zoom;
        Zoomable::zoomChildren(window_, zoom_);
    }
    if (helpCardInside()) {
        sideWindows_.help()->move(helpCardPlace());
    }
}

int WindowZoom::smallestZoom() const {
    return std::max(1, qCeil(window_.devicePixelRatioF() - 1e-6));
}

std::vector<int> WindowZoom::zoomsThatFit() const {
    std::vector<int> zooms{smallestZoom()};
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return zooms;
    }
    const qreal ratio = window_.devicePixelRatioF();
    const QSize free = screen->availableGeometry().size() * ratio;
    // The window manager frames the card as it frames the window; in a full screen, as it did.
    const int frameWidth = qRound((window_.frameGeometry().width() - window_.width()) * ratio);
    const int frameHeight = qRound((window_.frameGeometry().height() - window_.height()) * ratio);
    const int card = qRound(HelpWindow::kClientWidth * ratio) + (windowPlacesGranted() ? frameWidth : 0);
    for (int zoom = zooms.back() + 1; zoom * kGameWidth + frameWidth + card <= free.width() &&
                                      zoom * kGameHeight + frameHeight <= free.height();
         ++zoom) {
        zooms.push_back(zoom);
    }
    return zooms;
}

void WindowZoom::zoomTo(int zoom) {
    const qreal ratio = window_.devicePixelRatioF();
    const QSize size = windowSizeFor(std::max(zoom, smallestZoom()), ratio,
                                     roomForCard_ ? qRound(HelpWindow::kClientWidth * ratio) : 0);
    if (!fullScreen_.windowed()) {
        fullScreen_.setWindowSize(size);
        return;
    }
    if (window_.isMaximized()) {
        window_.showNormal();
    }
    window_.resize(size);
    // Grown past the screen's edge, the frame comes back onto it.
    if (const QScreen* screen = window_.screen()) {
        const QRect free = screen->availableGeometry();
        const QRect outer(window_.frameGeometry().topLeft(),
                          size + (window_.frameGeometry().size() - window_.size()));
        const QPoint inside(
            std::max(free.x(), std::min(outer.x(), free.x() + free.width() - outer.width())),
            std::max(free.y(), std::min(outer.y(), free.y() + free.height() - outer.height())));
        if (inside != outer.topLeft()) {
            window_.move(inside);
        }
    }
}

std::optional<QPoint> WindowZoom::helpDock(QSize cardFrame) const {
    const QScreen* screen = window_.screen();
    if (screen == nullptr || !window_.isVisible()) {
        return std::nullopt;
    }
    const qreal ratio = window_.devicePixelRatioF();
    const QRect picture = zoom_.pictureRect();
    const int right = picture.x() + picture.width();
    // A full screen keeps room for the card; a window made larger may have it too.
    if (!fullScreen_.active() &&
        qRound(window_.width() * ratio) - right < qRound(cardFrame.width() * ratio)) {
        return std::nullopt;
    }
    const QRect area = screen->geometry();
    QPoint dock =
        window_.mapToGlobal(QPoint(qCeil(right / ratio - 1e-6), qFloor(picture.y() / ratio + 1e-6)));
    dock.setX(std::min(dock.x(), area.x() + area.width() - cardFrame.width()));
    dock.setY(std::max(area.y(), std::min(dock.y(), area.y() + area.height() - cardFrame.height())));
    return dock;
}

bool WindowZoom::helpCardInside() const {
    return sideWindows_.help() != nullptr && !sideWindows_.help()->isWindow();
}

// A card inside the window widens it by the card, unless the window's size is the screen's to
// say (full screen, maximised): then the picture moves over to make room.
void WindowZoom::makeRoomForHelpCard() {
    const bool inside = helpCardInside();
    if (inside == roomForCard_) {
        return;
    }
    roomForCard_ = inside;
    const int card = inside ? HelpWindow::kClientWidth : -HelpWindow::kClientWidth;
    const QSize widened(window_.width() + card, window_.height());
    window_.setMinimumSize(kGameWidth + (inside ? HelpWindow::kClientWidth : 0), kGameHeight);
    if (fullScreen_.windowed() && !window_.isMaximized()) {
        window_.resize(widened);
    }
    layOut();
}

QPoint WindowZoom::helpCardPlace() const {
    const QRect picture = zoom_.pictureRect();
    const qreal ratio = window_.devicePixelRatioF();
    // Where the card's room falls short it covers the picture's right rather than leave the window.
    const int left = std::min(qCeil((picture.x() + picture.width()) / ratio - 1e-6),
                              std::max(0, window_.width() - HelpWindow::kClientWidth));
    return {left, qFloor(picture.y() / ratio + 1e-6)};
}

}  // namespace briquo
