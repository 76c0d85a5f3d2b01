// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "input/qt/KeyTracker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "tests/input/KeyEvents.h"

namespace briquo {
namespace {

using namespace test;

constexpr Key kAllKeys[] = {Key::Z, Key::Space, Key::X,    Key::Enter, Key::C,     Key::Ctrl,
                            Key::V, Key::Esc,   Key::Left, Key::Up,    Key::Right, Key::Down};

// The game keys that are down, by index, for readable failures.
std::vector<int> keysDown(const KeyTracker& keys) {
    std::vector<int> down;
    for (const Key key : kAllKeys) {
        if (keys.isKeyDown(key)) {
            down.push_back(static_cast<int>(key));
        }
    }
    return down;
}

bool activate(QWidget& window) {
    window.show();
    window.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) {
        QApplication::processEvents();
    }
    return QApplication::activeWindow() == &window;
}

// The main window as the game has it: a window with a focus widget inside, which key events
// travel through on their way up.
class KeyTrackerTest : public testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        window.resize(200, 100);
        ASSERT_TRUE(activate(window));
        field->setFocus();
    }

    QWidget window;
    QLineEdit* field = new QLineEdit;  // owned by window
    KeyTracker keys{&window};
};

// Each of the twelve keys is down from its press to its release, and alone.
TEST_F(KeyTrackerTest, EachKeyIsDownFromPressToRelease) {
    struct Row {
        int qtKey;
        quint32 scanCode;
        Key key;
    };
    const Row rows[] = {
        {Qt::Key_Z, 52, Key::Z},          {Qt::Key_Space, 65, Key::Space},  {Qt::Key_X, 53, Key::X},
        {Qt::Key_Return, 36, Key::Enter}, {Qt::Key_C, 54, Key::C},          {Qt::Key_Control, 37, Key::Ctrl},
        {Qt::Key_V, 55, Key::V},          {Qt::Key_Escape, 9, Key::Esc},    {Qt::Key_Left, 113, Key::Left},
        {Qt::Key_Up, 111, Key::Up},       {Qt::Key_Right, 114, Key::Right}, {Qt::Key_Down, 116, Key::Down},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Qt key " + std::to_string(row.qtKey));
        pressKey(window, row.qtKey, row.scanCode);
        EXPECT_EQ(keysDown(keys), std::vector<int>{static_cast<int>(row.key)});
        releaseKey(window, row.qtKey, row.scanCode);
        EXPECT_EQ(keysDown(keys), std::vector<int>{});
    }
}

// Keys the game does not poll change nothing.
TEST_F(KeyTrackerTest, OtherKeysAreNotTracked) {
    pressKey(window, Qt::Key_A, 38);
    pressKey(window, Qt::Key_Shift, 50);
    EXPECT_EQ(keysDown(keys), std::vector<int>{});
}

// X11 sends a release and a press for every repeat of a held key: the key stays down throughout,
// and a repeat alone presses nothing.
TEST_F(KeyTrackerTest, AutoRepeatChangesNothing) {
    pressKey(window, Qt::Key_Left, 113);
    for (int i = 0; i < 3; ++i) {
        releaseKey(window, Qt::Key_Left, 113, true);
        EXPECT_TRUE(keys.isKeyDown(Key::Left));
        pressKey(window, Qt::Key_Left, 113, true);
    }
    releaseKey(window, Qt::Key_Left, 113);
    EXPECT_FALSE(keys.isKeyDown(Key::Left));

    pressKey(window, Qt::Key_Space, 65, true);
    EXPECT_FALSE(keys.isKeyDown(Key::Space));
}

// The two keys of a pair make one game key, down while either is held.
TEST_F(KeyTrackerTest, EitherKeyOfAPairHoldsItDown) {
    struct Pair {
        const char* name;
        int firstKey;
        quint32 firstScan;
        int secondKey;
        quint32 secondScan;
        Qt::KeyboardModifiers secondModifiers;
        Key key;
    };
    const Pair pairs[] = {
        {"Enter and keypad Enter", Qt::Key_Return, kScanReturn, Qt::Key_Enter, kScanKeypadEnter,
         Qt::KeypadModifier, Key::Enter},
        {"left and right Ctrl", Qt::Key_Control, kScanLeftCtrl, Qt::Key_Control, kScanRightCtrl,
         Qt::ControlModifier, Key::Ctrl},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        pressKey(window, p.secondKey, p.secondScan, false, p.secondModifiers);
        EXPECT_TRUE(keys.isKeyDown(p.key)) << "the second key alone";
        pressKey(window, p.firstKey, p.firstScan);
        releaseKey(window, p.secondKey, p.secondScan, false, p.secondModifiers);
        EXPECT_TRUE(keys.isKeyDown(p.key)) << "the first key is still held";
        pressKey(window, p.secondKey, p.secondScan, false, p.secondModifiers);
        releaseKey(window, p.firstKey, p.firstScan);
        EXPECT_TRUE(keys.isKeyDown(p.key)) << "the second key is still held";
        releaseKey(window, p.secondKey, p.secondScan, false, p.secondModifiers);
        EXPECT_FALSE(keys.isKeyDown(p.key));
    }
}

// When another window takes the focus, the releases go there: every key is forgotten. Keys
// pressed in the application's other windows still count.
TEST_F(KeyTrackerTest, FocusLossForgetsEveryKey) {
    pressKey(window, Qt::Key_Left, 113);
    pressKey(window, Qt::Key_Space, 65);
    ASSERT_EQ(keysDown(keys).size(), 2u);

    QWidget help;
    help.resize(100, 100);
    ASSERT_TRUE(activate(help));
    EXPECT_EQ(keysDown(keys), std::vector<int>{});

    pressKey(help, Qt::Key_Down, 116);
    EXPECT_TRUE(keys.isKeyDown(Key::Down));
}

// The ranking dialog disables the main window while it asks for a name: every key is forgotten.
TEST_F(KeyTrackerTest, DisablingTheWindowForgetsEveryKey) {
    pressKey(window, Qt::Key_Right, 114);
    pressKey(window, Qt::Key_Control, kScanLeftCtrl);
    window.setEnabled(false);
    EXPECT_EQ(keysDown(keys), std::vector<int>{});

    window.setEnabled(true);
    pressKey(window, Qt::Key_Right, 114);
    EXPECT_TRUE(keys.isKeyDown(Key::Right)) << "keys count again once the window is enabled";
}

// A menu or a modal dialog takes the keys for itself: the arrows and Enter that choose in the
// menu, the key being set in the Controls dialog, are no input of the game. A key held before
// is still let go when its release comes there.
TEST_F(KeyTrackerTest, KeysPressedIntoAMenuOrAModalDialogAreNotTheGames) {
    QMenu menu(&window);
    menu.addAction(QStringLiteral("item"));
    QDialog dialog(&window);
    dialog.setModal(true);
    struct Case {
        const char* name;
        QWidget* open;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"menu", &menu, [&] { menu.popup(window.mapToGlobal(QPoint(10, 10))); }},
        {"modal dialog", &dialog, [&] { dialog.show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressKey(window, Qt::Key_Left, 113);
        c.show();
        ASSERT_TRUE(c.open->isVisible());
        pressKey(*c.open, Qt::Key_Down, 116);
        pressKey(*c.open, Qt::Key_Return, kScanReturn);
        EXPECT_EQ(keysDown(keys), std::vector<int>{static_cast<int>(Key::Left)});
        releaseKey(*c.open, Qt::Key_Left, 113);
        EXPECT_FALSE(keys.isKeyDown(Key::Left)) << "the key held before stays down";
        c.open->hide();
        pressKey(window, Qt::Key_Down, 116);
        EXPECT_TRUE(keys.isKeyDown(Key::Down)) << "keys count again once it is closed";
        releaseKey(window, Qt::Key_Down, 116);
        releaseKey(window, Qt::Key_Return, kScanReturn);
        ASSERT_TRUE(activate(window));
    }
}

}  // namespace
}  // namespace briquo
