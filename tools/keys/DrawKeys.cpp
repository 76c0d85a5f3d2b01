// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Draws the help card's four arrow-key pictures: 32 × 32, 16 colours, a grey key cap with a thin
// outlined triangle. Run once and commit the PNGs: briquo_draw_keys assets/keys
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTransform>
#include <cstdio>

namespace {

constexpr int kSize = 32;

// The sixteen colours of the classic desktop palette; the keys use four of them.
enum Colour : uint { black = 0, grey = 8, silver = 7, white = 15 };
const QRgb kPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

void fill(QImage& image, int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            image.setPixel(x, y, colour);
        }
    }
}

// The key with its triangle pointing up; the other three are this one turned.
QImage upKey() {
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(std::begin(kPalette), std::end(kPalette)));
    image.fill(black);

    // The cap stands out: light on the top and left, shaded on the right and bottom.
    fill(image, 1, 1, 29, 29, silver);
    fill(image, 1, 1, 29, 1, white);
    fill(image, 1, 1, 1, 29, white);
    fill(image, 2, 29, 30, 30, grey);
    fill(image, 29, 2, 30, 30, grey);
    // Its top face is a shallow dish: shaded above and left, lit below and right.
    fill(image, 5, 4, 25, 4, grey);
    fill(image, 5, 4, 5, 25, grey);
    fill(image, 5, 25, 25, 25, white);
    fill(image, 25, 5, 25, 25, white);

    // A thin outlined triangle, apex two pixels wide at the top, widening one pixel every
    // second row on each side, closed by its base.
    constexpr int apexTop = 9;
    constexpr int baseRow = 20;
    for (int y = apexTop; y <= baseRow; ++y) {
        const int spread = (y - apexTop) / 2;
        image.setPixel(15 - spread, y, black);
        image.setPixel(16 + spread, y, black);
    }
    fill(image, 15 - (baseRow - apexTop) / 2, baseRow, 16 + (baseRow - apexTop) / 2, baseRow, black);
    return image;
}

// The cap keeps its light from the upper left whichever way the triangle points, so only the
// triangle is turned: it is copied from the turned picture onto a fresh cap.
QImage turnedKey(const QImage& up, const QTransform& turn) {
    const QImage turned = up.transformed(turn);
    QImage key = up;
    fill(key, 6, 5, 24, 24, silver);
    for (int y = 6; y <= 24; ++y) {
        for (int x = 6; x <= 24; ++x) {
            if (turned.pixelIndex(x, y) == black) {
                key.setPixel(x, y, black);
            }
        }
    }
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: briquo_draw_keys <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QImage up = upKey();
    struct Picture {
        const char* name;
        QImage image;
    };
    const Picture pictures[] = {
        {"up.png", up},
        {"down.png", turnedKey(up, QTransform().rotate(180))},
        {"left.png", turnedKey(up, QTransform().rotate(-90))},
        {"right.png", turnedKey(up, QTransform().rotate(90))},
    };
    for (const Picture& picture : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
