// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/SideWindows.h"

#include <utility>

namespace briquo {

SideWindows::SideWindows(QWidget* mainWindow, QPixmap orb, QPixmap sword)
    : mainWindow_(mainWindow), orb_(std::move(orb)), sword_(std::move(sword)) {}

SideWindows::~SideWindows() {
    closeAll();
}

void SideWindows::hel_Click() {
    if (help_ != nullptr && help_->isVisible()) {
        return;
    }
    help_ = new HelpWindow(mainWindow_, orb_, sword_, cardPlace_);
    help_->show();
}

void SideWindows::heloff_Click() {
    // A closed window goes at the next turn of the event loop; forget it now so that a HELPON
    // right after opens a new one.
    if (help_ != nullptr) {
        help_->closeFromMainWindow();
        help_ = nullptr;
    }
}

void SideWindows::openNamePrompt(std::int16_t rankSlot, RankingDialog::Confirm confirm) {
    if (dialog_ != nullptr) {
        dialog_->closeWithoutEntry();
    }
    dialog_ = new RankingDialog(mainWindow_, rankSlot, std::move(confirm));
    dialog_->show();
}

void SideWindows::showNamePrompt() {
    if (dialog_ != nullptr) {
        dialog_->raise();
        dialog_->activateWindow();
    }
}

void SideWindows::closeAll() {
    heloff_Click();
    if (dialog_ != nullptr) {
        dialog_->closeWithoutEntry();
        dialog_ = nullptr;
    }
}

}  // namespace briquo
