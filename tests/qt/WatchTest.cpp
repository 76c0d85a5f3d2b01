// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "flow/Headless.h"
#include "recording/Playback.h"
#include "session/GameSession.h"
#include "tests/support/MessageSinkSpy.h"
#include "tests/support/RecordedGames.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/WindowFixture.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/MainWindow.h"

namespace briquo {
namespace {

// The well rows of a board, as the state text writes them.
std::string wellText(const std::function<std::int16_t(int, int)>& code) {
    std::string text;
    for (int row = 0; row < kFloorRow; ++row) {
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            text += "0123456789ab"[code(col, row)];
        }
        text += '\n';
    }
    return text;
}

std::string outcomeWell(const std::string& outcome) {
    const std::size_t from = outcome.find('\n') + 1;
    return outcome.substr(from, static_cast<std::size_t>(kFloorRow) * (kWellWidth + 1));
}

// The window plays the recording to its end.
struct Watched {
    QString title;
    QList<QList<QVariant>> ends;  // the watchEnded signals, each with its departed flag
    std::string well;             // the core's
    bool screenShowsIt;           // every landed cell shows on the board
    bool scoreFileMade;
};

Watched watch(const recording::Recording& recording) {
    QTemporaryDir folder;
    const std::filesystem::path scoreFile = std::filesystem::path(folder.path().toStdString()) / "scoredata";
    test::ScriptedInput keys;
    ManualClock clock;
    MainWindow window;
    test::MessageSinkSpy messages;
    GameSession session(clock, keys, window, window, messages, scoreFile, PlayMode{std::nullopt, recording});
    window.setSleeper([&](std::chrono::milliseconds ms) { clock.advance(ms.count()); });
    window.drive(session);
    window.showRecording(QStringLiteral("20261220-093012-1840"));
    QSignalSpy ends(&window, &MainWindow::watchEnded);
    window.show();
    const std::int64_t lastingMs = recording.readings.back() - recording.readings.front();
    // Played at the recording's own pace: it is over once its time has passed on the clock.
    EXPECT_TRUE(test::runDueUntil(
        window, session, clock, [&] { return session.watchOutcome().has_value(); }, lastingMs + 800))
        << "the watch did not end within its recorded time";
    EXPECT_FALSE(window.timerArmed()) << "a watch at its end still wakes the game";
    const Board& board = session.core().state().board;
    bool shown = true;
    for (int row = 0; row < kFloorRow; ++row) {
        for (int col = kWellLeft; col <= kWellRight; ++col) {
            shown =
                shown && (board(col, row) == cell::Empty || window.board().code(col, row) == board(col, row));
        }
    }
    return {window.windowTitle(), ends, wellText([&](int col, int row) { return board(col, row); }), shown,
            std::filesystem::exists(scoreFile)};
}

// Watching plays the recorded game in the window at its own pace to the well it was left in,
// under a caption that says it is a recording, touches no score file, and says once that it
// played out as recorded.
TEST(WatchedGames, EndInTheRecordedWell) {
    const recording::Recording game = test::shortRecordedGame();
    ASSERT_NE(outcomeWell(game.outcome).find_first_not_of("0\n"), std::string::npos);
    const Watched watched = watch(game);
    EXPECT_EQ(watched.title, "BRIQUO - recording 20261220-093012-1840");
    ASSERT_EQ(watched.ends.size(), 1);
    EXPECT_EQ(watched.ends.front().front().toBool(), false);
    EXPECT_EQ(watched.well, outcomeWell(game.outcome));
    EXPECT_TRUE(watched.screenShowsIt);
    EXPECT_FALSE(watched.scoreFileMade);
}

// A recording that does not play as stored says so in the window's title and in its one end
// signal, and stops there.
TEST(WatchedGames, SayWhenTheyPlayOtherwise) {
    recording::Recording changed = test::shortRecordedGame();
    changed.masks.at(1).mask = input::inRight;
    const Watched watched = watch(changed);
    EXPECT_EQ(watched.title, "BRIQUO - recording 20261220-093012-1840 plays otherwise");
    ASSERT_EQ(watched.ends.size(), 1);
    EXPECT_EQ(watched.ends.front().front().toBool(), true);
    EXPECT_EQ(watched.well, outcomeWell(recording::playRecording(changed).outcome));
}

// A game chosen in the best games is watched in the player's window in place of the player's
// game: the player's session stands still, its score file is untouched, and when the watch is
// over the window shows the player's game exactly as it was left, paused as it was.
class WatchInstead : public test::WindowFixture {};

TEST_F(WatchInstead, ThePlayersGameComesBackAsItWasLeft) {
    int playersTicks = 0;
    session->core().addTickObserver([&](Phase, std::int64_t) { ++playersTicks; });
    startGame();
    ASSERT_TRUE(advanceUntil([&] { return session->core().state().pieceRow > 2; }));
    // Paused, as opening the menu leaves it before the list opens.
    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(window->paused());
    const QImage left = grabWindow();
    const GameState state = session->core().state();
    const int ticks = playersTicks;
    std::filesystem::remove(scoreFile());

    window->setPlayerAside(QStringLiteral("20261220-093012Z-1840"));
    test::MessageSinkSpy messages;
    GameSession watched(clock, input, *window, *window, messages, scoreFile(),
                        PlayMode{std::nullopt, test::shortRecordedGame()});
    window->drive(watched);
    EXPECT_EQ(window->windowTitle(), "BRIQUO - recording 20261220-093012Z-1840");
    EXPECT_FALSE(window->paused()) << "the watch plays, whatever the player's game";
    QSignalSpy ends(window.get(), &MainWindow::watchEnded);
    ASSERT_TRUE(test::runDueUntil(
        *window, watched, clock, [&] { return !ends.isEmpty(); }, 5000));
    EXPECT_NE(grabWindow(), left) << "the watched game did not show";
    EXPECT_EQ(playersTicks, ticks) << "the player's game ran during the watch";

    window->bringPlayerBack();
    EXPECT_EQ(window->windowTitle(), "BRIQUO");
    EXPECT_TRUE(window->paused());
    EXPECT_EQ(grabWindow(), left) << "the player's picture did not come back as it was";
    EXPECT_EQ(session->core().state().board.cells, state.board.cells);
    EXPECT_EQ(session->core().state().points, state.points);
    EXPECT_FALSE(std::filesystem::exists(scoreFile())) << "the watch wrote the player's score file";
    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(advanceUntil([&] { return session->core().state().pieceRow > state.pieceRow; }))
        << "the player's piece does not fall on";
}

}  // namespace
}  // namespace briquo
