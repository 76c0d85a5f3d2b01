// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// At a device pixel ratio of 2 the whole window scales and the pixel art stays crisp.

#include "tests/support/WindowFixture.h"
#include "ui/qt/TileSet.h"

namespace briquo::test {

using HiDpiTest = WindowFixture;

TEST_F(HiDpiTest, EveryTilePixelIsACrispTwoByTwoBlock) {
    ASSERT_EQ(window->devicePixelRatio(), 2.0);
    for (int code = 0; code < cell::kCodeCount; ++code) {
        window->paintCell(static_cast<std::int16_t>(3 + code), 1, static_cast<std::int16_t>(code));
    }
    const QImage shown = grabWindow();
    ASSERT_EQ(shown.size(), QSize(990, 894));
    const TileSet tiles;
    for (int code = 0; code < cell::kCodeCount; ++code) {
        const QImage tile =
            tiles.tile(static_cast<std::int16_t>(code)).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb expected = code <= 9 ? recipePixel(code, x, y) : tile.pixel(x, y);
                const int left = 2 * ((3 + code) * 16 + x);
                const int top = 2 * (16 + y);
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        ASSERT_EQ(shown.pixel(left + dx, top + dy), expected)
                            << "code " << code << " pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

}  // namespace briquo::test
