// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

#include "input/InputDevices.h"
#include "input/qt/KeyMap.h"

namespace briquo {

// The down state of the twelve keys as the program last saw them, kept from the key press and
// release events of the whole application, each key read through the player's key map. Auto-repeat changes
// nothing (X11 sends release and press pairs while a key is held). Enter and keypad Enter are one key, and so
// are the two Ctrl keys: the key stays down while either is held. When the main window loses the focus or is
// disabled every key is forgotten, so that none stays stuck down while its release goes to
// another window. While a menu or a modal dialog is open its keys are its own: a press then
// counts for nothing, and a release still lets go of a key held before.
class KeyTracker : public QObject {
    Q_OBJECT

  public:
    // Installs itself on the application; mainWindow, if given, is watched at once.
    explicit KeyTracker(QWidget* mainWindow = nullptr, QObject* parent = nullptr);
    ~KeyTracker() override;

    bool isKeyDown(Key key) const { return held_[static_cast<int>(key)].count > 0; }
    void forgetAll();
    // The keyboard keys that hold the twelve keys from now on; every key is forgotten.
    void setKeyMap(const KeyMap& keyMap);
    const KeyMap& keyMap() const { return keyMap_; }
    // The window whose losing the focus, or being disabled, forgets every key.
    void watch(QWidget* mainWindow) { mainWindow_ = mainWindow; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The physical keys, by native scan code, that hold one game key down: room for both Enter
    // keys, both Ctrl keys or a direction's two keys, and then some.
    struct Held {
        std::array<quint32, 4> scanCodes{};
        int count = 0;
    };

    void press(Key key, quint32 scanCode);
    void release(Key key, quint32 scanCode);

    QPointer<QWidget> mainWindow_;
    KeyMap keyMap_ = KeyMap::defaults();
    std::array<Held, kKeyCount> held_{};
};

}  // namespace briquo
