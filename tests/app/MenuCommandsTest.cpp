// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The menu's commands that reach beyond the window: the keys chosen in the Controls dialog play at
// once and are kept beside what the options file holds; "Keep these settings" writes what the game
// plays with, the sound as the menu has it; a language chosen installs it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/game/MenuCommands.h"
#include "app/game/OptionsFile.h"
#include "input/qt/KeyTracker.h"
#include "recording/RecordingFiles.h"
#include "replay/ScriptRecorder.h"
#include "session/GameSession.h"
#include "tests/support/MessageSinkSpy.h"
#include "tests/support/ScriptedInput.h"
#include "ui/qt/BestGamesDialog.h"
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
    chosen.assign({GameInput::left, 0}, Qt::Key_A);
    options.keys = chosen;
    MenuCommands commands(*qApp, window, fullScreen, keys, options, QStringLiteral("ja"));
    EXPECT_EQ(keys.keyMap(), chosen) << "the options' keys do not play";
    window.menu().english()->trigger();
    EXPECT_TRUE(window.menu().english()->isChecked());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.menu().quit()->text(), QStringLiteral("Quit")) << "English is not installed";
    emit window.menu().zoomChosen(3);  // the menu's Zoom, over the zoom this start was given

    answer<QMessageBox>(window.menu().keepSettings(), [](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(QString::fromStdString(optionsFilePath()->native())))
            << box.text().toStdString();
        box.accept();
    });
    const OptionsRead kept = readOptionsFile(*optionsFilePath());
    EXPECT_TRUE(kept.problems.empty());
    EXPECT_EQ(kept.options.zoom, 3);
    EXPECT_EQ(kept.options.language, QStringLiteral("en"));
    EXPECT_EQ(kept.options.keys, chosen);
    EXPECT_FALSE(kept.options.fullScreen) << "a window never full screen wrote fullscreen";
}

// The sound is kept as the menu's Sound has it now, with the volume the game plays at; a sound
// never turned on writes no line.
TEST_F(MenuCommandsTest, KeepTheseSettingsKeepsTheSoundAsTheMenuHasIt) {
    const auto keep = [&] {
        answer<QMessageBox>(window.menu().keepSettings(), [](QMessageBox& box) { box.accept(); });
        return readOptionsFile(*optionsFilePath()).options;
    };
    QAction* sound = window.menu().sound();
    {
        MenuCommands commands(*qApp, window, fullScreen, keys, GameOptions{}, QStringLiteral("ja"));
        EXPECT_FALSE(keep().sound) << "a sound never on wrote a line";
        sound->setChecked(true);
        EXPECT_EQ(keep().sound, true);
    }
    GameOptions options;
    options.sound = true;
    options.volume = 40;
    MenuCommands commands(*qApp, window, fullScreen, keys, options, QStringLiteral("ja"));
    sound->setChecked(false);
    const GameOptions kept = keep();
    EXPECT_EQ(kept.sound, false) << "turned off in the menu";
    EXPECT_EQ(kept.volume, 40);
}

// A game recorded headless for ms: the start button on the first title tick, then nothing, the
// first pieces falling by themselves; left unfinished.
recording::Recording gameOf(std::int64_t ms) {
    replay::Command start;
    start.kind = replay::Command::Kind::at;
    start.mask = input::inButton1;
    replay::Command letGo = start;
    letGo.ms = 300;
    letGo.mask = 0;
    replay::Command run;
    run.kind = replay::Command::Kind::run;
    run.ms = ms;
    RankingTable ranking;
    applyDefaultRanking(ranking);
    replay::ScriptRecorder game({start, letGo, run}, ranking);
    game.play();
    return game.recorder.close().value();
}

// From the best games to a watch in the window and back: the watch ends by itself (after its
// last picture) or by Esc, the list comes back each time, and closing it gives the player's game
// back, its score file untouched.
TEST_F(MenuCommandsTest, AGameWatchedFromTheListEndsBackInTheListAndThenThePlayersGame) {
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    const std::filesystem::path replays = *recording::recordingsFolder();
    using namespace std::chrono;
    ASSERT_TRUE(recording::saveRecording(replays, gameOf(700), sys_days(2026y / December / 20) + 9h, 0).file);
    ASSERT_TRUE(
        recording::saveRecording(replays, gameOf(30'000), sys_days(2026y / December / 20) + 10h, 0).file);

    SteadyClock clock;
    test::ScriptedInput input;
    test::MessageSinkSpy messages;
    const std::filesystem::path scoreFile = std::filesystem::path(folder.path().toStdString()) / "scoredata";
    GameSession player(clock, input, window, window, messages, scoreFile);
    window.drive(player);
    MenuCommands commands(*qApp, window, fullScreen, keys, GameOptions{}, QStringLiteral("ja"));
    int watches = 0;
    commands.watchWith([&](recording::Recording recording) {
        ++watches;
        PlayMode mode;
        mode.watch = std::move(recording);
        return std::make_unique<GameSession>(clock, input, window, window, messages, scoreFile,
                                             std::move(mode));
    });
    ASSERT_TRUE(window.menu().bestGames()->isEnabled());
    const QString title = window.windowTitle();
    std::filesystem::remove(scoreFile);

    // The list opens three times: a watch that ends by itself, a watch left with Esc, then closed.
    int lists = 0;
    std::function<void()> answerList = [&] {
        auto* list = qobject_cast<BestGamesDialog*>(QApplication::activeModalWidget());
        if (list == nullptr) {
            QTimer::singleShot(10, answerList);
            return;
        }
        ++lists;
        EXPECT_TRUE(window.windowTitle() == title) << "the list came back over a watch";
        if (lists == 3) {
            list->reject();
            return;
        }
        // Newest first among equal points: the long game, then the short one.
        list->table()->selectRow(lists == 1 ? 1 : 0);
        QTest::mouseClick(list->watchButton(), Qt::LeftButton);
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(window.playerAside());
            EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("BRIQUO - recording 2026122")));
            EXPECT_TRUE(window.menu().stopWatching()->isVisible());
            if (lists == 2) {
                window.activateWindow();
                QTimer::singleShot(300, [&] {
                    EXPECT_TRUE(QApplication::activeWindow() == &window);
                    QTest::keyClick(&window, Qt::Key_Escape);
                });
            }
            QTimer::singleShot(10, answerList);
        });
    };
    QTimer::singleShot(0, answerList);
    window.menu().bestGames()->trigger();
    EXPECT_EQ(lists, 3);
    EXPECT_EQ(watches, 2);
    EXPECT_FALSE(window.playerAside());
    EXPECT_FALSE(window.menu().stopWatching()->isVisible());
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_FALSE(std::filesystem::exists(scoreFile)) << "a watch wrote the player's score file";
    qunsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace briquo::test
