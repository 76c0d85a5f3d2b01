// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace briquo {

// Some window managers give every window a minimise button whatever it asks for. The help card
// and the name dialog come back at once unless the main window went down with them: a minimised
// dialog would leave the game waiting behind a disabled main window, with nothing to click.
// Watched on the native window, whose signal reaches a disabled widget too. Call it once the
// window exists.
inline void keepUnminimised(QWidget* window, QWidget* mainWindow) {
    const auto minimisedAlone = [window, main = QPointer<QWidget>(mainWindow)] {
        return window->isMinimized() && (main == nullptr || !main->isMinimized());
    };
    QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, window, [window, minimisedAlone] {
        // Restored once the window manager has finished minimising it.
        QTimer::singleShot(0, window, [window, minimisedAlone] {
            if (minimisedAlone()) {
                window->showNormal();
            }
        });
    });
}

}  // namespace briquo
