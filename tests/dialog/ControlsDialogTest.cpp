// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The Controls dialog as the player uses it: the eight inputs with their keys, a key set by
// pressing it, a key taken from another input said, the game's commands refused, the defaults.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/qt/ControlsDialog.h"
#include "ui/qt/HelpLanguage.h"

namespace briquo::test {
namespace {

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage partOf(const QImage& shot, const QWidget& dialog, const QWidget& part) {
    return shot.copy(QRect(part.mapTo(&dialog, QPoint(0, 0)), part.size()));
}

void keepShot(const QImage& image, const char* name) {
    const QByteArray folder = qgetenv("BRIQUO_MENU_SHOTS");
    if (!folder.isEmpty()) {
        image.save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    }
}

class ControlsDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        owner.resize(100, 100);
        owner.show();
        dialog = std::make_unique<ControlsDialog>(KeyMap::defaults(), &owner);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void TearDown() override {
        dialog.reset();
        loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("ja"));
    }

    QPushButton& button(GameInput input, int which) { return *dialog->keyButton(input, which); }

    // A click on the key's button, then a press and release of the new key.
    void setKey(GameInput input, int which, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(&button(input, which), Qt::LeftButton);
        QTest::keyClick(&button(input, which), key, modifiers);
    }

    QWidget owner;
    std::unique_ptr<ControlsDialog> dialog;
};

// Every input is listed with what it does and its keys, the game's own unless the player chose.
TEST_F(ControlsDialogTest, ListsEveryInputWithItsKeys) {
    struct Row {
        GameInput input;
        const char* first;
        const char* second;
    };
    // A direction's second key is free to choose: the game has none there.
    const Row rows[] = {
        {GameInput::left, "Left", "—"},     {GameInput::right, "Right", "—"},
        {GameInput::up, "Up", "—"},         {GameInput::down, "Down", "—"},
        {GameInput::button1, "Z", "Space"}, {GameInput::button2, "X", "Enter"},
        {GameInput::button3, "C", "Ctrl"},  {GameInput::button4, "V", "Esc"},
    };
    const QImage shot = grabbed(*dialog);
    keepShot(shot, "controls-ja");
    for (const Row& row : rows) {
        SCOPED_TRACE(gameInput(row.input).name);
        EXPECT_EQ(button(row.input, 0).text(), QLatin1String(row.first));
        EXPECT_EQ(button(row.input, 1).text(), QString::fromUtf8(row.second));
    }
    // What each input does, as the game has it: buttons 2 to 4 move nothing.
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const char* does : {"回転　ＯＲ　スタート", "回転（ほかのキーを押していないとき）", "動作なし"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(does))) << does;
    }

    ASSERT_TRUE(loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("en")));
    ControlsDialog english(KeyMap::defaults(), &owner);
    english.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&english));
    keepShot(grabbed(english), "controls-en");
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Controls"));
}

// A key is set by pressing it: the button shows the new key and nothing else changes, on the
// screen or in the keys.
TEST_F(ControlsDialogTest, AKeyIsSetByPressingIt) {
    const QImage before = grabbed(*dialog);
    setKey(GameInput::button1, 0, Qt::Key_J);
    const QImage after = grabbed(*dialog);
    keepShot(after, "controls-changed");
    EXPECT_EQ(button(GameInput::button1, 0).text(), QStringLiteral("J"));
    EXPECT_FALSE(button(GameInput::button1, 0).isChecked());
    EXPECT_NE(partOf(after, *dialog, button(GameInput::button1, 0)),
              partOf(before, *dialog, button(GameInput::button1, 0)));
    EXPECT_EQ(partOf(after, *dialog, button(GameInput::left, 0)),
              partOf(before, *dialog, button(GameInput::left, 0)));
    KeyMap expected = KeyMap::defaults();
    expected.assign({GameInput::button1, 0}, Qt::Key_J);
    EXPECT_EQ(dialog->keys(), expected);

    // A direction's second key is set as a button's is, beside its first.
    setKey(GameInput::left, 1, Qt::Key_A);
    const QImage withSecond = grabbed(*dialog);
    keepShot(withSecond, "controls-second");
    EXPECT_EQ(button(GameInput::left, 1).text(), QStringLiteral("A"));
    EXPECT_NE(partOf(withSecond, *dialog, button(GameInput::left, 1)),
              partOf(after, *dialog, button(GameInput::left, 1)));
    EXPECT_EQ(partOf(withSecond, *dialog, button(GameInput::left, 0)),
              partOf(after, *dialog, button(GameInput::left, 0)));
    EXPECT_EQ(dialog->keys().keyFor(Qt::Key_A), Key::Left);
    EXPECT_EQ(dialog->keys().keyFor(Qt::Key_Left), Key::Left);

    // Esc and Tab are keys like any other while one is being set; the dialog stays open.
    setKey(GameInput::left, 0, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->keys().keyFor(Qt::Key_Escape), Key::Left);
    setKey(GameInput::right, 0, Qt::Key_Tab);
    EXPECT_EQ(dialog->keys().keyFor(Qt::Key_Tab), Key::Right);
}

// A key belongs to one input: taken for another, the one it leaves shows none, and the note says
// where it came from.
TEST_F(ControlsDialogTest, AKeyTakenFromAnotherInputIsSaid) {
    const QImage before = grabbed(*dialog);
    setKey(GameInput::left, 0, Qt::Key_Space);
    const QImage after = grabbed(*dialog);
    keepShot(after, "controls-taken");
    EXPECT_EQ(button(GameInput::left, 0).text(), QStringLiteral("Space"));
    EXPECT_EQ(button(GameInput::button1, 1).text(), QStringLiteral("—"));
    EXPECT_EQ(dialog->keys().qtKey({GameInput::button1, 1}), 0);
    EXPECT_EQ(dialog->note()->text(), QStringLiteral("Spaceはボタン1のキーでしたが、左のキーになりました。"));
    EXPECT_NE(partOf(after, *dialog, *dialog->note()), partOf(before, *dialog, *dialog->note()))
        << "the note is not shown";
}

// The game's commands keep their keys, and a key with Ctrl or Shift held is no one key; the
// button waits on for one it can take. A modifier alone is a key, taken when it is let go.
TEST_F(ControlsDialogTest, TheCommandsKeysAndCombinationsAreRefused) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* note;
    };
    const Case cases[] = {
        {Qt::Key_P, Qt::NoModifier, "Pはゲームのコマンドのキーです。"},
        {Qt::Key_Pause, Qt::NoModifier, "Pauseはゲームのコマンドのキーです。"},
        {Qt::Key_F1, Qt::NoModifier, "F1はゲームのコマンドのキーです。"},
        {Qt::Key_F11, Qt::NoModifier, "F11はゲームのコマンドのキーです。"},
        {Qt::Key_Menu, Qt::NoModifier, "Menuはゲームのコマンドのキーです。"},
        {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Qはゲームを終了するキーです。"},
        {Qt::Key_A, Qt::ShiftModifier, "Shift+A: キーは一つずつ押してください。"},
    };
    QTest::mouseClick(&button(GameInput::up, 0), Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        QTest::keyClick(&button(GameInput::up, 0), c.key, c.modifiers);
        EXPECT_EQ(dialog->note()->text(), QString::fromUtf8(c.note));
        EXPECT_EQ(dialog->keys(), KeyMap::defaults());
        EXPECT_TRUE(button(GameInput::up, 0).isChecked()) << "the button stopped waiting";
    }
    QTest::keyPress(&button(GameInput::up, 0), Qt::Key_Shift);
    EXPECT_EQ(dialog->keys(), KeyMap::defaults()) << "Shift was taken before it was let go";
    QTest::keyRelease(&button(GameInput::up, 0), Qt::Key_Shift);
    EXPECT_EQ(dialog->keys().keyFor(Qt::Key_Shift), Key::Up);
}

TEST_F(ControlsDialogTest, DefaultsGiveBackTheGamesOwnKeys) {
    KeyMap chosen = KeyMap::defaults();
    chosen.assign({GameInput::left, 0}, Qt::Key_A);
    chosen.assign({GameInput::button1, 1}, 0);
    ControlsDialog own(chosen, &owner);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    EXPECT_EQ(own.keyButton(GameInput::left, 0)->text(), QStringLiteral("A"));
    EXPECT_EQ(own.keyButton(GameInput::button1, 1)->text(), QStringLiteral("—"));
    QTest::mouseClick(own.findChild<QPushButton*>(QStringLiteral("controlsDefaults")), Qt::LeftButton);
    EXPECT_EQ(own.keys(), KeyMap::defaults());
    EXPECT_EQ(own.keyButton(GameInput::left, 0)->text(), QStringLiteral("Left"));
    EXPECT_EQ(own.keyButton(GameInput::button1, 1)->text(), QStringLiteral("Space"));
}

}  // namespace
}  // namespace briquo::test
