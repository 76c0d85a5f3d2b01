// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// At a device pixel ratio of 2 the whole window scales and the pixel art stays crisp.

#include "tests/support/WindowFixture.h"
#include "ui/qt/TileSet.h"

namespace briquo::test {

namespace {

// Cells 3 to 14 of the well's second row show the twelve tiles, code 0 first.
void paintEveryTile(MainWindow& window) {
    for (int code = 0; code < cell::kCodeCount; ++code) {
        window.paintCell(static_cast<std::int16_t>(3 + code), 1, static_cast<std::int16_t>(code));
    }
}

// Each pixel of those tiles is a zoom × zoom block of the screen, the picture's top left at origin.
void expectEveryTileInBlocks(const QImage& shown, int zoom, QPoint origin) {
    const TileSet tiles;
    for (int code = 0; code < cell::kCodeCount; ++code) {
        const QImage tile =
            tiles.tile(static_cast<std::int16_t>(code)).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb expected = code <= 9 ? recipePixel(code, x, y) : tile.pixel(x, y);
                const QPoint block = origin + zoom * QPoint((3 + code) * 16 + x, 16 + y);
                for (int dy = 0; dy < zoom; ++dy) {
                    for (int dx = 0; dx < zoom; ++dx) {
                        ASSERT_EQ(shown.pixel(block + QPoint(dx, dy)), expected)
                            << "code " << code << " pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

}  // namespace

using HiDpiTest = WindowFixture;

TEST_F(HiDpiTest, EveryTilePixelIsACrispTwoByTwoBlock) {
    ASSERT_EQ(window->devicePixelRatio(), 2.0);
    paintEveryTile(*window);
    const QImage shown = grabWindow();
    ASSERT_EQ(shown.size(), QSize(990, 894));
    expectEveryTileInBlocks(shown, 2, QPoint(0, 0));
}

// Zoom 3 on a window of Qt's scale 2 puts game pixels between logical ones: the controls are
// rounded out to cover them, and each tile pixel is still an exact 3 × 3 block.
TEST_F(HiDpiTest, AZoomThatIsNoMultipleOfQtsScaleStillDrawsEachTilePixelAsAnExactBlock) {
    paintEveryTile(*window);
    window->resize(800, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(800, 700); }, 5000));
    ASSERT_EQ(window->shownZoom(), 3);
    // 1600 × 1400 screen pixels hold 1485 × 1341, centred on the logical pixel grid.
    const QPoint origin(56, 28);
    EXPECT_EQ(window->pictureZoom().origin, origin);
    expectEveryTileInBlocks(grabWindow(), 3, origin);
}

}  // namespace briquo::test
