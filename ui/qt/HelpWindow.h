// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace briquo {

// The help card beside the main window: the orb and the sword, the keys, in Japanese unless
// loadHelpLanguage installed another language. It takes no input at all, and every 33 ms it puts
// itself back against the main window's right edge, so it follows when the player drags the main
// window.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 174;
    static constexpr int kClientHeight = 447;  // the main window's client height
    static constexpr int kDockPeriodMs = 33;

    // Where the card stands: a window of its own beside the main window, or, where the display
    // grants no window places, inside the main window, at the right of its picture.
    enum class Place { beside, inside };

    // orb and sword are the main window's tile pictures; they are shown stretched to 32 × 32.
    HelpWindow(QWidget* mainWindow, const QPixmap& orb, const QPixmap& sword, Place place = Place::beside);

    // Its only way to close: the main window asks (HELPOFF, or its own closing).
    void closeFromMainWindow();

    // Left against the main window's outer right edge, tops level. Never kept on the screen: with
    // the main window near the right edge the card goes partly or wholly off it. A card inside the
    // main window goes where the main window keeps room for it.
    void hlp_Timer();

    // The docking timer, "hlp" by its object name.
    const QTimer& dockTimer() const { return dockTimer_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    static QString spaceKeyText();

    QPointer<QWidget> mainWindow_;
    QTimer dockTimer_{this};  // from the first show until the card closes
    bool loaded_ = false;
    bool closing_ = false;  // asked by the main window; any other close is refused
};

}  // namespace briquo
