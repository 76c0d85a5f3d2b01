// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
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
    // A size that four does not divide (22) keeps whole-pixel cells, centred.
    const int margin = (size - 4 * cell) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (kStack[row][col] != '.') {
                drawBlock(p, QRect(margin + col * cell, margin + row * cell, cell, cell),
                          colourOf(kStack[row][col]));
            }
        }
    }
    return image;
}

QByteArray iconSvg() {
    // The 256 px design in a 256 unit box: 64 unit cells, with the edge and the bevel drawBlock
    // gives a cell of that size, and the same light on the face.
    constexpr int kCell = 64;
    constexpr int kEdge = kCell / 16;
    constexpr int kBevel = kCell / 8;
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <title>BRIQUO</title>\n"
        "  <defs>\n";
    const QByteArray codes = "brmgcy";
    for (const char code : codes) {
        const Colour colour = colourOf(code);
        svg += QStringLiteral(
                   "    <linearGradient id=\"light-%1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
                   "      <stop offset=\"0\" stop-color=\"%2\"/>\n"
                   "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
                   "    </linearGradient>\n")
                   .arg(QChar(code), colour.fill.lighter(125).name(), colour.fill.name())
                   .toUtf8();
    }
    svg += "  </defs>\n";
    const auto rect = [&svg](int x, int y, int size, const QString& fill) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
                   .arg(x)
                   .arg(y)
                   .arg(size)
                   .arg(fill)
                   .toUtf8();
    };
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const char code = kStack[row][col];
            if (code == '.') {
                continue;
            }
            const Colour colour = colourOf(code);
            const int x = col * kCell;
            const int y = row * kCell;
            const int body = kCell - kEdge;
            rect(x, y, kCell, QStringLiteral("#000000"));
            rect(x, y, body, QStringLiteral("#ffffff"));
            rect(x + kBevel, y + kBevel, body - kBevel, colour.shade.name());
            rect(x + kBevel, y + kBevel, body - 2 * kBevel,
                 QStringLiteral("url(#light-%1)").arg(QChar(code)));
        }
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace briquo::pictures
