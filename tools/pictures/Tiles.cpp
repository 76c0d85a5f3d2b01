// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/pictures/Pictures.h"

namespace briquo::pictures {

namespace {

constexpr int kTile = 16;

// Tiles 1 to 9: highlight, face and shade of each bevelled square.
constexpr std::array<BlockColours, 10> kBevels = {{
    {0, 0, 0},  // code 0 has no bevel
    {qRgb(255, 255, 255), qRgb(0, 128, 255), qRgb(64, 0, 255)},
    {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(128, 0, 0)},
    {qRgb(255, 255, 255), qRgb(255, 0, 255), qRgb(128, 0, 128)},
    {qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(0, 128, 0)},
    {qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(0, 128, 128)},
    {qRgb(255, 255, 255), qRgb(255, 255, 128), qRgb(128, 128, 0)},
    {qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(128, 128, 128)},
    {qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128)},
    {qRgb(255, 255, 255), qRgb(255, 128, 64), qRgb(128, 64, 0)},
}};

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);

QImage blankTile() {
    QImage image(kTile, kTile, QImage::Format_RGB888);
    image.fill(kBlack);
    return image;
}

QImage emptyTile() {
    QImage image = blankTile();
    for (int i = 0; i < kTile - 1; ++i) {
        image.setPixel(i, 0, kGrey);
        image.setPixel(0, i, kGrey);
    }
    return image;
}

QImage bevelledTile(const BlockColours& bevel) {
    QImage image = blankTile();
    for (int y = 0; y < kTile - 1; ++y) {
        for (int x = 0; x < kTile - 1; ++x) {
            QRgb colour = bevel.fill;
            if (x == 0 || y == 0) {
                colour = bevel.highlight;
            } else if (x == kTile - 2 || y == kTile - 2) {
                colour = bevel.shade;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

// Draws rows of characters onto the tile, one character a pixel; '.' leaves the pixel as it is.
void drawArt(QImage& image, const std::array<const char*, kTile>& rows, QRgb (*colourOf)(char)) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile && rows[y][x] != '\0'; ++x) {
            if (rows[y][x] != '.') {
                image.setPixel(x, y, colourOf(rows[y][x]));
            }
        }
    }
}

// The orb: a blue sphere lit from the upper left, filling the bevelled square's 15 × 15 pixels.
// Outside the sphere the square's own bevel shows: white toward the top left, grey toward the
// bottom right.
QImage orbTile() {
    QImage image = blankTile();
    constexpr double kCentre = 7.5;
    constexpr double kRadius = 7.5;
    constexpr double kRimWidth = 1.2;
    const double light[3] = {-0.55, -0.6, 0.58};  // toward the upper left and the viewer
    for (int y = 0; y < kTile - 1; ++y) {
        for (int x = 0; x < kTile - 1; ++x) {
            const double dx = x + 0.5 - kCentre;
            const double dy = y + 0.5 - kCentre;
            const double d = std::sqrt(dx * dx + dy * dy);
            QRgb colour;
            if (d > kRadius) {
                colour = x + y <= kTile - 2 ? kWhite : kGrey;
            } else if (d > kRadius - kRimWidth) {
                colour = qRgb(0, 0, 255);
            } else {
                // A diffuse sphere with a round glint at the upper left.
                const double nx = dx / kRadius;
                const double ny = dy / kRadius;
                const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
                const double lit = nx * light[0] + ny * light[1] + nz * light[2];
                const double glint = std::hypot(x + 0.5 - 4.8, y + 0.5 - 4.8);
                if (glint < 1.5) {
                    colour = kWhite;
                } else if (glint < 2.6) {
                    colour = qRgb(128, 192, 255);
                } else if (lit > 0.25) {
                    colour = qRgb(0, 128, 255);
                } else if (lit > -0.05) {
                    colour = qRgb(0, 64, 192);
                } else {
                    colour = kBlack;
                }
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QRgb swordColour(char c) {
    switch (c) {
        case 'W':
            return kWhite;
        case 'g':
            return kGrey;
        case 'c':
            return qRgb(0, 255, 255);  // blade, lit edge
        case 'C':
            return qRgb(192, 255, 255);  // blade, ridge
        case 'b':
            return qRgb(0, 0, 255);  // blade, shaded edge
        case 'y':
            return qRgb(255, 255, 0);  // cross-guard and pommel
        case 'o':
            return qRgb(160, 128, 0);  // their shaded side
        case 'r':
            return qRgb(255, 0, 0);  // grip
        case 'R':
            return qRgb(128, 0, 0);  // grip, shaded
        default:
            return kBlack;
    }
}

// The sword: upright, point up, on black in the frame of a bevelled square.
QImage swordTile() {
    QImage image = blankTile();
    drawArt(image,
            {
                "WWWWWWWWWWWWWWW.",
                "W......C......g.",
                "W.....cCb.....g.",
                "W.....cCb.....g.",
                "W.....cCb.....g.",
                "W.....cCb.....g.",
                "W.....cCb.....g.",
                "W.....cCb.....g.",
                "W.....cCb.....g.",
                "W..yyyyyyyyo..g.",
                "W...ooyyyoo...g.",
                "W......rR.....g.",
                "W......rR.....g.",
                "W.....yyyo....g.",
                "Wgggggggggggggg.",
                "................",
            },
            swordColour);
    return image;
}

}  // namespace

BlockColours blockColours(int code) {
    return kBevels[static_cast<std::size_t>(code)];
}

QImage tile(int code) {
    switch (code) {
        case 0:
            return emptyTile();
        case 10:
            return orbTile();
        case 11:
            return swordTile();
        default:
            return bevelledTile(kBevels.at(code));
    }
}

}  // namespace briquo::pictures
