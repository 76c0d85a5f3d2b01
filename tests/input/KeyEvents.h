// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace briquo::test {

// X11 scan codes of the keys that come in pairs.
inline constexpr quint32 kScanLeftCtrl = 37;
inline constexpr quint32 kScanRightCtrl = 105;
inline constexpr quint32 kScanReturn = 36;
inline constexpr quint32 kScanKeypadEnter = 104;

// A key event as the window system hands it to a shown window: through the application to the
// window, on to its focus widget and up through the widget's parents.
inline void sendKey(QWidget& window, QEvent::Type type, int qtKey, quint32 scanCode, bool autoRepeat = false,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, qtKey, modifiers, scanCode, 0, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}
inline void pressKey(QWidget& window, int qtKey, quint32 scanCode, bool autoRepeat = false,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendKey(window, QEvent::KeyPress, qtKey, scanCode, autoRepeat, modifiers);
}
inline void releaseKey(QWidget& window, int qtKey, quint32 scanCode, bool autoRepeat = false,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendKey(window, QEvent::KeyRelease, qtKey, scanCode, autoRepeat, modifiers);
}

}  // namespace briquo::test
