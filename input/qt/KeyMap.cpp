// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/qt/KeyMap.h"

#include <QKeySequence>
#include <algorithm>

namespace briquo {

namespace {

constexpr std::array<GameInputKeys, kGameInputCount> kGameInputs{{
    {GameInput::left, "key.left", {Key::Left, Key::Left}},
    {GameInput::right, "key.right", {Key::Right, Key::Right}},
    {GameInput::up, "key.up", {Key::Up, Key::Up}},
    {GameInput::down, "key.down", {Key::Down, Key::Down}},
    {GameInput::button1, "key.button1", {Key::Z, Key::Space}},
    {GameInput::button2, "key.button2", {Key::X, Key::Enter}},
    {GameInput::button3, "key.button3", {Key::C, Key::Ctrl}},
    {GameInput::button4, "key.button4", {Key::V, Key::Esc}},
}};

}  // namespace

const std::array<GameInputKeys, kGameInputCount>& gameInputs() {
    return kGameInputs;
}

const GameInputKeys& gameInput(GameInput input) {
    return kGameInputs[static_cast<std::size_t>(input)];
}

KeyMap KeyMap::defaults() {
    KeyMap map;
    const std::pair<GameInput, std::array<int, kKeysPerInput>> keys[] = {
        {GameInput::left, {Qt::Key_Left, 0}},
        {GameInput::right, {Qt::Key_Right, 0}},
        {GameInput::up, {Qt::Key_Up, 0}},
        {GameInput::down, {Qt::Key_Down, 0}},
        {GameInput::button1, {Qt::Key_Z, Qt::Key_Space}},
        {GameInput::button2, {Qt::Key_X, Qt::Key_Return}},
        {GameInput::button3, {Qt::Key_C, Qt::Key_Control}},
        {GameInput::button4, {Qt::Key_V, Qt::Key_Escape}},
    };
    for (const auto& [input, qtKeys] : keys) {
        for (int which = 0; which < kKeysPerInput; ++which) {
            map.keys_[place({input, which})] = qtKeys[static_cast<std::size_t>(which)];
        }
    }
    return map;
}

std::optional<KeySlot> KeyMap::slotOf(int code) const {
    if (code == 0) {
        return std::nullopt;
    }
    const auto it = std::find(keys_.begin(), keys_.end(), code);
    if (it == keys_.end()) {
        return std::nullopt;
    }
    const auto at = static_cast<int>(it - keys_.begin());
    return KeySlot{static_cast<GameInput>(at / kKeysPerInput), at % kKeysPerInput};
}

std::optional<Key> KeyMap::keyFor(int qtKey) const {
    const std::optional<KeySlot> slot = slotOf(gameKeyCode(qtKey));
    if (!slot) {
        return std::nullopt;
    }
    return gameInput(slot->input).keys[static_cast<std::size_t>(slot->which)];
}

std::optional<KeySlot> KeyMap::assign(KeySlot slot, int qtKey) {
    const int code = gameKeyCode(qtKey);
    std::optional<KeySlot> before = slotOf(code);
    if (before) {
        keys_[place(*before)] = 0;
    }
    keys_[place(slot)] = code;
    if (before == slot) {
        before.reset();
    }
    return before;
}

int gameKeyCode(int qtKey) {
    return qtKey == Qt::Key_Enter ? Qt::Key_Return : qtKey;
}

std::optional<QString> keyName(int qtKey) {
    if (qtKey == 0 || qtKey == Qt::Key_unknown) {
        return std::nullopt;
    }
    const QString name = QKeySequence(qtKey).toString(QKeySequence::PortableText);
    if (name.isEmpty() || keyFromName(name) != qtKey) {
        return std::nullopt;
    }
    return name;
}

std::optional<int> keyFromName(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // One key alone: "Ctrl+Q" is a command, "A, B" two presses.
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier ||
        sequence[0].key() == Qt::Key_unknown) {
        return std::nullopt;
    }
    return sequence[0].key();
}

QString shownKeyName(int qtKey) {
    switch (qtKey) {
        case 0:
            return QStringLiteral("—");
        case Qt::Key_Return:
            return QStringLiteral("Enter");
        case Qt::Key_Control:
            return QStringLiteral("Ctrl");
        default:
            return QKeySequence(qtKey).toString(QKeySequence::NativeText);
    }
}

bool isCommandKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_P:
        case Qt::Key_Pause:
        case Qt::Key_F1:
        case Qt::Key_F11:
        case Qt::Key_Menu:
            return true;
        default:
            return false;
    }
}

}  // namespace briquo
