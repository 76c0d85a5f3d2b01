// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "tests/dialog/DialogTestSupport.h"
#include "ui/qt/Controls.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/SideWindows.h"

namespace briquo::test {
namespace {

// Drives the help card through the same calls that HELPON and HELPOFF make on a SideWindows
// object, with a plain widget standing in for the main window. The tests check the card's fixed
// layout, its painted pixels, how many cards can exist, what closes it, and how a timer keeps it
// at the main window's right edge. Closed cards are deleted later through the event queue, so
// counts and null checks have to come after flushDeletes. Docking also happens on the event loop,
// so positions are waited for instead of being read straight after a move.
class HelpWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mainWindow.setFixedSize(495, 447);
        mainWindow.move(40, 30);
        mainWindow.show();
    }

    // Pending deletions run first, so a card that was closed but not yet destroyed cannot be
    // counted. A hidden card does not count either. The whole && expression is the condition of
    // the ?:, so a window adds 1 only when both parts hold.
    int openHelpWindows() {
        flushDeletes();
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            open += qobject_cast<HelpWindow*>(w) != nullptr && w->isVisible() ? 1 : 0;
        }
        return open;
    }

    QPoint dockedPlace() const {
        // The frame is included, so the card lines up with the title bar and not with the client
        // area. x + width is the first column past the frame; QRect::right() would be one less and
        // make the windows overlap by a pixel.
        const QRect outer = mainWindow.frameGeometry();
        return {outer.x() + outer.width(), outer.y()};
    }

    // Declared before side, which takes its address: members are destroyed in reverse order, so
    // side goes while the main window still exists.
    QWidget mainWindow;
    SideWindows side{&mainWindow, gradientTile(40), gradientTile(200)};
};

TEST_F(HelpWindowTest, ShowsTheHelpCardAsDesigned) {
    side.hel_Click();
    HelpWindow* help = side.help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("HELP"));
    EXPECT_EQ(help->size(), QSize(174, 447));
    // Equal minimum and maximum sizes are what make the card impossible to resize.
    EXPECT_EQ(help->minimumSize(), help->maximumSize());
    EXPECT_FALSE(help->isEnabled());
    EXPECT_FALSE(help->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(help->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(help->windowFlags() & Qt::WindowMinMaxButtonsHint);

    struct Text {
        const char* name;
        QRect place;
        const char* text;
        int pixelSize;
    };
    // Places are relative to the label's parent. Label6 sits in Frame1, so its (16, 16) is (40,
    // 336) on the card once the frame's (24, 320) is added.
    const Text texts[] = {
        {"Label8", {24, 40, 137, 33}, "３個以上同時に消すとレベルアップ", 16},
        {"Label9", {40, 112, 113, 33}, "落ちたラインを無条件に消去", 16},
        {"Label1", {40, 160, 97, 17}, "カーソルキー", 16},
        {"Label2", {16, 224, 145, 17}, "回転\u3000ＯＲ\u3000スタート", 16},
        {"Label3", {16, 288, 17, 17}, "左", 16},
        {"Label4", {72, 288, 41, 17}, "落下", 16},
        {"Label5", {144, 288, 17, 17}, "右", 16},
        {"Label6", {16, 16, 97, 17}, "スペースキー", 16},
        {"Label7", {16, 360, 145, 17}, "回転\u3000ＯＲ\u3000スタート", 16},
        {"Label11", {16, 392, 137, 17}, "推奨解像度1024\uFF58768", 13},
        {"Label10", {104, 432, 65, 9}, "BY TORVIK", 11},
    };
    for (const Text& t : texts) {
        auto* label = help->findChild<QLabel*>(QString::fromLatin1(t.name));
        ASSERT_NE(label, nullptr) << t.name;
        EXPECT_EQ(label->geometry(), t.place) << t.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text)) << t.name;
        EXPECT_EQ(label->font().pixelSize(), t.pixelSize) << t.name;
        EXPECT_TRUE(label->font().bold()) << t.name;
    }
    auto* frame1 = help->findChild<QWidget*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame1, nullptr);
    EXPECT_EQ(frame1->geometry(), QRect(24, 320, 121, 41));
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("Label6"))->parentWidget(), frame1);

    const QImage card = help->grab().toImage();
    EXPECT_EQ(card.pixelColor(2, 2), QColor(Qt::black));
    // The texts stay white although the card is disabled, and the two-line labels use both lines.
    EXPECT_GT(countColour(card, QRect(40, 160, 97, 17), Qt::white), 20);
    // Label8 covers rows 40 to 72. The strip starts 17 rows down, at 57, and takes the last 16, so
    // white here means the text really wrapped. Label9 is checked the same way from 112 + 17 =
    // 129.
    EXPECT_GT(countColour(card, QRect(24, 57, 137, 16), Qt::white), 20) << "second line of Label8";
    EXPECT_GT(countColour(card, QRect(40, 129, 113, 16), Qt::white), 20) << "second line of Label9";
    // Read from the Active group because the card is disabled, and the Disabled group may hold
    // another colour.
    const QColor highlighted = help->palette().color(QPalette::Active, QPalette::HighlightedText);
    EXPECT_GT(countColour(card, QRect(104, 432, 65, 9), highlighted), 5);
    // Row 441 is the first below Label10 (432 + 9), and six rows reach 446, the card's last. Ink
    // here would mean the label no longer clips its text.
    EXPECT_EQ(countColour(card, QRect(104, 441, 65, 6), highlighted), 0) << "Label10 is cut at 9 px";

    // The orb and the sword, each tile pixel a sharp 2 × 2 block.
    struct Tile {
        QPoint place;
        int blue;
    };
    // The blues 40 and 200 are those the fixture gave its two tiles, so swapped pictures fail.
    // Source pixel (5, 9) of the first has colour (80, 144, 40) and must appear at both (82, 26)
    // and (83, 27); smooth scaling would blend the two corners apart.
    for (const Tile& tile : {Tile{{72, 8}, 40}, Tile{{72, 80}, 200}}) {
        for (const QPoint source : {QPoint(0, 0), QPoint(5, 9), QPoint(15, 15)}) {
            const QColor expected(source.x() * 16, source.y() * 16, tile.blue);
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)}) {
                EXPECT_EQ(card.pixelColor(tile.place + 2 * source + corner), expected)
                    << "tile at " << tile.place.y() << ", pixel " << source.x() << "," << source.y();
            }
        }
    }
}

// Where the triangle's base lies: the row or column of the key's face with the most outline.
QPoint triangleBase(const QImage& key) {
    QPoint widest;
    int widestRow = 0;
    int widestColumn = 0;
    // Scans the inner part of the 32-pixel key, leaving out its border, whose dark lines would
    // otherwise outnumber the triangle's. One pass counts row i and column i together.
    for (int i = 6; i <= 24; ++i) {
        int inRow = 0;
        int inColumn = 0;
        for (int j = 6; j <= 24; ++j) {
            inRow += key.pixelColor(j, i) == QColor(Qt::black) ? 1 : 0;
            inColumn += key.pixelColor(i, j) == QColor(Qt::black) ? 1 : 0;
        }
        if (inRow > widestRow) {
            widestRow = inRow;
            widest.setY(i);
        }
        if (inColumn > widestColumn) {
            widestColumn = inColumn;
            widest.setX(i);
        }
    }
    // The stronger of the two decides the axis, and the other coordinate is set to the centre, 15,
    // so the caller sees an offset along one axis. A tie counts as a column.
    return widestRow > widestColumn ? QPoint(15, widest.y()) : QPoint(widest.x(), 15);
}

TEST(KeyPictures, AreThirtyTwoSquareWithSixteenColours) {
    for (const char* name : {":/keys/up.png", ":/keys/down.png", ":/keys/left.png", ":/keys/right.png"}) {
        const QImage key(QString::fromLatin1(name));
        EXPECT_EQ(key.size(), QSize(32, 32)) << name;
        // colorCount is the length of the colour table and is 0 for an image without one, so this
        // also proves that the picture is stored with a palette.
        EXPECT_EQ(key.colorCount(), 16) << name;
    }
}

TEST_F(HelpWindowTest, ArrowKeysPointTheWayTheirLabelsSay) {
    side.hel_Click();
    const QImage card = side.help()->grab().toImage();
    struct Key {
        const char* image;
        QPoint place;
        QPoint direction;
    };
    const Key keys[] = {
        {"Image4", {72, 192}, {0, -1}},
        {"Image2", {8, 256}, {-1, 0}},
        {"Image1", {72, 256}, {0, 1}},
        {"Image3", {136, 256}, {1, 0}},
    };
    for (const Key& key : keys) {
        auto* image = side.help()->findChild<PictureBox*>(QString::fromLatin1(key.image));
        ASSERT_NE(image, nullptr) << key.image;
        EXPECT_EQ(image->geometry(), QRect(key.place, QSize(32, 32))) << key.image;

        // Cut out so that coordinates start at the key's own corner, as triangleBase expects.
        const QImage shown = card.copy(QRect(key.place, QSize(32, 32)));
        EXPECT_EQ(shown.pixelColor(15, 15), QColor(192, 192, 192)) << key.image << ": a grey cap";
        // The base sits on the far side from where the triangle points.
        const QPoint base = triangleBase(shown) - QPoint(15, 15);
        // Reduces the offset to a sign per axis, treating up to 2 pixels from the centre as none.
        // An upward triangle has its base below the centre, giving (0, 1), the negative of its
        // direction (0, -1).
        EXPECT_EQ(QPoint(base.x() > 2    ? 1
                         : base.x() < -2 ? -1
                                         : 0,
                         base.y() > 2    ? 1
                         : base.y() < -2 ? -1
                                         : 0),
                  -key.direction)
            << key.image;
    }
}

TEST_F(HelpWindowTest, HelpOnTwiceGivesOneCardAndHelpOffWithoutOneDoesNothing) {
    side.heloff_Click();
    EXPECT_EQ(openHelpWindows(), 0);

    side.hel_Click();
    // A QPointer turns null when the card is destroyed, which a plain pointer could not show.
    QPointer<HelpWindow> first = side.help();
    side.hel_Click();
    EXPECT_EQ(side.help(), first);
    EXPECT_EQ(openHelpWindows(), 1);

    side.heloff_Click();
    // Has to come before the null check: the count is what runs the deferred deletion.
    EXPECT_EQ(openHelpWindows(), 0);
    EXPECT_TRUE(first.isNull());
    side.heloff_Click();
    EXPECT_EQ(openHelpWindows(), 0);

    // No deletions are run between these three clicks, so the new card is asked for while the old
    // one may still be waiting to be destroyed.
    side.hel_Click();
    side.heloff_Click();
    side.hel_Click();
    EXPECT_EQ(openHelpWindows(), 1) << "HELPON right after HELPOFF opens a new card";
}

TEST_F(HelpWindowTest, OnlyTheMainWindowCanCloseOrHideTheCard) {
    side.hel_Click();
    QPointer<HelpWindow> help = side.help();
    help->close();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(openHelpWindows(), 1);

    // Restoring the card may take a turn of the event loop, hence the wait.
    help->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !help->isMinimized(); }, 1000));
}

TEST_F(HelpWindowTest, FollowsTheMainWindowsRightEdgeEvenOffTheScreen) {
    side.hel_Click();
    HelpWindow* help = side.help();
    EXPECT_EQ(help->dockTimer().interval(), 33);
    EXPECT_TRUE(help->dockTimer().isActive());
    EXPECT_EQ(help->findChild<QTimer*>(QStringLiteral("hlp")), &help->dockTimer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->pos() == dockedPlace(); }, 1000));

    const QRect screen = mainWindow.screen()->geometry();
    // The second place leaves the main window partly visible but puts its right edge, and so the
    // card, beyond the screen. The third puts both outside. The card must not be pulled back in.
    for (const QPoint place :
         {QPoint(200, 90), QPoint(screen.right() - 100, 10), QPoint(screen.right() + 50, 0)}) {
        mainWindow.move(place);
        // If the platform had adjusted the move, the off-screen cases would no longer be tested,
        // so the test stops here.
        ASSERT_EQ(mainWindow.pos(), place);
        // 300 ms leaves room for about nine ticks of the 33 ms timer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return help->pos() == dockedPlace(); }, 300)) << place.x();
        EXPECT_EQ(help->pos().y(), mainWindow.frameGeometry().y());
    }
}

TEST_F(HelpWindowTest, ACardOpenWhileTheNameIsAskedStaysDockedAndTheMainWindowsClosingEndsBoth) {
    side.hel_Click();
    std::vector<std::string> entered;
    // Records each confirmed name, so the empty list at the end proves that closing did not count
    // as an entry.
    side.openNamePrompt(2, [&](const std::string& typed) {
        entered.push_back(typed);
        return typed;
    });
    ASSERT_NE(side.dialog(), nullptr);
    EXPECT_FALSE(mainWindow.isEnabled());
    mainWindow.move(120, 60);
    EXPECT_TRUE(QTest::qWaitFor([&] { return side.help()->pos() == dockedPlace(); }, 300));

    QPointer<HelpWindow> help = side.help();
    QPointer<RankingDialog> dialog = side.dialog();
    side.closeAll();
    // closeAll leaves the deletions queued; without this the pointers could still be set.
    flushDeletes();
    EXPECT_TRUE(help.isNull());
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(entered.empty());
}

}  // namespace
}  // namespace briquo::test
