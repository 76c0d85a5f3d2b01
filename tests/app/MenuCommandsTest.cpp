// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The menu's commands that reach beyond the window: the keys chosen in the Controls dialog play at
// once and are kept beside what the options file holds; "Keep these settings" writes what the game
// plays with; a language chosen installs it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/game/MenuCommands.h"
#include "app/game/OptionsFile.h"
#include "input/qt/KeyTracker.h"
#include "ui/qt/ControlsDialog.h"
#include "ui/qt/FullScreen.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/HelpLanguage.h"
#include "ui/qt/MainWindow.h"

namespace briquo::test {
namespace {

class MenuCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override {
        qunsetenv("XDG_CONFIG_HOME");
        loadHelpLanguage(*QCoreApplication::instance(), QStringLiteral("ja"));
    }

    std::string fileText() const {
        std::ifstream in(*optionsFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& text) const {
        std::filesystem::create_directories(optionsFilePath()->parent_path());
        std::ofstream(*optionsFilePath(), std::ios::binary) << text;
    }

    // Triggers the action and, once its modal window is up, does what a player does there.
    template <typename Window>
    void answer(QAction* action, const std::function<void(Window&)>& player) {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* open = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr) << "no modal window opened";
            player(*open);
            answered = true;
        });
        action->trigger();
        EXPECT_TRUE(answered);
    }

    QTemporaryDir folder;
    MainWindow window;
    FullScreen& fullScreen = window.fullScreen();
    KeyTracker keys{&window};
};

TEST_F(MenuCommandsTest, KeysChosenInControlsPlayAtOnceAndAreKeptBesideTheFile) {
    writeFile("zoom=2\nlanguage=en\n");
    GameOptions options;
    options.zoom = 3;  // given on the command line this time: not the file's
    MenuCommands commands(*qApp, window, fullScreen, keys, options, QStringLiteral("ja"));
    ASSERT_TRUE(window.menu().controls()->isEnabled());

    answer<ControlsDialog>(window.menu().controls(), [](ControlsDialog& dialog) {
        QTest::mouseClick(dialog.keyButton(GameInput::button1, 0), Qt::LeftButton);
        QTest::keyClick(dialog.keyButton(GameInput::button1, 0), Qt::Key_J);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("controlsOk")), Qt::LeftButton);
    });
    EXPECT_EQ(keys.keyMap().keyFor(Qt::Key_J), Key::Z);
    const OptionsRead kept = readOptionsFile(*optionsFilePath());
    EXPECT_TRUE(kept.problems.empty());
    EXPECT_EQ(kept.options.keys, keys.keyMap());
    EXPECT_EQ(kept.options.zoom, 2) << "the file's other lines changed";
    EXPECT_EQ(kept.options.language, QStringLiteral("en"));

    // Cancel changes nothing; the game's own keys again need no line.
    const std::string before = fileText();
    answer<ControlsDialog>(window.menu().controls(), [](ControlsDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("controlsDefaults")), Qt::LeftButton);
        dialog.reject();
    });
    EXPECT_EQ(fileText(), before);
    answer<ControlsDialog>(window.menu().controls(), [](ControlsDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("controlsDefaults")), Qt::LeftButton);
        dialog.accept();
    });
    EXPECT_EQ(keys.keyMap(), KeyMap::defaults());
    EXPECT_EQ(fileText().find("key."), std::string::npos) << fileText();
}

TEST_F(MenuCommandsTest, KeepTheseSettingsWritesWhatTheGamePlaysWith) {
    GameOptions options;
    options.zoom = 2;
    KeyMap chosen = KeyMap::defaults();
    chosen.assign(Key::Left, Qt::Key_A);
    options.keys = chosen;
    MenuCommands commands(*qApp, window, fullScreen, keys, options, QStringLiteral("ja"));
    EXPECT_EQ(keys.keyMap(), chosen) << "the options' keys do not play";
    window.menu().english()->trigger();
    EXPECT_TRUE(window.menu().english()->isChecked());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.menu().quit()->text(), QStringLiteral("Quit")) << "English is not installed";

    answer<QMessageBox>(window.menu().keepSettings(), [](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(QString::fromStdString(optionsFilePath()->native())))
            << box.text().toStdString();
        box.accept();
    });
    const OptionsRead kept = readOptionsFile(*optionsFilePath());
    EXPECT_TRUE(kept.problems.empty());
    EXPECT_EQ(kept.options.zoom, 2);
    EXPECT_EQ(kept.options.language, QStringLiteral("en"));
    EXPECT_EQ(kept.options.keys, chosen);
    EXPECT_FALSE(kept.options.fullScreen) << "a window never full screen wrote fullscreen";
}

}  // namespace
}  // namespace briquo::test
