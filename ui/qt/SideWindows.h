// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPixmap>
#include <QPointer>
#include <cstdint>

#include "ui/qt/HelpWindow.h"
#include "ui/qt/RankingDialog.h"

class QWidget;

namespace briquo {

// The two windows the main window opens beside itself: the help card (at most one) and the name
// dialog (built anew for every entry). The main window's HELPON, HELPOFF, name prompt and closing
// come here.
class SideWindows {
  public:
    SideWindows(QWidget* mainWindow, QPixmap orb, QPixmap sword);
    ~SideWindows();
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    // Where the card goes: beside the main window, or inside it where the display grants no
    // window places.
    void setCardPlace(HelpWindow::Place place) { cardPlace_ = place; }
    HelpWindow::Place cardPlace() const { return cardPlace_; }

    // HELPON: shows the card; when it is open already, nothing changes.
    void hel_Click();
    // HELPOFF: closes the card; nothing happens when none is open.
    void heloff_Click();

    // Opens a new dialog for rankSlot, with an empty box.
    void openNamePrompt(std::int16_t rankSlot, RankingDialog::Confirm confirm);

    // Brings an open dialog to the front and gives it the keys: the main window's close box was
    // pressed, and the dialog is what holds the game.
    void showNamePrompt();

    // The main window is closing: the card goes, and the dialog goes with no entry made.
    void closeAll();

    HelpWindow* help() const { return help_; }
    RankingDialog* dialog() const { return dialog_; }

  private:
    QWidget* mainWindow_;
    QPixmap orb_;
    QPixmap sword_;
    HelpWindow::Place cardPlace_ = HelpWindow::Place::beside;
    QPointer<HelpWindow> help_;
    QPointer<RankingDialog> dialog_;
};

}  // namespace briquo
