// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "input/InputDevices.h"

namespace briquo {

// The game's eight inputs, as a player sees them: the four directions and the four buttons. Each
// is held by one or two of the twelve keys the poller reads (button 1 by Z and by Space).
enum class GameInput { left, right, up, down, button1, button2, button3, button4 };
inline constexpr int kGameInputCount = 8;

struct GameInputKeys {
    GameInput input;
    const char* name;  // in the options file: "key.left"
    std::array<Key, 2> keys;
    int keyCount;  // 1 or 2
    std::span<const Key> held() const { return {keys.data(), static_cast<std::size_t>(keyCount)}; }
};

// The inputs in the order the Controls dialog and the options file list them.
const std::array<GameInputKeys, kGameInputCount>& gameInputs();
const GameInputKeys& gameInput(GameInput input);

// Which keyboard key stands for each of the twelve keys the poller reads: the player's choice, the
// game's own keys unless they chose others. A key of the keyboard stands for one of them at most;
// one may have none. Enter and keypad Enter are one key, and Ctrl is either Ctrl key, as Qt has
// it. Qt key codes, 0 for none.
class KeyMap {
  public:
    // Z, Space, X, Enter, C, Ctrl, V, Esc and the arrows.
    static KeyMap defaults();

    int qtKey(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
    // The poller's key that qtKey holds down, if any.
    std::optional<Key> keyFor(int qtKey) const;
    // Gives key the keyboard key qtKey (0 for none); the key it stood for before, if any, has
    // none now and is returned.
    std::optional<Key> assign(Key key, int qtKey);

    bool operator==(const KeyMap&) const = default;

  private:
    std::array<int, kKeyCount> keys_{};
};

// One keyboard key as a game key: keypad Enter is Enter.
int gameKeyCode(int qtKey);

// The name a key is kept under in the options file ("Z", "Space", "Return", "Control", "Left"),
// which keyFromName reads back; none for a key with no such name.
std::optional<QString> keyName(int qtKey);
std::optional<int> keyFromName(const QString& name);
// The name a player reads: as the keyboard labels it ("Enter", "Ctrl", "Esc"); "—" for none.
QString shownKeyName(int qtKey);

// The keys the game's commands hold (P and Pause pause, F1 the help card, F11 full screen, the
// Menu key the menu): none of them can be a game key.
bool isCommandKey(int qtKey);

}  // namespace briquo
