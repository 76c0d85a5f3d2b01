// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "flow/GameCore.h"
#include "flow/Headless.h"
#include "rules/Random.h"
#include "tests/dialog/DialogTestSupport.h"
#include "tests/support/BoardViewSpy.h"
#include "tests/support/NamePromptSpy.h"
#include "tests/support/ScriptedInput.h"
#include "ui/qt/RankingDialog.h"

namespace briquo::test {
namespace {

// A finished game whose score has just found its slot: the game core with every phase off, the
// prompt opened, and a plain window standing in for the main window.
class RankingDialogTest : public ::testing::Test {
  protected:
    // Ranks 0 to 4 score 500, 400, 300, 200, 100; slots 5 to 10 hold entries the game never touches.
    static RankingTable table() {
        RankingTable t;
        const char* names[kRankSlots] = {"first", "second", "third", "fourth", "fifth", "pushed",
                                         "six",   "seven",  "eight", "nine",   "ten"};
        for (int i = 0; i < kRankSlots; ++i) {
            // Gives 500, 400, 300, 200, 100 and then 55 down to 50, so scores fall strictly and no
            // two slots can be mistaken for each other. The arithmetic is done in int, hence the
            // cast.
            t.rankScores[i] = static_cast<std::int16_t>(i < 5 ? 500 - 100 * i : 60 - i);
            t.rankNames[i] = names[i];
        }
        return t;
    }

    // Ends a game with these points and opens the dialog the way the main window does.
    RankingDialog* finishGame(std::int16_t points) {
        // Loading a fresh table on every call lets a test finish several games in a loop, each
        // ranked against the same five scores.
        core.formLoad(table());
        core.internals().state.points = points;
        // This tick ranks the points and opens the prompt in the core, so rankSlot must not be
        // read before it.
        core.start_Timer();
        EXPECT_TRUE(core.namePromptOpen());
        mainWindow.show();
        dialog = new RankingDialog(&mainWindow, core.state().rankSlot,
                                   [this](const std::string& typed) { return core.confirmRankEntry(typed); });
        dialog->show();
        return dialog;
    }

    // True when the dialog has been destroyed, not merely hidden: closing it queues the deletion,
    // which is run here before the pointer is read.
    bool dialogGone() {
        flushDeletes();
        return dialog.isNull();
    }

    BoardViewSpy view;
    ScriptedInput input;
    NamePromptSpy prompt;
    ManualClock clock;
    GameRandom random;
    // Keeps references to the five objects above, so they must be declared before it.
    GameCore core{view, input, prompt, clock, random};
    // Declared after the core and so destroyed before it: a dialog that goes down with this window
    // never outlives the core its callback uses.
    QWidget mainWindow;
    QPointer<RankingDialog> dialog;
};

TEST_F(RankingDialogTest, LaysOutTheNameBoxWithTheFocusAndAButtonThatEnterDoesNotPress) {
    // 450 falls between 500 and 400, so the entry belongs in slot 1.
    finishGame(450);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->size(), QSize(155, 88));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);

    EXPECT_EQ(dialog->caption()->geometry(), QRect(24, 8, 113, 17));
    EXPECT_EQ(dialog->caption()->text(), QStringLiteral("YOUR NAME?"));
    EXPECT_EQ(dialog->nameBox()->geometry(), QRect(8, 32, 137, 25));
    EXPECT_EQ(dialog->nameBox()->text(), QString());
    EXPECT_TRUE(dialog->nameBox()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(dialog->okButton()->geometry(), QRect(24, 64, 105, 20));
    EXPECT_EQ(dialog->okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->caption()->font().pixelSize(), 16);
    EXPECT_TRUE(dialog->caption()->font().bold() && dialog->caption()->font().italic());
    EXPECT_EQ(dialog->nameBox()->font().pixelSize(), 21);

    // Black, with white letters in the label.
    const QImage picture = dialog->grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::black));
    // This point is right of the button, which ends at x = 128, and below the name box, so it
    // shows bare background.
    EXPECT_EQ(picture.pixelColor(150, 80), QColor(Qt::black));
    EXPECT_GT(countColour(picture, QRect(24, 8, 113, 17), Qt::white), 20);

    // The box has the focus, and the button comes next.
    EXPECT_EQ(dialog->focusWidget(), dialog->nameBox());
    EXPECT_EQ(dialog->nameBox()->nextInFocusChain(), dialog->okButton());

    // A name longer than six may be typed in full; Enter in the box leaves the dialog open.
    QTest::keyClicks(dialog->nameBox(), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(dialog->nameBox()->text(), QStringLiteral("ABCDEFGHIJ"));
    // Return and the keypad's Enter are separate keys in Qt, and a default button would react to
    // either.
    QTest::keyClick(dialog->nameBox(), Qt::Key_Return);
    QTest::keyClick(dialog->nameBox(), Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(core.namePromptOpen());

    // Space on the button is OK, and the box shows the name cut as it is stored.
    QTest::keyClick(dialog->okButton(), Qt::Key_Space);
    EXPECT_EQ(core.ranking().rankNames[1], "ABCDEF");
    EXPECT_FALSE(core.namePromptOpen());
    EXPECT_FALSE(dialog->isVisible());
    // The box can still be read after OK because the dialog is only hidden so far; dialogGone,
    // which destroys it, must come last.
    EXPECT_EQ(dialog->nameBox()->text(), QStringLiteral("ABCDEF"));
    EXPECT_TRUE(dialogGone());
}

TEST_F(RankingDialogTest, CaptionSaysTheRankWithASignPlace) {
    struct Case {
        std::int16_t points;
        const char* caption;
    };
    for (const Case& c :
         {Case{501, " 1th RANK IN !!"}, Case{301, " 3th RANK IN !!"}, Case{101, " 5th RANK IN !!"}}) {
        finishGame(c.points);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption)) << c.points;
        // Clears the dialog away before the next round opens another over the same main window.
        dialog->closeWithoutEntry();
    }
}

TEST_F(RankingDialogTest, OkStoresTheTypedNameAsTheRankingKeepsIt) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // The limit is six characters, not bytes: the six kana take 18 bytes in UTF-8 and stay whole.
    // Empty input becomes "?", while blanks are kept as a name and merely cut, eight to six.
    const Case cases[] = {
        {"", "?"},
        {"ABCDEFGH", "ABCDEF"},
        {"ABCDEF", "ABCDEF"},
        {"やまだたろう", "やまだたろう"},
        {"やまだたろうです", "やまだたろう"},
        {"   ", "   "},
        {"        ", "      "},
    };
    for (const Case& c : cases) {
        // 350 lies between 400 and 300, which is why slot 2 is read below.
        finishGame(350);
        dialog->nameBox()->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        EXPECT_EQ(core.ranking().rankNames[2], c.stored) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(core.ranking().rankScores[2], 350);
        EXPECT_EQ(dialog->nameBox()->text(), QString::fromUtf8(c.stored));
    }
}

TEST_F(RankingDialogTest, EntryMovesTheLowerRanksDownAndLeavesSlotsSixToTenAlone) {
    struct Case {
        std::int16_t points;
        std::int16_t slot;
    };
    // The two ends of the table: 900 beats all five ranks and moves them all, 150 beats only the
    // 100 in slot 4.
    for (const Case& c : {Case{900, 0}, Case{150, 4}}) {
        finishGame(c.points);
        // The loops below split the table at this slot, so a wrong one ends the test here.
        ASSERT_EQ(core.state().rankSlot, c.slot);
        dialog->nameBox()->setText(QStringLiteral("NEW"));
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

        const RankingTable before = table();
        const RankingTable& after = core.ranking();
        for (int i = 0; i < c.slot; ++i) {
            EXPECT_EQ(after.rankNames[i], before.rankNames[i]) << i;
        }
        EXPECT_EQ(after.rankNames[c.slot], "NEW");
        EXPECT_EQ(after.rankScores[c.slot], c.points);
        // Slot 5 receives the former fifth rank, so "pushed" is overwritten. With 900, 500 moves
        // to slot 1 and 100 to slot 5; with 150, only "fifth" moves.
        for (int i = c.slot; i < 5; ++i) {
            EXPECT_EQ(after.rankNames[i + 1], before.rankNames[i]) << i;
            EXPECT_EQ(after.rankScores[i + 1], before.rankScores[i]) << i;
        }
        // Starts at 6 because slot 5 was just filled by the shift.
        for (int i = 6; i < kRankSlots; ++i) {
            EXPECT_EQ(after.rankNames[i], before.rankNames[i]) << i;
            EXPECT_EQ(after.rankScores[i], before.rankScores[i]) << i;
        }
    }
}

TEST_F(RankingDialogTest, MainWindowIsDisabledUntilOkAndTheTitleTicksOnePeriodLater) {
    finishGame(250);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_FALSE(core.nextDueMs().has_value()) << "every phase is off while the dialog waits";
    clock.set(1000);
    // Four seconds pass with the dialog open, and the empty line after them shows that no title
    // tick got through.
    runUntil(core, clock, 5000);
    EXPECT_EQ(view.rankLines[3], "");

    dialog->nameBox()->setText(QStringLiteral("Mio"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(dialogGone());

    // OK was pressed at 5000 and the title period is 45 ms, so 5044 is the last moment without the
    // line and 5045 the first with it. The period counts from OK, not from the time the game
    // ended.
    runUntil(core, clock, 5044);
    EXPECT_EQ(view.rankLines[3], "");
    runUntil(core, clock, 5045);
    EXPECT_EQ(view.rankLines[3], " 4. 250 Mio");
    // The line is numbered from 1, so slot 4 reads 5; it now holds "fourth", moved down from slot
    // 3.
    EXPECT_EQ(view.rankLines[4], " 5. 200 fourth");
}

TEST_F(RankingDialogTest, ClosingItFromTheDesktopCountsAsOkWithTheTypedText) {
    finishGame(450);
    QTest::keyClicks(dialog->nameBox(), QStringLiteral("Alt F4"));
    // Goes through the native window, so the dialog sees a close request from outside and not a
    // call to its own closeWithoutEntry. "Alt F4" has exactly six characters and is stored uncut.
    dialog->windowHandle()->close();  // what Alt+F4 or a window manager's close button delivers
    EXPECT_EQ(core.ranking().rankNames[1], "Alt F4");
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(dialogGone());
}

TEST_F(RankingDialogTest, AMinimisedDialogComesBackUnlessTheMainWindowWentDownToo) {
    finishGame(450);
    dialog->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isMinimized(); }, 1000));

    // The main window goes down first, so that it is already minimised when the dialog's own state
    // changes.
    mainWindow.setWindowState(Qt::WindowMinimized);
    dialog->setWindowState(Qt::WindowMinimized);
    // Gives a restore time to happen; without the wait the next check would pass even if the
    // dialog came back a moment later.
    QTest::qWait(20);
    EXPECT_TRUE(dialog->isMinimized());
}

TEST_F(RankingDialogTest, TheMainWindowClosingItMakesNoEntry) {
    finishGame(450);
    QTest::keyClicks(dialog->nameBox(), QStringLiteral("gone"));
    dialog->closeWithoutEntry();
    // Compares the whole table, so neither a name, a score nor a shift may have slipped in.
    EXPECT_EQ(core.ranking(), table());
    // The core was never given an answer, so it still regards the prompt as open although the
    // dialog has gone.
    EXPECT_TRUE(core.namePromptOpen());
    EXPECT_TRUE(dialogGone());
}

}  // namespace
}  // namespace briquo::test
