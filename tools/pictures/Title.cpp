// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/pictures/Pictures.h"

namespace briquo::pictures {

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// The game's own block colours, so the title shows the pieces the player will meet: codes 1 to 9
// without the white of code 7.
constexpr int kScatterCodes[] = {1, 2, 3, 4, 5, 6, 8, 9};

void drawBlock(QPainter& p, int x, int y, int size, const BlockColours& c) {
    p.fillRect(x, y, size, size, Qt::black);
    p.fillRect(x, y, size - 1, size - 1, QColor(c.highlight));
    p.fillRect(x + 1, y + 1, size - 2, size - 2, QColor(c.shade));
    p.fillRect(x + 1, y + 1, size - 3, size - 3, QColor(c.fill));
}

// A piece of the scatter: cells as (column, row) offsets, drawn at one cell size.
struct Scatter {
    int x, y;           // top left in pixels
    int cell;           // cell size in pixels
    int colour;         // index into kScatterCodes
    const char* shape;  // rows separated by '/', '#' a cell
};

// Pieces tumbling through the picture, a little stack at the bottom, all out of the letters' way
// where it matters: the letters are drawn over them with a dark rim anyway.
const Scatter kScatter[] = {
    {6, 6, 14, 1, "##/##"},      {44, 14, 12, 4, "###/.#."},    {110, 4, 10, 5, "####"},
    {176, 10, 14, 2, "#../###"}, {246, 4, 12, 3, ".#/##/#."},   {274, 52, 10, 0, "#/#/#"},
    {8, 62, 10, 6, "#/##/.#"},   {150, 40, 8, 7, "##/##"},      {90, 36, 8, 3, "#"},
    {226, 42, 8, 5, "#"},        {30, 44, 8, 0, "#"},           {0, 136, 16, 4, "#./#./##"},
    {36, 168, 16, 1, "###"},     {84, 152, 16, 7, ".#/##/.#"},  {120, 168, 16, 5, "##"},
    {158, 172, 14, 2, "####"},   {222, 160, 12, 3, "##/##/.."}, {254, 138, 14, 0, "..#/###"},
    {196, 140, 10, 6, "#"},      {60, 140, 10, 2, "#"},         {282, 112, 12, 4, "#"},
    {134, 144, 8, 1, "#"},
};

void drawScatter(QPainter& p) {
    for (const Scatter& s : kScatter) {
        int col = 0;
        int row = 0;
        for (const char* c = s.shape; *c != '\0'; ++c) {
            if (*c == '/') {
                ++row;
                col = 0;
                continue;
            }
            if (*c == '#') {
                drawBlock(p, s.x + col * s.cell, s.y + row * s.cell, s.cell,
                          blockColours(kScatterCodes[s.colour]));
            }
            ++col;
        }
    }
}

QPainterPath letters() {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
    font.setPixelSize(80);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    QPainterPath path;
    path.addText(0, 0, font, "BRIQUO");
    // Fit the word into the picture with room for its outline, and lean it a little further.
    const QRectF box = path.boundingRect();
    const double scale = 264.0 / box.width();
    QTransform fit;
    fit.translate(kWidth / 2.0, kHeight / 2.0 + 4);
    fit.shear(-0.12, 0);
    fit.scale(scale, scale * 1.08);
    fit.translate(-box.center().x(), -box.center().y());
    return fit.map(path);
}

}  // namespace

QImage titlePicture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient night(0, 0, 0, kHeight);
    night.setColorAt(0, QColor(0, 0, 24));
    night.setColorAt(1, QColor(16, 0, 48));
    p.fillRect(image.rect(), night);
    drawScatter(p);

    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath word = letters();
    p.fillPath(word.translated(5, 5), QColor(0, 0, 0, 170));  // drop shadow
    p.strokePath(word, QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(word, QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF box = word.boundingRect();
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(255, 250, 190));
    gold.setColorAt(0.45, QColor(255, 200, 40));
    gold.setColorAt(0.55, QColor(255, 150, 0));
    gold.setColorAt(1.0, QColor(200, 30, 0));
    p.fillPath(word, gold);
    p.end();
    return toIndexed256(image);
}

}  // namespace briquo::pictures
