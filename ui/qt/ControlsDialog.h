// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "input/qt/KeyMap.h"

class QLabel;
class QPushButton;

namespace briquo {

// "Controls…": the game's eight inputs, what each does in the game and the keys that hold it. A
// click on a key and then a press sets the new key; a key taken from another input leaves that
// one without it, and the note below says so. The game's commands keep their keys (P, Pause, F1,
// F11, the Menu key, Ctrl+Q). Defaults gives back the game's own keys. Nothing changes for the
// game until OK: keys() is then what the player chose.
class ControlsDialog : public QDialog {
    Q_OBJECT

  public:
    ControlsDialog(const KeyMap& keys, QWidget* parent);
    ~ControlsDialog() override;

    const KeyMap& keys() const { return keys_; }

    // The button of an input's first or second key ("key.button1.1"), and the note.
    QPushButton* keyButton(GameInput input, int which) const;
    QLabel* note() const { return note_; }

  protected:
    // While a key is being set, every key goes to it, Esc and Tab too, and no shortcut fires.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void listen(GameInput input, int which);
    void stopListening();
    void take(int qtKey);
    void showKeys();
    void giveDefaults();
    QString inputName(GameInput input) const;

    KeyMap keys_;
    std::array<std::array<QPushButton*, kKeysPerInput>, kGameInputCount> buttons_{};
    QLabel* note_;
    std::optional<KeySlot> listening_;
    int pendingModifier_ = 0;  // a modifier key pressed alone: it is the key if released alone
};

}  // namespace briquo
