// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The player's pause on the screen: the well and the NEXT preview go behind a black overlay and
// come back as they were; outside a game the pause keys do nothing.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <filesystem>

#include "tests/support/WindowFixture.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/HelpWindow.h"

namespace briquo::test {

namespace {

// Everything left of the panels: the well, its walls and the masks.
const QRect kWellSide(0, 0, 321, 447);
const QRect kPanels(328, 0, 167, 447);

class PauseTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        session->core().addTickObserver([this](Phase, std::int64_t) { ++ticks; });
    }

    QWidget& overlay() { return *window->findChild<QWidget*>("pause"); }

    // The preview's cells, in the window's pixels.
    QRect preview() const {
        const auto* nex = window->findChild<QWidget*>("nex");
        return {nex->mapTo(window.get(), QPoint(0, 0)), nex->size()};
    }

    int ticks = 0;
};

// The pixels of the rectangle that are neither black nor inside one of the overlay's two lines.
int litOutsideTheLines(const QImage& image, const QRect& rect, const QWidget& overlay) {
    QRegion lines;
    for (const char* name : {"pauseText", "resumeText"}) {
        const auto* line = overlay.findChild<QWidget*>(name);
        lines += QRect(line->mapTo(overlay.window(), QPoint(0, 0)), line->size());
    }
    return litPixels(image, rect, lines);
}

// The panels as they look with the preview's cells painted black.
QImage panelsBesideThePreview(const QImage& window, const QRect& preview) {
    QImage panels = window.convertToFormat(QImage::Format_RGB32);
    QPainter(&panels).fillRect(preview, Qt::black);
    return panels.copy(kPanels);
}

}  // namespace

TEST_F(PauseTest, PauseHidesTheWellAndThePreviewStopsTheGameAndResumeBringsThemBack) {
    startGame();
    const QImage playing = grabWindow();
    const GameState before = session->core().state();
    ASSERT_GT(litPixels(playing, preview()), 0) << "no piece in the preview to hide";

    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(window->paused());
    EXPECT_TRUE(overlay().isVisible());
    const QImage paused = grabWindow();
    EXPECT_EQ(litOutsideTheLines(paused, kWellSide, overlay()), 0) << "the well shows through the pause";
    EXPECT_EQ(litPixels(paused, preview()), 0) << "the next piece shows through the pause";
    EXPECT_EQ(window->findChild<QLabel*>("pauseText")->text(), "PAUSE");
    EXPECT_EQ(panelsBesideThePreview(paused, preview()), panelsBesideThePreview(playing, preview()))
        << "the scores, the ranking and the NEXT frame stay in view";
    for (const char* label : {"hel", "heloff"}) {
        const QWidget* shown = window->findChild<QWidget*>(label);
        const QWidget* hit = window->childAt(shown->geometry().center());
        EXPECT_EQ(hit, shown) << label << " is covered by "
                              << (hit ? hit->objectName().toStdString() : "nothing");
    }

    // Nothing is due and nothing wakes the game: no controller is there to ask for Start.
    EXPECT_FALSE(window->timerArmed());
    EXPECT_FALSE(session->msUntilDue().has_value());
    const int ticksPaused = ticks;
    advance(600);
    EXPECT_EQ(ticks, ticksPaused) << "a phase ticked while paused";
    EXPECT_EQ(session->core().state().pieceRow, before.pieceRow);
    EXPECT_EQ(session->core().state().board.cells, before.board.cells);

    QTest::keyClick(window.get(), Qt::Key_Pause);
    EXPECT_FALSE(window->paused());
    EXPECT_FALSE(overlay().isVisible());
    EXPECT_EQ(grabWindow(), playing) << "the well comes back as it was left";
    EXPECT_TRUE(window->timerArmed());
    EXPECT_TRUE(advanceUntil([&] { return session->core().state().pieceRow > before.pieceRow; }))
        << "the piece falls on from where it was";
}

TEST_F(PauseTest, PauseKeysDoNothingOnTheTitle) {
    waitForTitle();
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_Pause}) {
        QTest::keyClick(window.get(), key);
        EXPECT_FALSE(window->paused());
        EXPECT_FALSE(overlay().isVisible());
    }
    const int ticksThen = ticks;
    EXPECT_TRUE(advanceUntil([&] { return ticks > ticksThen + 3; })) << "the title stopped";
    EXPECT_TRUE(window->findChild<QWidget*>("tit1")->isVisible());
}

// Minimising pauses a game and restoring does not resume it; on the title nothing pauses.
TEST_F(PauseTest, MinimisingPausesAGameAndRestoringLeavesItPaused) {
    waitForTitle();
    window->showMinimized();
    window->showNormal();
    EXPECT_FALSE(window->paused()) << "the title paused";

    startGame();
    window->showMinimized();
    EXPECT_TRUE(window->paused());
    window->showNormal();
    QCoreApplication::processEvents();
    advance(100);
    EXPECT_TRUE(window->paused());
    EXPECT_TRUE(overlay().isVisible());
}

// The controller's Start, read in the game's own ticks: each press toggles the pause once, and a
// pause asks for it only slowly, only while a controller is there.
TEST_F(PauseTest, ControllerStartTogglesThePause) {
    pauseButton.there = true;
    startGame();
    pauseButton.presses = 1;
    ASSERT_TRUE(advanceUntil([this] { return window->paused(); }, PhaseScheduler::kPeriodMs));
    EXPECT_TRUE(overlay().isVisible());
    EXPECT_EQ(session->msUntilDue(), GameSession::kPausedButtonPollMs);
    const int asks = pauseButton.asks;
    advance(1000);
    EXPECT_TRUE(window->paused()) << "one press, one toggle";
    EXPECT_EQ(pauseButton.asks - asks, 1000 / GameSession::kPausedButtonPollMs)
        << "the pause asks at its own pace";
    pauseButton.presses = 1;
    ASSERT_TRUE(advanceUntil([this] { return !window->paused(); }, GameSession::kPausedButtonPollMs));
    EXPECT_FALSE(overlay().isVisible());
}

// Start on the title pauses nothing, not even the game it is followed by; with no controller
// there a pause waits on the keys alone and asks for nothing.
TEST_F(PauseTest, StartOnTheTitlePausesNothingAndAPauseWithoutAControllerAsksNothing) {
    waitForTitle();
    pauseButton.presses = 1;
    advance(1000);
    EXPECT_EQ(pauseButton.presses, 0) << "the title never read Start";
    EXPECT_FALSE(window->paused());
    startGame();
    EXPECT_FALSE(window->paused()) << "a press on the title paused the game";
    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(window->paused());
    const int asks = pauseButton.asks;
    advance(1000);
    EXPECT_EQ(pauseButton.asks, asks) << "a pause with no controller asked for Start";
}

// A P that comes while a tick runs (the wipe's pauses block the thread) waits in the event queue:
// the tick ends as it would have, and the game pauses right after it.
TEST_F(PauseTest, APauseDuringATickTakesEffectWhenTheTickEnds) {
    startGame();
    bool pausedInsideTheTick = true;
    int ticksSince = 0;
    session->core().addTickObserver([&](Phase, std::int64_t) {
        if (ticksSince++ == 0) {
            QCoreApplication::postEvent(window.get(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier));
            pausedInsideTheTick = window->paused();
        }
    });
    ASSERT_TRUE(advanceUntil([&] { return ticksSince > 0; }));
    EXPECT_FALSE(window->paused()) << "the key was taken inside the tick";
    QCoreApplication::sendPostedEvents(window.get(), QEvent::KeyPress);
    ASSERT_TRUE(window->paused());
    EXPECT_FALSE(pausedInsideTheTick);
    const int ticksThen = ticksSince;
    advance(300);
    EXPECT_EQ(ticksSince, ticksThen);
}

// While paused the help card still opens and docks, and closing the window saves the ranking.
TEST_F(PauseTest, WhilePausedTheHelpCardOpensAndClosingSavesTheRanking) {
    startGame();
    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(window->paused());
    window->hel_Click();
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
    const QRect outer = window->frameGeometry();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return help->pos() == QPoint(outer.x() + outer.width(), outer.y()); }, 5000))
        << "the help card does not dock while paused";

    std::filesystem::remove(scoreFile());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(std::filesystem::exists(scoreFile())) << "closing while paused saved no ranking";
}

}  // namespace briquo::test
