// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "ranking/ScoreFile.h"
#include "tests/dialog/DialogTestSupport.h"
#include "tests/support/WindowFixture.h"
#include "ui/qt/Controls.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/RankingDialog.h"

namespace briquo::test {
namespace {

template <typename Window>
std::vector<Window*> openWindows() {
    flushDeletes();
    std::vector<Window*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(w); window != nullptr && window->isVisible()) {
            open.push_back(window);
        }
    }
    return open;
}

// The main window with its two side windows: the help labels, the name prompt and the closing.
class MainWindowDialogsTest : public WindowFixture {
  protected:
    // A finished game of these points at the next game-over tick, as a blocked spawn leaves it.
    RankingDialog* endGameWith(std::int16_t points) {
        waitForTitle();
        EXPECT_TRUE(advanceUntil([&] { return !rankLine(0)->text().startsWith(QStringLiteral("Label")); }));
        session->core().internals().scheduler.disable(Phase::title);
        session->core().internals().state.points = points;
        session->core().start_Timer();
        const std::vector<RankingDialog*> dialogs = openWindows<RankingDialog>();
        return dialogs.size() == 1 ? dialogs.front() : nullptr;
    }

    QLabel* rankLine(int i) { return window->findChild<QLabel*>(QStringLiteral("rank%1").arg(i)); }

    std::string savedBytes() const {
        std::ifstream in(scoreFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(MainWindowDialogsTest, ARankingScoreOpensTheDialogAndItsOkShowsTheNewLineOnTheTitle) {
    RankingDialog* dialog = endGameWith(1200);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" 2th RANK IN !!"));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(dialog->nameBox()->text().isEmpty());
    EXPECT_EQ(rankLine(1)->text(), QStringLiteral(" 2. 1000 MossKettle"));

    dialog->nameBox()->insert(QStringLiteral("さくらこ"));  // as an input method commits it
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(openWindows<RankingDialog>().empty());
    EXPECT_EQ(session->core().ranking().rankNames[1], "さくらこ");
    // The line shows at the first title tick, one period after OK.
    EXPECT_EQ(rankLine(1)->text(), QStringLiteral(" 2. 1000 MossKettle"));
    EXPECT_TRUE(advanceUntil([&] { return rankLine(1)->text() == QStringLiteral(" 2. 1200 さくらこ"); }));
    EXPECT_EQ(rankLine(2)->text(), QStringLiteral(" 3. 1000 MossKettle"));

    // The next entry is asked for in a new dialog with an empty box.
    RankingDialog* next = endGameWith(500);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->nameBox()->text().isEmpty());
    EXPECT_EQ(next->windowTitle(), QStringLiteral(" 5th RANK IN !!"));
}

TEST_F(MainWindowDialogsTest, TheHelpLabelsOpenOneHelpWindowAndCloseIt) {
    auto* hel = window->findChild<ClickLabel*>(QStringLiteral("hel"));
    auto* heloff = window->findChild<ClickLabel*>(QStringLiteral("heloff"));
    QTest::mouseClick(heloff, Qt::LeftButton);
    EXPECT_TRUE(openWindows<HelpWindow>().empty());

    QTest::mouseClick(hel, Qt::LeftButton);
    QTest::mouseClick(hel, Qt::LeftButton);
    ASSERT_EQ(openWindows<HelpWindow>().size(), 1u);
    HelpWindow* help = openWindows<HelpWindow>().front();
    const QRect outer = window->frameGeometry();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return help->pos() == QPoint(outer.x() + outer.width(), outer.y()); }, 5000));

    QTest::mouseClick(heloff, Qt::LeftButton);
    EXPECT_TRUE(openWindows<HelpWindow>().empty());
}

TEST_F(MainWindowDialogsTest, ClosingTheMainWindowClosesTheHelpWindow) {
    QTest::mouseClick(window->findChild<ClickLabel*>(QStringLiteral("hel")), Qt::LeftButton);
    ASSERT_EQ(openWindows<HelpWindow>().size(), 1u);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(openWindows<HelpWindow>().empty());
}

TEST_F(MainWindowDialogsTest, AMainWindowGoingAwayTakesTheDialogWithItAndMakesNoEntry) {
    QTest::mouseClick(window->findChild<ClickLabel*>(QStringLiteral("hel")), Qt::LeftButton);
    QPointer<RankingDialog> dialog = endGameWith(1200);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->nameBox(), QStringLiteral("late"));
    // Closed while disabled only by the end of the session, not by its close box, which brings
    // the dialog forward instead.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }, 5000));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 5000));

    window.reset();
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(openWindows<HelpWindow>().empty());
}

// A program that never reaches its closing (killed, a power cut) still keeps the entry: OK saves
// at once, and the closing writes the very same bytes again.
TEST_F(MainWindowDialogsTest, OkSavesTheEntryAtOnceAsTheClosingWouldSaveIt) {
    RankingDialog* dialog = endGameWith(1200);
    ASSERT_NE(dialog, nullptr);
    const std::string loaded = savedBytes();
    dialog->nameBox()->insert(QStringLiteral("Hanako"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    const std::string atOk = savedBytes();
    EXPECT_NE(atOk, loaded);
    EXPECT_EQ(rankingFromBytes(atOk).rankNames[1], "Hanako");
    EXPECT_EQ(rankingFromBytes(atOk).rankScores[1], 1200);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(savedBytes(), atOk);
}

// The session log while it lives: the briquo.session category on, its lines kept.
class SessionLogLines {
  public:
    SessionLogLines() {
        lines_ = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("briquo.session.debug=true"));
        previous_ =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                if (QLatin1String(context.category) == QLatin1String("briquo.session")) {
                    lines_->push_back(text.toStdString());
                }
            });
    }
    ~SessionLogLines() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        lines_ = nullptr;
    }
    SessionLogLines(const SessionLogLines&) = delete;
    SessionLogLines& operator=(const SessionLogLines&) = delete;

    bool has(const std::string& start) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.starts_with(start); });
    }

    std::vector<std::string> lines;

  private:
    static inline std::vector<std::string>* lines_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// The log says "ranking saved" after an OK and at the end only when the save was made, and the
// failure when it was not: the second time, the score file's folder is gone. The player reads each
// failure in the session's messages.
TEST_F(MainWindowDialogsTest, TheLogSaysWhetherTheRankingWasSaved) {
    const SessionLogLines log;
    RankingDialog* dialog = endGameWith(1200);
    ASSERT_NE(dialog, nullptr);
    dialog->nameBox()->insert(QStringLiteral("Hanako"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(log.has("name confirmed, ranking saved"));
    EXPECT_TRUE(messages.lines.empty());

    ASSERT_TRUE(folder.remove());
    dialog = endGameWith(500);
    ASSERT_NE(dialog, nullptr);
    dialog->nameBox()->insert(QStringLiteral("Taro"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(log.has("name confirmed, the ranking was not saved: "));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(log.has("session ended, the ranking was not saved: "));
    EXPECT_FALSE(log.has("session ended, ranking saved"));
    EXPECT_EQ(messages.lines.size(), 2u);
    for (const std::string& line : messages.lines) {
        EXPECT_TRUE(line.starts_with("the ranking was not saved: ")) << line;
    }
}

// A signal's end comes while the dialog is open too, where the close box does nothing: the
// dialog goes without its entry and the table is saved as it stands.
TEST_F(MainWindowDialogsTest, EndingTheSessionWithTheDialogOpenSavesTheTableWithoutTheEntry) {
    QPointer<RankingDialog> dialog = endGameWith(1200);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->nameBox(), QStringLiteral("late"));
    QSignalSpy ended(window.get(), &MainWindow::sessionEnded);

    window->endSession();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ended.count(), 1);
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
    const RankingTable saved = rankingFromBytes(savedBytes());
    EXPECT_EQ(saved.rankNames[1], "MossKettle");
    EXPECT_EQ(saved.rankScores[1], 1000);
    EXPECT_EQ(savedBytes(), rankingBytes(session->core().ranking()));
}

// Ctrl+Q quits as the close box does: the ranking is saved and the program is over.
TEST_F(MainWindowDialogsTest, CtrlQQuitsAsTheCloseBoxDoes) {
    std::filesystem::remove(scoreFile());
    QSignalSpy ended(window.get(), &MainWindow::sessionEnded);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(savedBytes(), rankingBytes(session->core().ranking()));
}

// With the name dialog asking, Ctrl+Q does what the close box does then: the dialog comes
// forward, nothing ends, and the entry is still asked for. In the dialog it is no command at all.
TEST_F(MainWindowDialogsTest, CtrlQWithTheNameDialogOpenBringsTheDialogForward) {
    QPointer<RankingDialog> dialog = endGameWith(1200);
    ASSERT_NE(dialog, nullptr);
    QSignalSpy ended(window.get(), &MainWindow::sessionEnded);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 5000));
    QTest::keyClick(dialog->nameBox(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());

    // On the disabled main window, through the window system as a player's key comes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }, 5000));
    QTest::keyClick(window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 5000));
    EXPECT_EQ(ended.count(), 0);
}

}  // namespace
}  // namespace briquo::test
