// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The player's keys: a keyboard key stands for one game key at most, Enter is either Enter key,
// the names the options file keeps read back, and the game's commands keep their keys.

#include "input/qt/KeyMap.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "input/qt/KeyTracker.h"
#include "tests/input/KeyEvents.h"

namespace briquo {
namespace {

using namespace test;

TEST(KeyMap, TheDefaultsAreTheGamesOwnKeysWithEitherEnter) {
    const KeyMap map = KeyMap::defaults();
    EXPECT_EQ(map.keyFor(Qt::Key_Z), Key::Z);
    EXPECT_EQ(map.keyFor(Qt::Key_Space), Key::Space);
    EXPECT_EQ(map.keyFor(Qt::Key_Return), Key::Enter);
    EXPECT_EQ(map.keyFor(Qt::Key_Enter), Key::Enter) << "keypad Enter";
    EXPECT_EQ(map.keyFor(Qt::Key_Control), Key::Ctrl);
    EXPECT_EQ(map.keyFor(Qt::Key_Escape), Key::Esc);
    EXPECT_EQ(map.keyFor(Qt::Key_A), std::nullopt);
    EXPECT_EQ(map.keyFor(0), std::nullopt) << "a key with no key is not every key";
    for (const GameInput direction : {GameInput::left, GameInput::right, GameInput::up, GameInput::down}) {
        EXPECT_EQ(map.qtKey({direction, 1}), 0) << "a direction's second key is the player's to choose";
    }
}

// A key taken for another input leaves the one that had it without it; a key given where it
// already is changes nothing.
TEST(KeyMap, AKeyTakenFromAnotherInputLeavesThatOneWithout) {
    KeyMap map = KeyMap::defaults();
    EXPECT_EQ(map.assign({GameInput::left, 0}, Qt::Key_A), std::nullopt);
    EXPECT_EQ(map.keyFor(Qt::Key_A), Key::Left);
    EXPECT_EQ(map.keyFor(Qt::Key_Left), std::nullopt) << "the old key still moves left";

    EXPECT_EQ(map.assign({GameInput::down, 0}, Qt::Key_Space), (KeySlot{GameInput::button1, 1}));
    EXPECT_EQ(map.qtKey({GameInput::button1, 1}), 0);
    EXPECT_EQ(map.keyFor(Qt::Key_Space), Key::Down);

    EXPECT_EQ(map.assign({GameInput::button2, 0}, Qt::Key_Enter), (KeySlot{GameInput::button2, 1}))
        << "keypad Enter is Enter";
    EXPECT_EQ(map.keyFor(Qt::Key_Return), Key::X);
    const KeyMap before = map;
    EXPECT_EQ(map.assign({GameInput::button2, 0}, Qt::Key_Return), std::nullopt);
    EXPECT_EQ(map, before);
}

TEST(KeyMap, EveryKeyAPlayerMayChooseIsKeptByANameThatReadsBack) {
    const int keys[] = {Qt::Key_Z,
                        Qt::Key_Space,
                        Qt::Key_Return,
                        Qt::Key_Control,
                        Qt::Key_Shift,
                        Qt::Key_Alt,
                        Qt::Key_Left,
                        Qt::Key_Escape,
                        Qt::Key_F5,
                        Qt::Key_Comma,
                        Qt::Key_Plus,
                        Qt::Key_5,
                        Qt::Key_Tab,
                        Qt::Key_Backspace,
                        Qt::Key_Henkan,
                        Qt::Key_Eacute,
                        Qt::Key_Hiragana_Katakana};
    for (const int key : keys) {
        const std::optional<QString> name = keyName(key);
        ASSERT_TRUE(name) << std::hex << key;
        EXPECT_EQ(keyFromName(*name), key) << name->toStdString();
    }
    EXPECT_EQ(keyName(Qt::Key_Return), QStringLiteral("Return"));
    EXPECT_EQ(keyName(0), std::nullopt);
    EXPECT_EQ(keyName(Qt::Key_unknown), std::nullopt);
    for (const char* notAKey : {"Ctrl+Q", "A, B", "", "Nonsense"}) {
        EXPECT_EQ(keyFromName(QString::fromLatin1(notAKey)), std::nullopt) << notAKey;
    }
}

// The game's commands keep their keys: P and Pause, F1, F11 and the Menu key.
TEST(KeyMap, TheCommandsKeysAreNoGameKeys) {
    for (const int key : {Qt::Key_P, Qt::Key_Pause, Qt::Key_F1, Qt::Key_F11, Qt::Key_Menu}) {
        EXPECT_TRUE(isCommandKey(key)) << std::hex << key;
    }
    for (const int key : {Qt::Key_Q, Qt::Key_F10, Qt::Key_Control, Qt::Key_Z}) {
        EXPECT_FALSE(isCommandKey(key)) << std::hex << key;
    }
}

// The tracker reads the keyboard through the player's keys: the new key holds the game key, the
// old one holds nothing, and the poller sees the same game key either way.
TEST(KeyMap, TheTrackerReadsThePlayersKeys) {
    QWidget window;
    window.resize(100, 100);
    window.show();
    KeyTracker keys(&window);
    KeyMap map = KeyMap::defaults();
    map.assign({GameInput::button1, 0}, Qt::Key_J);
    map.assign({GameInput::left, 0}, Qt::Key_A);
    keys.setKeyMap(map);

    pressKey(window, Qt::Key_J, 44);
    pressKey(window, Qt::Key_A, 38);
    EXPECT_TRUE(keys.isKeyDown(Key::Z));
    EXPECT_TRUE(keys.isKeyDown(Key::Left));
    releaseKey(window, Qt::Key_J, 44);
    releaseKey(window, Qt::Key_A, 38);
    pressKey(window, Qt::Key_Z, 52);
    pressKey(window, Qt::Key_Left, 113);
    EXPECT_FALSE(keys.isKeyDown(Key::Z)) << "the old key still holds it";
    EXPECT_FALSE(keys.isKeyDown(Key::Left));

    // A key held while the keys change is forgotten: its release would find nothing.
    pressKey(window, Qt::Key_Space, 65);
    keys.setKeyMap(KeyMap::defaults());
    EXPECT_FALSE(keys.isKeyDown(Key::Space));
}

}  // namespace
}  // namespace briquo
