// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The main window as the player sees it, checked on its pixels.

#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <fstream>
#include <iterator>

#include "app/game/StandardErrorSink.h"
#include "ranking/RankingTable.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/WindowFixture.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/Controls.h"

namespace briquo::test {

namespace {

QRect placeInWindow(const QWidget& window, const QWidget& control) {
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// Compares the window's pixels at cell (col, row) with the recipe, for the tile rows given.
void expectCellShowsRecipe(const QImage& image, int col, int row, int code, int firstX = 0, int rows = 16) {
    for (int y = 0; y < rows; ++y) {
        for (int x = firstX; x < 16; ++x) {
            ASSERT_EQ(image.pixel(col * 16 + x, row * 16 + y), recipePixel(code, x, y))
                << "cell " << col << "," << row << " code " << code << " pixel " << x << "," << y;
        }
    }
}

}  // namespace

using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, EveryControlSitsAtItsPlaceAndSize) {
    struct Place {
        const char* name;
        QRect rect;
    };
    // Pixels in the client area, from the design's twips divided by 15.
    const Place places[] = {
        {"mm", {0, 0, 320, 480}},         {"Label2", {0, 0, 33, 449}},     {"Label3", {288, 0, 33, 449}},
        {"Frame7", {328, 8, 145, 105}},   {"nex", {360, 24, 80, 80}},      {"Frame1", {328, 112, 145, 49}},
        {"hiscore", {336, 128, 129, 25}}, {"Frame2", {328, 160, 145, 49}}, {"score", {336, 176, 129, 25}},
        {"Frame3", {328, 208, 145, 49}},  {"lines", {336, 224, 129, 25}},  {"Frame5", {328, 256, 97, 49}},
        {"level", {336, 272, 81, 25}},    {"Frame4", {424, 256, 49, 49}},  {"llc", {432, 272, 33, 25}},
        {"Frame6", {328, 304, 145, 105}}, {"rank0", {336, 320, 129, 17}},  {"rank1", {336, 336, 129, 17}},
        {"rank2", {336, 352, 129, 17}},   {"rank3", {336, 368, 129, 17}},  {"rank4", {336, 384, 129, 17}},
        {"tit1", {16, 72, 302, 202}},     {"t3", {56, 104, 209, 145}},     {"t2", {72, 120, 185, 121}},
        {"t1", {40, 280, 245, 16}},       {"torvik", {136, 384, 56, 32}},  {"wipe", {80, 424, 96, 16}},
        {"heloff", {328, 416, 73, 17}},   {"hel", {408, 416, 65, 17}},     {"Label4", {400, 432, 81, 17}},
    };
    EXPECT_EQ(window->size(), QSize(495, 447));
    EXPECT_EQ(window->minimumSize(), QSize(495, 447)) << "the design's size is the smallest";
    EXPECT_EQ(window->windowTitle(), "BRIQUO");
    for (const Place& place : places) {
        const auto* control = window->findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(placeInWindow(*window, *control), place.rect) << place.name;
    }
}

TEST_F(MainWindowTest, TextsAreTheDesignsAndTheFramesCarryTheirCaptions) {
    const std::pair<const char*, const char*> captions[] = {
        {"Frame7", "NEXT"},  {"Frame1", "Hi-Score"}, {"Frame2", "Score"},   {"Frame3", "LINES"},
        {"Frame5", "LEVEL"}, {"Frame4", "L."},       {"Frame6", "RANKING"}, {"t3", ""},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(window->findChild<CaptionFrame*>(name)->caption(), caption) << name;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"t1", "[SPACEKEY]or[BUTTON1] START"},
        {"t2", "BRIQUO"},
        {"hel", "HELPON"},
        {"heloff", "HELPOFF"},
        {"Label4", "version 3.00"},
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(window->findChild<QLabel*>(name)->text(), text) << name;
    }
}

TEST_F(MainWindowTest, OpensWithEmptyCellsFirstPanelsAndTheTitleOverlay) {
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 20; ++col) {
            ASSERT_EQ(window->board().code(col, row), cell::Empty) << col << "," << row;
        }
    }
    // The board drawn on its own, rows 28 and 29 included: every cell the Empty tile.
    const QImage board = window->board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 20; ++col) {
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    ASSERT_EQ(board.pixel(col * 16 + x, row * 16 + y), recipePixel(0, x, y));
                }
            }
        }
    }
    for (const char* panel : {"score", "lines", "llc", "level"}) {
        EXPECT_EQ(window->findChild<QLabel*>(panel)->text(), "0") << panel;
    }
    EXPECT_EQ(window->findChild<QLabel*>("hiscore")->text(), "1500");
    EXPECT_EQ(window->findChild<QLabel*>("rank0")->text(), "Label5");
    for (const char* name : {"tit1", "t1", "t3", "torvik"}) {
        EXPECT_TRUE(window->findChild<QWidget*>(name)->isVisible()) << name;
    }
    EXPECT_FALSE(window->findChild<QWidget*>("wipe")->isVisible());
    // The title picture shows at its own size inside its one-pixel border.
    const QImage title = QImage(":/briquo/title.png").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabWindow().copy(17, 73, 300, 200), title);
}

// The game lives on its session's clock: however long the window waits in real time, nothing runs
// until that clock comes to the start tick. (On the wall clock, a slow exposure once let the start
// tick paint the walls before the test looked.)
TEST_F(MainWindowTest, RealTimeMovesNoGameTimeTheStartTickComesWithItsClock) {
    QTest::qWait(200);
    EXPECT_EQ(session->core().randomsConsumed(), 0);
    EXPECT_EQ(window->board().code(2, 0), cell::Empty);
    EXPECT_TRUE(window->timerArmed()) << "the start tick is due and nothing will wake the game";
    advance(PhaseScheduler::kPeriodMs - 1);
    EXPECT_EQ(window->board().code(2, 0), cell::Empty) << "the start tick came early";
    advance(1);
    EXPECT_EQ(window->board().code(2, 0), cell::Wall);
    EXPECT_TRUE(session->core().scheduler().isEnabled(Phase::title));
}

TEST_F(MainWindowTest, FirstStartTickShowsTheWallsAndTheMasksHideTheMargins) {
    waitForTitle();
    const QImage shown = grabWindow();
    ASSERT_EQ(shown.height(), 447);
    // Rows 0 to 3 lie above the title picture. The left mask takes the wall's first pixel column.
    for (int row = 0; row < 4; ++row) {
        expectCellShowsRecipe(shown, 2, row, cell::Wall, 1);
        expectCellShowsRecipe(shown, 17, row, cell::Wall);
        expectCellShowsRecipe(shown, 8, row, cell::Empty);
    }
    // The floor row shows only its upper 15 pixel rows.
    for (int col = 3; col <= 17; ++col) {
        expectCellShowsRecipe(shown, col, 27, cell::Wall, 0, 15);
    }
    // The masks, above and below the title picture that lies in front of them.
    for (const int left : {0, 288}) {
        EXPECT_EQ(litPixels(shown, {left, 0, 33, 72}), 0) << left;
        EXPECT_EQ(litPixels(shown, {left, 274, 33, 447 - 274}), 0) << left;
    }

    // Cells below the client area and under the masks change nothing on the screen.
    window->paintCell(5, 28, 2);
    window->paintCell(12, 29, 11);
    window->paintCell(0, 5, 4);
    window->paintCell(1, 0, 7);
    window->paintCell(18, 10, 3);
    window->paintCell(19, 26, 9);
    EXPECT_EQ(grabWindow(), shown);
    // A cell of the well does.
    window->paintCell(8, 2, 3);
    expectCellShowsRecipe(grabWindow(), 8, 2, 3);
}

TEST_F(MainWindowTest, TilesZeroToNineFollowTheRecipePixelForPixel) {
    for (int code = 0; code <= 9; ++code) {
        window->paintCell(static_cast<std::int16_t>(3 + code), 1, static_cast<std::int16_t>(code));
    }
    const QImage shown = grabWindow();
    for (int code = 0; code <= 9; ++code) {
        expectCellShowsRecipe(shown, 3 + code, 1, code);
    }
}

TEST_F(MainWindowTest, PreviewCellsShowTheirTiles) {
    window->paintPreviewCell(4, 2, 6);
    const QImage shown = grabWindow();
    // nex(2*5 + 4) sits at 32 + 16·4, 16 + 16·2 inside the "NEXT" frame at 328, 8.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(shown.pixel(328 + 96 + x, 8 + 48 + y), recipePixel(6, x, y));
        }
    }
}

TEST_F(MainWindowTest, TitleOverlayHidesAndComesBackWithExactlyItsFourControls) {
    const QImage withOverlay = grabWindow();
    std::vector<QWidget*> others;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (name != "tit1" && name != "t1" && name != "t3" && name != "torvik" && child->isVisible()) {
            others.push_back(child);
        }
    }

    window->showTitleOverlay(false);
    for (const char* name : {"tit1", "t1", "t3", "torvik"}) {
        EXPECT_FALSE(window->findChild<QWidget*>(name)->isVisible()) << name;
    }
    const QImage without = grabWindow();
    for (int row = 5; row < 17; ++row) {
        for (int col = 3; col <= 16; ++col) {
            expectCellShowsRecipe(without, col, row, cell::Empty);
        }
    }

    window->showTitleOverlay(true);
    for (const char* name : {"tit1", "t1", "t3", "torvik"}) {
        EXPECT_TRUE(window->findChild<QWidget*>(name)->isVisible()) << name;
    }
    for (QWidget* other : others) {
        EXPECT_TRUE(other->isVisible()) << other->objectName().toStdString();
    }
    // t3 stays behind the title picture: the picture is back exactly as it was.
    EXPECT_EQ(grabWindow(), withOverlay);
}

TEST_F(MainWindowTest, ControlsStackAsDesigned) {
    window->placeWipe(384, 136, 32);
    window->showWipe(true);
    const std::pair<QPoint, const char*> topmost[] = {
        {{8, 8}, "Label2"},   {{300, 8}, "Label3"}, {{100, 288}, "t1"},     {{100, 150}, "tit1"},
        {{140, 390}, "wipe"}, {{180, 420}, "mm"},   {{180, 390}, "torvik"}, {{400, 40}, "nex"},
    };
    for (const auto& [point, name] : topmost) {
        const QWidget* child = window->childAt(point);
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(child->objectName(), name) << point.x() << "," << point.y();
    }
}

TEST_F(MainWindowTest, WipeBarOfWidthZeroShowsNothing) {
    window->paintCell(8, 3, 2);
    const QImage before = grabWindow();
    window->placeWipe(48, 136, 0);
    window->showWipe(true);
    EXPECT_EQ(grabWindow(), before);
}

TEST_F(MainWindowTest, EachWipeStepIsOnTheScreenDuringItsPause) {
    waitForTitle();
    window->showTitleOverlay(false);
    const QWidget* wipe = window->findChild<QWidget*>("wipe");
    const std::vector<WipeStep> steps = wipeFilledRow();

    ASSERT_EQ(steps.size(), 8u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const WipeStep& step = steps[i];
        EXPECT_EQ(step.pause.count(), 25);
        const QRect row(48, 48, 224, 16);
        EXPECT_EQ(step.barInWindow.top(), 48);
        EXPECT_EQ(litPixels(step.screen, step.barInWindow & row), 0) << "step " << i;
        // Cells of the row outside the bar still show their green tile, lit but for its black edges.
        const int cellsOutside = kWellWidth - step.barInWindow.width() / 16;
        EXPECT_EQ(litPixels(step.screen, row), cellsOutside * 15 * 15) << "step " << i;
    }
    EXPECT_FALSE(wipe->isVisible());
}

TEST_F(MainWindowTest, PanelsAndRankLinesShowTheirTexts) {
    window->setPanelText(Panel::score, "1500");
    window->setPanelText(Panel::level, "Max");
    window->setRankLine(2, " 3. 800 はなこ");
    EXPECT_EQ(window->findChild<QLabel*>("score")->text(), "1500");
    EXPECT_EQ(window->findChild<QLabel*>("level")->text(), "Max");
    EXPECT_EQ(window->findChild<QLabel*>("rank2")->text(), QString::fromUtf8(" 3. 800 はなこ"));
}

TEST_F(MainWindowTest, TitleTicksWriteTheRankingAndTheStartButtonStartsTheGame) {
    waitForTitle();
    ASSERT_TRUE(advanceUntil([this] { return window->findChild<QLabel*>("rank0")->text() != "Label5"; }));
    EXPECT_EQ(window->findChild<QLabel*>("rank0")->text(), " 1. 1500 torvik");
    EXPECT_EQ(window->findChild<QLabel*>("rank4")->text(), " 5. 200 LowTide");

    input.mask = input::inButton1;
    ASSERT_TRUE(advanceUntil([this] { return session->core().scheduler().isEnabled(Phase::main); }));
    EXPECT_FALSE(window->findChild<QWidget*>("tit1")->isVisible());
    input.mask = 0;
    // The first piece shows in the well's top rows.
    const auto pieceShows = [this] {
        for (int row = 0; row < 5; ++row) {
            for (int col = kWellLeft; col <= kWellRight; ++col) {
                if (window->board().code(col, row) != cell::Empty) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(advanceUntil(pieceShows));
}

TEST_F(MainWindowTest, WhileDisabledTheHelpLabelsAndTheCloseBoxDoNothing) {
    auto* hel = window->findChild<ClickLabel*>("hel");
    auto* heloff = window->findChild<ClickLabel*>("heloff");
    QSignalSpy helClicks(hel, &ClickLabel::clicked);
    QSignalSpy heloffClicks(heloff, &ClickLabel::clicked);

    window->setEnabled(false);
    QTest::mouseClick(hel, Qt::LeftButton);
    QTest::mouseClick(heloff, Qt::LeftButton);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(helClicks.count(), 0);
    EXPECT_EQ(heloffClicks.count(), 0);
    EXPECT_FALSE(std::filesystem::exists(scoreFile()) && std::filesystem::file_size(scoreFile()) > 0);

    window->setEnabled(true);
    QTest::mouseClick(hel, Qt::LeftButton);
    QTest::mouseClick(heloff, Qt::LeftButton);
    EXPECT_EQ(helClicks.count(), 1);
    EXPECT_EQ(heloffClicks.count(), 1);
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, ClosingSavesTheRankingAndStopsTheGame) {
    waitForTitle();
    session->core().internals().ranking.rankNames[7] = "kept";
    ASSERT_TRUE(window->close());
    std::ifstream file(scoreFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), 90u);  // the default table and one name of four bytes in slot 7
    EXPECT_NE(bytes.find("kept"), std::string::npos);
    // The title ticks, one random value each, stop with the window, and so does its timer.
    EXPECT_FALSE(window->timerArmed());
    const std::int64_t consumed = session->core().randomsConsumed();
    advance(150);
    EXPECT_EQ(session->core().randomsConsumed(), consumed);
}

TEST(MainWindowSave, AFailedSaveIsToldOnStandardError) {
    // A score file in a folder that does not exist can be neither created nor written.
    ScriptedInput input;
    ManualClock clock;
    MainWindow window;
    StandardErrorSink standardError;
    GameSession session(clock, input, window, window, standardError,
                        std::filesystem::path("/nonexistent-briquo-folder") / "scoredata");
    window.drive(session);
    window.show();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(window.close());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ranking was not saved"), std::string::npos) << said;
}

}  // namespace briquo::test
