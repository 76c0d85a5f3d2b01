// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>

#include "tools/pictures/Pictures.h"

namespace briquo::pictures {

namespace {

struct Colour {
    QColor fill;
    QColor shade;
};

// A 4 × 4 stack: a block dropping onto a pile, in the game's block colours.
constexpr std::array<const char*, 4> kStack = {
    "..y.",
    ".gy.",
    "bgrc",
    "mbrc",
};

// The letters of the stack are the game's block colours, by cell code.
Colour colourOf(char c) {
    const int code = c == 'b' ? 1 : c == 'r' ? 2 : c == 'm' ? 3 : c == 'g' ? 4 : c == 'c' ? 5 : 6;
    const BlockColours colours = blockColours(code);
    return {QColor(colours.fill), QColor(colours.shade)};
}

// One bevelled block, its edges scaled with the cell so the icon is drawn for its own size.
void drawBlock(QPainter& p, const QRect& cell, const Colour& colour) {
    const int size = cell.width();
    const int edge = std::max(1, size / 16);  // the black line at the bottom and right
    const int bevel = std::max(1, size / 8);  // highlight and shade
    const QRect body = cell.adjusted(0, 0, -edge, -edge);
    p.fillRect(cell, Qt::black);
    p.fillRect(body, Qt::white);
    p.fillRect(body.adjusted(bevel, bevel, 0, 0), colour.shade);
    const QRect face = body.adjusted(bevel, bevel, -bevel, -bevel);
    if (size >= 32) {
        // Large enough to show light on the face: lighter at the top left.
        QLinearGradient light(face.topLeft(), face.bottomRight());
        light.setColorAt(0, colour.fill.lighter(125));
        light.setColorAt(1, colour.fill);
        p.fillRect(face, light);
    } else {
        p.fillRect(face, colour.fill);
    }
}

}  // namespace

QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int cell = size / 4;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (kStack[row][col] != '.') {
                drawBlock(p, QRect(col * cell, row * cell, cell, cell), colourOf(kStack[row][col]));
            }
        }
    }
    return image;
}

}  // namespace briquo::pictures
