// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace briquo {

// The small window that asks for the player's name when a finished game enters the top five.
// While it is open the main window is disabled and every phase is off, so the only way on is to
// enter the name: OK, or any close the desktop offers (Alt+F4, the window manager), which counts as
// OK with the text the box holds. Only the main window's own closing makes no entry.
class RankingDialog : public QWidget {
    Q_OBJECT

  public:
    // Stores the typed text as the name of the new entry, starts the title and returns the name
    // as stored ("?" for an empty box, else its first six characters).
    using Confirm = std::function<std::string(const std::string& typedUtf8)>;

    static constexpr int kClientWidth = 155;
    static constexpr int kClientHeight = 88;

    RankingDialog(QWidget* mainWindow, std::int16_t rankSlot, Confirm confirm);

    // For the main window's closing: the dialog goes without an entry.
    void closeWithoutEntry();

    QLabel* caption() const { return caption_; }
    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Command1_Click();
    void enterName();

    QPointer<QWidget> mainWindow_;
    Confirm confirm_;
    QLabel* caption_;
    QLineEdit* nameBox_;
    QPushButton* okButton_;
    bool loaded_ = false;
    bool done_ = false;  // the entry is made, or the main window closed it without one
};

}  // namespace briquo
