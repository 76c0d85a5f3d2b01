// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/qt/KeyTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace briquo {

KeyTracker::KeyTracker(QWidget* mainWindow, QObject* parent) : QObject(parent), mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
}

KeyTracker::~KeyTracker() {
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void KeyTracker::forgetAll() {
    held_ = {};
}

void KeyTracker::setKeyMap(const KeyMap& keyMap) {
    keyMap_ = keyMap;
    forgetAll();
}

void KeyTracker::press(Key key, quint32 scanCode) {
    Held& held = held_[static_cast<int>(key)];
    const auto end = held.scanCodes.begin() + held.count;
    // One event is seen once for each widget it travels through: only the first counts.
    if (std::find(held.scanCodes.begin(), end, scanCode) == end &&
        held.count < static_cast<int>(held.scanCodes.size())) {
        held.scanCodes[held.count++] = scanCode;
    }
}

void KeyTracker::release(Key key, quint32 scanCode) {
    Held& held = held_[static_cast<int>(key)];
    const auto end = held.scanCodes.begin() + held.count;
    const auto it = std::find(held.scanCodes.begin(), end, scanCode);
    // Seen again on its way through the parents, the release finds its key already gone.
    if (it != end) {
        *it = held.scanCodes[--held.count];
    }
}

bool KeyTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* keyEvent = static_cast<const QKeyEvent*>(event);
            const std::optional<Key> key = keyMap_.keyFor(keyEvent->key());
            if (key && !keyEvent->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress) {
                    // The keys of an open menu or dialog are its own: its arrows and Enter choose
                    // there, and a key set in the Controls dialog is not a move on the title.
                    if (QApplication::activePopupWidget() == nullptr &&
                        QApplication::activeModalWidget() == nullptr) {
                        press(*key, keyEvent->nativeScanCode());
                    }
                } else {
                    release(*key, keyEvent->nativeScanCode());
                }
            }
            break;
        }
        case QEvent::WindowDeactivate:  // the widget's view of losing the focus
            if (watched == mainWindow_) {
                forgetAll();
            }
            break;
        case QEvent::FocusOut:  // the window's own view of it
            if (mainWindow_ != nullptr && watched == mainWindow_->windowHandle()) {
                forgetAll();
            }
            break;
        case QEvent::EnabledChange:
            if (watched == mainWindow_ && !mainWindow_->isEnabled()) {
                forgetAll();
            }
            break;
        default:
            break;
    }
    return false;  // the game only looks; every event goes on to its receiver
}

}  // namespace briquo
