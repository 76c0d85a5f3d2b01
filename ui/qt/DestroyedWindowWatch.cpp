// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/DestroyedWindowWatch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdint>

namespace briquo {

DestroyedWindowWatch::DestroyedWindowWatch(std::function<void(QWidget*)> onDestroyed)
    : onDestroyed_(std::move(onDestroyed)) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installNativeEventFilter(this);
    }
}

DestroyedWindowWatch::~DestroyedWindowWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeNativeEventFilter(this);
    }
}

bool DestroyedWindowWatch::isLost(unsigned int windowId) const {
    return std::find(lost_.begin(), lost_.end(), windowId) != lost_.end();
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = static_cast<std::uint8_t>(event->response_type & ~0x80);
    if (type == 0) {
        // Qt goes on unmapping and destroying the window it thinks it has; the server answers
        // BadWindow or BadDrawable, which says nothing new.
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        return isLost(error->resource_id) &&
               (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE);
    }
    if (type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // Our own windows' structure events name the window itself; a child's destruction (Qt
    // destroying a native child) comes with its parent as the event window.
    if (destroyed->event != destroyed->window || isLost(destroyed->window)) {
        return false;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() == destroyed->window) {
            lost_.push_back(destroyed->window);
            // Not from inside Qt's own dispatch of the event.
            QTimer::singleShot(0, widget, [this, widget] { onDestroyed_(widget); });
            break;
        }
    }
    return false;
}

}  // namespace briquo
