// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/qt/KeyMap.h"

#include <QKeySequence>
#include <algorithm>

namespace briquo {

namespace {

constexpr std::array<GameInputKeys, kGameInputCount> kGameInputs{{
    {GameInput::left, "key.left", {Key::Left, Key::Left}, 1},
    {GameInput::right, "key.right", {Key::Right, Key::Right}, 1},
    {GameInput::up, "key.up", {Key::Up, Key::Up}, 1},
    {GameInput::down, "key.down", {Key::Down, Key::Down}, 1},
    {GameInput::button1, "key.button1", {Key::Z, Key::Space}, 2},
    {GameInput::button2, "key.button2", {Key::X, Key::Enter}, 2},
    {GameInput::button3, "key.button3", {Key::C, Key::Ctrl}, 2},
    {GameInput::button4, "key.button4", {Key::V, Key::Esc}, 2},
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
    const std::pair<Key, int> keys[] = {
        {Key::Z, Qt::Key_Z},          {Key::Space, Qt::Key_Space}, {Key::X, Qt::Key_X},
        {Key::Enter, Qt::Key_Return}, {Key::C, Qt::Key_C},         {Key::Ctrl, Qt::Key_Control},
        {Key::V, Qt::Key_V},          {Key::Esc, Qt::Key_Escape},  {Key::Left, Qt::Key_Left},
        {Key::Up, Qt::Key_Up},        {Key::Right, Qt::Key_Right}, {Key::Down, Qt::Key_Down},
    };
    for (const auto& [key, qtKey] : keys) {
        map.keys_[static_cast<std::size_t>(key)] = qtKey;
    }
    return map;
}

std::optional<Key> KeyMap::keyFor(int qtKey) const {
    const int code = gameKeyCode(qtKey);
    if (code == 0) {
        return std::nullopt;
    }
    const auto it = std::find(keys_.begin(), keys_.end(), code);
    if (it == keys_.end()) {
        return std::nullopt;
    }
    return static_cast<Key>(it - keys_.begin());
}

std::optional<Key> KeyMap::assign(Key key, int qtKey) {
    const int code = gameKeyCode(qtKey);
    std::optional<Key> before = keyFor(code);
    if (before) {
        keys_[static_cast<std::size_t>(*before)] = 0;
    }
    keys_[static_cast<std::size_t>(key)] = code;
    if (before == key) {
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
