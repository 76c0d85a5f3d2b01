// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/RankingDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "rules/NumberText.h"
#include "ui/qt/CentreOnScreen.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/KeepUnminimised.h"
#include "ui/qt/SessionLog.h"

namespace briquo {

RankingDialog::RankingDialog(QWidget* mainWindow, std::int16_t rankSlot, Confirm confirm)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainWindow_(mainWindow),
      confirm_(std::move(confirm)),
      caption_(makeLabel(this, "Label1", QStringLiteral("YOUR NAME?"), {24, 8, 113, 17},
                         fonts::pGothic(16, true, true), Qt::AlignLeft | Qt::AlignTop)),
      nameBox_(new QLineEdit(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    // No parent widget: a disabled main window would disable its children too. The window
    // manager still learns whose dialog it is once both windows exist (showEvent).
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowTitle(
        QString::fromStdString(signedText(static_cast<std::int16_t>(rankSlot + 1)) + "th RANK IN !!"));

    fillBlack(*this);

    // No length limit while typing: the cut to six characters comes with OK, where it shows.
    nameBox_->setMaxLength(32767);
    nameBox_->setFont(fonts::pGothic(21, true, true));
    nameBox_->setGeometry(8, 32, 137, 25);

    // Not the default button: Enter in the box does not press it, Space on it does.
    okButton_->setAutoDefault(false);
    okButton_->setDefault(false);
    okButton_->setFont(fonts::pGothic(16, true, true));
    okButton_->setGeometry(24, 64, 105, 20);
    connect(okButton_, &QPushButton::clicked, this, &RankingDialog::Command1_Click);

    setTabOrder(nameBox_, okButton_);
    nameBox_->setFocus();

    centreOnScreen(this);
}

void RankingDialog::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QWidget::showEvent(event);
}

void RankingDialog::Form_Load() {
    keepUnminimised(this, mainWindow_);
    if (mainWindow_ == nullptr) {
        return;
    }
    if (QWindow* own = windowHandle(); own != nullptr && mainWindow_->windowHandle() != nullptr) {
        own->setTransientParent(mainWindow_->windowHandle());
    }
    mainWindow_->setEnabled(false);
}

void RankingDialog::Command1_Click() {
    enterName();
    close();
}

void RankingDialog::closeWithoutEntry() {
    done_ = true;
    close();
}

void RankingDialog::closeEvent(QCloseEvent* event) {
    // A close that did not come through OK is taken as OK, so the game never waits behind a
    // disabled window with every phase off.
    if (!done_) {
        qCDebug(sessionLog) << "close request received by the name dialog, taken as its OK";
    }
    enterName();
    QWidget::closeEvent(event);
}

void RankingDialog::enterName() {
    if (done_) {
        return;
    }
    done_ = true;
    const std::string stored = confirm_(nameBox_->text().toStdString());
    nameBox_->setText(QString::fromStdString(stored));
    if (mainWindow_ != nullptr) {
        mainWindow_->setEnabled(true);
    }
}

}  // namespace briquo
