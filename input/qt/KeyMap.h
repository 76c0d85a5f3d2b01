// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "input/InputDevices.h"

namespace briquo {

// The game's eight inputs, as a player sees them: the four directions and the four buttons. Each
// has two slots for the keyboard keys that hold it, and each slot holds down one of the twelve
// keys the poller reads: button 1's hold Z and Space, and both of a direction's hold its arrow
// key, as both Enter keys hold Enter.
enum class GameInput { left, right, up, down, button1, button2, button3, button4 };
inline constexpr int kGameInputCount = 8;
inline constexpr int kKeysPerInput = 2;

struct GameInputKeys {
    GameInput input;
    const char* name;                     // in the options file: "key.left"
    std::array<Key, kKeysPerInput> keys;  // the poller's key each slot holds down
};

// The inputs in the order the Controls dialog and the options file list them.
const std::array<GameInputKeys, kGameInputCount>& gameInputs();
const GameInputKeys& gameInput(GameInput input);

// One of an input's two keys: its first (0) or its second (1).
struct KeySlot {
    GameInput input;
    int which;

    bool operator==(const KeySlot&) const = default;
};

// Which keyboard key each input's slots hold: the player's choice, the game's own keys unless
// they chose others. A key of the keyboard stands in one slot at most; a slot may have none.
// Enter and keypad Enter are one key, and Ctrl is either Ctrl key, as Qt has it. Qt key codes, 0
// for none.
class KeyMap {
  public:
    // Z and Space, X and Enter, C and Ctrl, V and Esc, and each arrow alone.
    static KeyMap defaults();

    int qtKey(KeySlot slot) const { return keys_[place(slot)]; }
    // The poller's key that qtKey holds down, if any.
    std::optional<Key> keyFor(int qtKey) const;
    // Gives slot the keyboard key qtKey (0 for none); another slot that held it before has none
    // now and is returned.
    std::optional<KeySlot> assign(KeySlot slot, int qtKey);

    bool operator==(const KeyMap&) const = default;

  private:
    static std::size_t place(KeySlot slot) {
        return static_cast<std::size_t>(slot.input) * kKeysPerInput + static_cast<std::size_t>(slot.which);
    }
    std::optional<KeySlot> slotOf(int code) const;

    std::array<int, kGameInputCount * kKeysPerInput> keys_{};  // by place()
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
