// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The main window larger than its design, on a 1920 × 1080 screen: a resized window, a zoom asked
// for and a full screen all show the window's own picture at a whole zoom, centred on black, each
// pixel of the tiles and pictures an exact block; and the picture is drawn where it is clicked.

#include <QAction>
#include <QScreen>

#include "tests/support/WindowFixture.h"
#include "ui/qt/BoardWidget.h"
#include "ui/qt/Controls.h"
#include "ui/qt/FullScreen.h"
#include "ui/qt/GameMenu.h"
#include "ui/qt/HelpWindow.h"
#include "ui/qt/PictureZoom.h"

namespace briquo::test {

namespace {

constexpr QRgb kBlack = 0xff000000u;
const QRect kPicture(0, 0, 495, 447);
// The parts of the picture that are pixel art, in game pixels: the well with its walls and
// masks, the NEXT preview's cells, the title picture and the logo.
const QRect kWell(0, 0, 321, 447);
const QRect kPreview(360, 24, 80, 80);
const QRect kTitlePicture(16, 72, 302, 202);
const QRect kLogo(136, 384, 56, 32);

// Each pixel of `game` in the window drawn at zoom 1 is a zoom × zoom block of `shown`, whose
// picture has its top left at origin.
testing::AssertionResult blocksOf(const QImage& atOne, const QImage& shown, const QRect& game, int zoom,
                                  QPoint origin) {
    for (int y = game.top(); y <= game.bottom(); ++y) {
        for (int x = game.left(); x <= game.right(); ++x) {
            const QRgb expected = atOne.pixel(x, y);
            for (int dy = 0; dy < zoom; ++dy) {
                for (int dx = 0; dx < zoom; ++dx) {
                    const QPoint at = origin + QPoint(zoom * x + dx, zoom * y + dy);
                    if (shown.pixel(at) != expected) {
                        return testing::AssertionFailure()
                               << "game pixel " << x << "," << y << " is " << std::hex << expected
                               << " but the screen at " << std::dec << at.x() << "," << at.y() << " shows "
                               << std::hex << shown.pixel(at);
                    }
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

// The pixels of the image outside the rectangle that are not black.
int litOutside(const QImage& shown, const QRect& picture) {
    int lit = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            lit += !picture.contains(x, y) && shown.pixel(x, y) != kBlack ? 1 : 0;
        }
    }
    return lit;
}

QRect zoomed(const QRect& game, int zoom, QPoint origin) {
    return {origin + game.topLeft() * zoom, game.size() * zoom};
}

class ZoomTest : public WindowFixture {
  protected:
    // Every tile in the well's second row, a piece in the preview, the walls of the title.
    void paintScene() {
        waitForTitle();
        for (int code = 0; code < cell::kCodeCount; ++code) {
            window->paintCell(static_cast<std::int16_t>(3 + code), 1, static_cast<std::int16_t>(code));
        }
        window->paintPreviewCell(2, 1, cell::Orb);
        window->paintPreviewCell(2, 2, 3);
    }

    // Resizes the window as a window manager does, and waits until it has the size.
    bool resizeTo(QSize size) {
        window->resize(size);
        return QTest::qWaitFor([&] { return window->size() == size; }, 5000);
    }

    bool fullScreenCovers() const {
        return QTest::qWaitFor([&] { return window->geometry() == window->screen()->geometry(); }, 5000);
    }
};

}  // namespace

TEST_F(ZoomTest, EachSizeShowsTheWindowsPictureAtTheLargestWholeZoomCentredOnBlack) {
    paintScene();
    const QImage titleAtOne = grabWindow();
    window->showTitleOverlay(false);
    const QImage wellAtOne = grabWindow();
    struct Case {
        QSize window;
        int zoom;
        QPoint origin;
    };
    const Case cases[] = {
        {{495, 447}, 1, {0, 0}},      {{600, 500}, 1, {52, 26}},  {{990, 894}, 2, {0, 0}},
        {{1200, 1000}, 2, {105, 53}}, {{1000, 1080}, 2, {5, 93}}, {{989, 894}, 1, {247, 223}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        ASSERT_TRUE(resizeTo(c.window));
        EXPECT_EQ(window->shownZoom(), c.zoom);
        window->showTitleOverlay(false);
        const QImage well = grabWindow();
        ASSERT_EQ(well.size(), c.window);
        EXPECT_EQ(litOutside(well, zoomed(kPicture, c.zoom, c.origin)), 0) << "not black around the picture";
        EXPECT_TRUE(blocksOf(wellAtOne, well, kWell, c.zoom, c.origin));
        EXPECT_TRUE(blocksOf(wellAtOne, well, kPreview, c.zoom, c.origin));
        window->showTitleOverlay(true);
        const QImage title = grabWindow();
        EXPECT_TRUE(blocksOf(titleAtOne, title, kTitlePicture, c.zoom, c.origin));
        EXPECT_TRUE(blocksOf(titleAtOne, title, kLogo, c.zoom, c.origin));
    }
}

// Full screen keeps room at the picture's right for the help card, and asked again (F11, the
// menu) it gives the window back the size and the place it had, resized or not.
TEST_F(ZoomTest, FullScreenShowsTheZoomedPictureOnTheWholeScreenAndAgainGivesTheWindowBack) {
    paintScene();
    window->showTitleOverlay(false);
    const QImage atOne = grabWindow();
    window->move(100, 60);
    ASSERT_TRUE(resizeTo({600, 500}));
    const QRect before = window->geometry();

    window->fullScreen().toggle();
    ASSERT_TRUE(fullScreenCovers()) << "at " << window->geometry().x() << "," << window->geometry().y();
    EXPECT_TRUE(window->fullScreen().active());
    EXPECT_EQ(window->shownZoom(), 2);
    // 990 × 894 in the middle of 1920 × 1080, the card's 174 pixels free at its right.
    const QPoint origin(465, 93);
    const QImage shown = grabWindow();
    EXPECT_EQ(litOutside(shown, zoomed(kPicture, 2, origin)), 0);
    EXPECT_TRUE(blocksOf(atOne, shown, kWell, 2, origin));

    window->fullScreen().toggle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }, 5000))
        << "back at " << window->geometry().x() << "," << window->geometry().y() << " " << window->width()
        << "x" << window->height();
    EXPECT_TRUE(window->fullScreen().windowed());
    EXPECT_EQ(window->shownZoom(), 1);
}

TEST_F(ZoomTest, ZoomToGivesTheWindowThatZoomsSizeAndAFullScreenKeepsItForLater) {
    // 1920 × 1080 holds the window and the card beside it at zoom 2, not at 3 (1341 rows).
    EXPECT_EQ(window->zoomsThatFit(), (std::vector<int>{1, 2}));
    EXPECT_EQ(window->shownZoom(), 1);

    window->zoomTo(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(990, 894); }, 5000));
    EXPECT_EQ(window->shownZoom(), 2);
    EXPECT_EQ(window->pictureZoom().origin, QPoint(0, 0));
    // Less than the smallest is the smallest.
    window->zoomTo(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(495, 447); }, 5000));
    EXPECT_EQ(window->shownZoom(), 1);

    window->fullScreen().enter();
    ASSERT_TRUE(fullScreenCovers());
    window->zoomTo(2);
    EXPECT_EQ(window->geometry(), window->screen()->geometry()) << "the full screen changed";
    EXPECT_EQ(window->shownZoom(), 2);
    window->fullScreen().leave();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(990, 894); }, 5000))
        << "the full screen left at " << window->width() << "x" << window->height();
}

TEST_F(ZoomTest, AtAZoomAClickReachesTheControlDrawnWhereItLands) {
    window->zoomTo(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(990, 894); }, 5000));
    // HELPON, 65 × 17 at 408, 416, doubled.
    const QPoint onHelpOn(2 * 440, 2 * 424);
    QWidget* hit = window->childAt(onHelpOn);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->objectName(), "hel");
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), onHelpOn));
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr) << "HELPON opened no help card";
    EXPECT_TRUE(help->isVisible());
}

// Where the display grants no window places (Wayland) the card is part of the window's picture, at
// its right and at Qt's scale: the window widens for it, and a full screen keeps room for it.
TEST_F(ZoomTest, AHelpCardInsideTheWindowStandsAtThePicturesRightAndTheWindowMakesRoomForIt) {
    paintScene();
    window->showTitleOverlay(false);
    const QImage atOne = grabWindow();
    window->setHelpCardInside(true);
    window->hel_Click();
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(669, 447); }, 5000))
        << window->width() << "x" << window->height();
    EXPECT_EQ(help->geometry(), QRect(495, 0, 174, 447));
    QImage shown = grabWindow();
    EXPECT_TRUE(blocksOf(atOne, shown, kWell, 1, {0, 0}));
    EXPECT_GT(litPixels(shown, {495 + 72, 8, 32, 32}), 0) << "no orb on the card";

    window->fullScreen().enter();
    ASSERT_TRUE(fullScreenCovers());
    EXPECT_EQ(window->shownZoom(), 2);
    EXPECT_EQ(help->geometry(), QRect(465 + 990, 93, 174, 447));
    shown = grabWindow();
    EXPECT_TRUE(blocksOf(atOne, shown, kWell, 2, {465, 93}));
    EXPECT_GT(litPixels(shown, {465 + 990 + 72, 93 + 8, 32, 32}), 0) << "no orb on the card";
    window->fullScreen().leave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(669, 447); }, 5000));

    window->heloff_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(495, 447); }, 5000))
        << window->width() << "x" << window->height();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChild<HelpWindow*>() == nullptr; }, 5000));
}

TEST_F(ZoomTest, APauseCoversTheWellAndThePreviewAtTheZoom) {
    waitForTitle();
    input.mask = input::inButton1;
    ASSERT_TRUE(advanceUntil([this] { return session->core().scheduler().isEnabled(Phase::main); }));
    input.mask = 0;
    ASSERT_TRUE(advanceUntil([this] { return session->core().state().pieceRow > 0; }));
    ASSERT_TRUE(resizeTo({1200, 1000}));
    const QPoint origin(105, 53);
    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(window->paused());
    const QImage shown = grabWindow();
    // Above the "PAUSE" line the well is black, and so is the preview; the panels are in view.
    EXPECT_EQ(litPixels(shown, zoomed({0, 0, 321, 150}, 2, origin)), 0);
    EXPECT_EQ(litPixels(shown, zoomed(kPreview, 2, origin)), 0);
    EXPECT_GT(litPixels(shown, zoomed({328, 112, 145, 49}, 2, origin)), 0) << "the Hi-Score panel is hidden";
}

TEST_F(ZoomTest, EachWipeStepIsOnTheScreenDuringItsPauseAtAZoom) {
    waitForTitle();
    window->showTitleOverlay(false);
    ASSERT_TRUE(resizeTo({1200, 1000}));
    const QPoint origin(105, 53);
    const auto* wipe = window->findChild<GameLabel*>("wipe");
    const std::vector<WipeStep> steps = wipeFilledRow();

    ASSERT_EQ(steps.size(), 8u);
    const QRect row(48, 48, 224, 16);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const WipeStep& step = steps[i];
        EXPECT_EQ(litPixels(step.screen, zoomed(step.bar & row, 2, origin)), 0) << "step " << i;
        // Cells of the row outside the bar still show their green tile, lit but for its black
        // edges: 30 × 30 screen pixels each.
        const int cellsOutside = kWellWidth - step.bar.width() / 16;
        EXPECT_EQ(litPixels(step.screen, zoomed(row, 2, origin)), cellsOutside * 30 * 30) << "step " << i;
    }
    EXPECT_FALSE(wipe->isVisible());
}

// The menu's Zoom: the whole zooms that fit the screen, the one shown checked; one chosen there
// gives the window its size at once, the picture drawn at it, and is the one checked next time.
TEST_F(ZoomTest, TheMenusZoomListsTheZoomsThatFitAndTakesTheOneChosen) {
    const QImage atOne = grabWindow();
    struct Seen {
        QStringList zooms;
        QString checked;
    };
    const auto look = [&](int choose) {
        Seen seen;
        EXPECT_TRUE(rightClickAndLook([&](QMenu&) {
            QMenu& zooms = *window->menu().zoomMenu();
            for (QAction* zoom : zooms.actions()) {
                seen.zooms << zoom->text();
                if (zoom->isChecked()) {
                    seen.checked = zoom->text();
                }
            }
            if (choose != 0) {
                zooms.findChild<QAction*>(QStringLiteral("zoom%1").arg(choose))->trigger();
            }
        }));
        return seen;
    };
    const Seen first = look(2);
    EXPECT_EQ(first.zooms, (QStringList{QStringLiteral("×1"), QStringLiteral("×2")}));
    EXPECT_EQ(first.checked, QStringLiteral("×1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(990, 894); }, 5000))
        << "at " << window->width() << "x" << window->height();
    EXPECT_EQ(window->shownZoom(), 2);
    const QImage shown = grabWindow();
    for (const QRect& art : {kTitlePicture, kLogo, kPreview}) {
        EXPECT_TRUE(blocksOf(atOne, shown, art, 2, QPoint(0, 0)));
    }
    EXPECT_EQ(look(0).checked, QStringLiteral("×2"));
}

// Where the picture goes for a window's size: the largest whole zoom, never less than Qt's own
// scale, its top left on Qt's pixel grid so that the controls lie on whole logical pixels.
TEST(PictureZoomFor, TakesTheLargestWholeZoomAtLeastQtsScaleOnQtsPixelGrid) {
    struct Case {
        const char* what;
        QSize window;
        qreal ratio;
        std::optional<int> cardRoom;
        qreal scale;
        QPoint origin;
        bool cropped;
    };
    const Case cases[] = {
        {"the design's size is Qt's own picture", {495, 447}, 1, {}, 1, {0, 0}, false},
        {"a little larger: zoom 1 in the middle", {600, 500}, 1, {}, 1, {52, 26}, true},
        {"zoom 3 at Qt's scale 2, one screen pixel to spare", {743, 671}, 2, {}, 3, {0, 0}, true},
        {"the middle rounded down to Qt's even screen pixels", {800, 700}, 2, {}, 3, {56, 28}, true},
        {"Qt's scale 1.25 at the design's size: no whole zoom", {495, 447}, 1.25, {}, 1.25, {0, 0}, false},
        {"Qt's scale 1.25, made larger: zoom 2", {800, 720}, 1.25, 0, 2, {5, 2}, true},
        // 1280 x 1024 at scale 2 has no room for the card beside zoom 2; zoom 2 all the same.
        {"a full screen short of the card's room", {640, 512}, 2, 348, 2, {0, 64}, true},
    };
    for (const Case& c : cases) {
        const PictureZoom zoom = pictureZoomFor(c.window, c.ratio, c.cardRoom);
        EXPECT_EQ(zoom.scale, c.scale) << c.what;
        EXPECT_EQ(zoom.origin, c.origin) << c.what;
        EXPECT_EQ(zoom.cropped, c.cropped) << c.what;
    }
}

}  // namespace briquo::test
