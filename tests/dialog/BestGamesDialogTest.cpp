// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The best-games list as the player sees it: best first, sortable by any column, a file that
// cannot be read greyed and not to be watched, Watch closing the list with the game chosen.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ui/qt/BestGamesDialog.h"

namespace briquo::test {
namespace {

using recording::GameFigures;
using recording::ListedGame;

std::chrono::sys_seconds at(int hour, int minute) {
    using namespace std::chrono;
    return sys_days(2026y / December / 20) + hours(hour) + minutes(minute);
}

ListedGame game(const char* file, std::chrono::sys_seconds ended, std::optional<GameFigures> figures,
                int namePoints = 0) {
    ListedGame listed;
    listed.file = file;
    listed.name = {ended, figures ? figures->points : namePoints, !figures || figures->finished, 1, false};
    listed.figures = figures;
    if (!figures) {
        listed.problem = "cut short: it does not end with its end line";
    }
    return listed;
}

void keepShot(const QImage& image, const char* name) {
    const QByteArray folder = qgetenv("BRIQUO_MENU_SHOTS");
    if (!folder.isEmpty()) {
        image.save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + QStringLiteral(".png"));
    }
}

// How many pixels of a cell differ from its ground, the colour just inside its top left corner.
int inkPixels(const QImage& shot, const QRect& cell) {
    const QRgb ground = shot.pixel(cell.topLeft() + QPoint(1, 1));
    int ink = 0;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        for (int x = cell.left() + 1; x < cell.right(); ++x) {
            ink += shot.pixel(x, y) != ground ? 1 : 0;
        }
    }
    return ink;
}

// The darkest pixel of a cell: its text's ink.
QRgb inkOf(const QImage& shot, const QRect& cell) {
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (qGray(shot.pixel(x, y)) < qGray(darkest)) {
                darkest = shot.pixel(x, y);
            }
        }
    }
    return darkest;
}

class BestGamesDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        owner.resize(100, 100);
        owner.show();
        // Best first, as bestGames() gives them.
        games = {
            game("/r/20261220-093000Z-1840-unfinished.briquo-game", at(9, 30),
                 GameFigures{1840, 30, 5, 3'725'000, false}),
            game("/r/20261220-091000Z-1840.briquo-game", at(9, 10), GameFigures{1840, 23, 2, 185'500, true}),
            game("/r/20261220-092000Z-300.briquo-game", at(9, 20), std::nullopt, 300),
            game("/r/20261220-090000Z-20.briquo-game", at(9, 0), GameFigures{20, 1, 0, 18'000, true}),
        };
        dialog = std::make_unique<BestGamesDialog>(games, QStringLiteral("/r"), &owner);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    void TearDown() override {
        dialog.reset();
        ::unsetenv("TZ");
        ::tzset();
    }

    QTableWidget& table() { return *dialog->table(); }
    QString text(int row, int column) { return table().item(row, column)->text(); }
    // A cell's place in the dialog's pixels.
    QRect cellRect(int row, int column) {
        const QRect inView = table().visualItemRect(table().item(row, column));
        return {table().viewport()->mapTo(dialog.get(), inView.topLeft()), inView.size()};
    }
    QImage grab() { return dialog->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget owner;
    std::vector<ListedGame> games;
    std::unique_ptr<BestGamesDialog> dialog;
};

TEST_F(BestGamesDialogTest, ListsEveryGameBestFirstWithWhatItCameTo) {
    const QImage shot = grab();
    keepShot(shot, "best-games");
    ASSERT_EQ(table().rowCount(), 4);
    const QStringList rows[] = {
        {"2026-12-20 09:30:00", "1840", "30", "Max", "1:02:05", "いいえ"},
        {"2026-12-20 09:10:00", "1840", "23", "2", "3:05", "はい"},
        {"2026-12-20 09:20:00", "300", "—", "—", "—", "読めません"},
        {"2026-12-20 09:00:00", "20", "1", "0", "0:18", "はい"},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < BestGamesDialog::kColumns; ++column) {
            EXPECT_EQ(text(row, column), rows[row][column]) << row << "," << column;
            EXPECT_TRUE(dialog->rect().contains(cellRect(row, column)))
                << "cell " << row << "," << column << " is cut off";
            EXPECT_GT(inkPixels(shot, cellRect(row, column)), 0)
                << "cell " << row << "," << column << " shows nothing";
        }
    }
    // The unreadable game is greyed: its ink is lighter than a readable row's.
    EXPECT_GT(qGray(inkOf(shot, cellRect(2, BestGamesDialog::points))),
              qGray(inkOf(shot, cellRect(3, BestGamesDialog::points))) + 40);
    EXPECT_EQ(table().item(2, 0)->toolTip(), QStringLiteral("cut short: it does not end with its end line"));
}

// A click on a column's head sorts by it, again the other way; numbers as numbers, moments as
// moments, and a file that cannot be read after every known value when the most come first.
TEST_F(BestGamesDialogTest, AClickOnAColumnsHeadSortsByIt) {
    QHeaderView& head = *table().horizontalHeader();
    const auto clickHead = [&](int column) {
        QTest::mouseClick(head.viewport(), Qt::LeftButton, {},
                          QPoint(head.sectionViewportPosition(column) + 5, head.height() / 2));
    };
    const auto column = [&](int c) {
        QStringList shown;
        for (int row = 0; row < table().rowCount(); ++row) {
            shown << text(row, c);
        }
        return shown;
    };
    clickHead(BestGamesDialog::ended);
    const QStringList newestLast{"2026-12-20 09:00:00", "2026-12-20 09:10:00", "2026-12-20 09:20:00",
                                 "2026-12-20 09:30:00"};
    QStringList newestFirst = newestLast;
    std::reverse(newestFirst.begin(), newestFirst.end());
    const QStringList firstSort = column(BestGamesDialog::ended);
    EXPECT_TRUE(firstSort == newestLast || firstSort == newestFirst) << firstSort.join(", ").toStdString();
    clickHead(BestGamesDialog::ended);
    EXPECT_EQ(column(BestGamesDialog::ended), firstSort == newestLast ? newestFirst : newestLast);

    table().sortByColumn(BestGamesDialog::lines, Qt::DescendingOrder);
    EXPECT_EQ(column(BestGamesDialog::lines), (QStringList{"30", "23", "1", "—"}));
    table().sortByColumn(BestGamesDialog::played, Qt::AscendingOrder);
    EXPECT_EQ(column(BestGamesDialog::played), (QStringList{"—", "0:18", "3:05", "1:02:05"}));
}

// Watch (or a double click) closes the list with the selected game, whatever order the table
// shows; a game that cannot be read is not to be watched.
TEST_F(BestGamesDialogTest, WatchChoosesTheSelectedGameAndNotAnUnreadableOne) {
    EXPECT_TRUE(dialog->watchButton()->isEnabled()) << "the best game is not chosen at first";
    table().selectRow(2);
    EXPECT_FALSE(dialog->watchButton()->isEnabled());
    table().sortByColumn(BestGamesDialog::ended, Qt::AscendingOrder);
    table().selectRow(0);
    QTest::mouseClick(dialog->watchButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->chosen(), std::filesystem::path("/r/20261220-090000Z-20.briquo-game"));
}

TEST_F(BestGamesDialogTest, AnEmptyFolderSaysSo) {
    BestGamesDialog empty({}, QStringLiteral("/r"), &owner);
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    EXPECT_FALSE(empty.watchButton()->isEnabled());
    ASSERT_NE(empty.findChild<QWidget*>(QStringLiteral("bestGamesNone")), nullptr);
    EXPECT_TRUE(empty.findChild<QWidget*>(QStringLiteral("bestGamesNone"))->isVisible());
}

}  // namespace
}  // namespace briquo::test
