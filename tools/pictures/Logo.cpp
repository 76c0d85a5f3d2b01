// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/pictures/Pictures.h"

namespace briquo::pictures {

namespace {

constexpr int kSize = 32;

// How far inside the flame a pixel lies: 0 outside, up to 1 in the hot core. The flame is a
// round body low in the picture with five tongues licking upward, tallest in the middle.
double heat(int x, int y) {
    struct Tongue {
        double x, top, width;
    };
    constexpr std::array<Tongue, 5> kTongues = {{
        {5.0, 12, 3.5},
        {10.5, 5, 4.0},
        {16.0, 0, 4.5},
        {21.5, 4, 4.0},
        {27.0, 11, 3.5},
    }};
    constexpr double kBodyX = 16.0, kBodyY = 22.0, kBodyRx = 15.5, kBodyRy = 9.8;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double bx = (px - kBodyX) / kBodyRx;
    const double by = (py - kBodyY) / kBodyRy;
    double best = 1.0 - std::sqrt(bx * bx + by * by);
    best = best > 0 ? 0.3 + 0.7 * best * 1.6 : 0.0;
    for (const Tongue& t : kTongues) {
        if (py < t.top || py > kBodyY) {
            continue;
        }
        // The tongue widens from its tip down to where it joins the body.
        const double along = (py - t.top) / (kBodyY - t.top);
        const double halfWidth = t.width * std::sqrt(along);
        const double inside = 1.0 - std::abs(px - t.x) / halfWidth;
        if (inside > 0) {
            best = std::max(best, inside * (0.2 + 0.8 * along));
        }
    }
    return std::clamp(best, 0.0, 1.0);
}

QRgb flameColour(double h) {
    if (h <= 0.0) {
        return qRgb(0, 0, 0);
    }
    if (h < 0.18) {
        return qRgb(128, 0, 0);
    }
    if (h < 0.4) {
        return qRgb(200, 0, 0);
    }
    if (h < 0.62) {
        return qRgb(240, 40, 0);
    }
    if (h < 0.8) {
        return qRgb(255, 96, 0);
    }
    return qRgb(255, 150, 24);
}

// TORVIK, four pixels wide and six tall a letter, one pixel apart.
constexpr std::array<std::array<const char*, 6>, 6> kLetters = {{
    {"####", ".##.", ".##.", ".##.", ".##.", ".##."},
    {".##.", "#..#", "#..#", "#..#", "#..#", ".##."},
    {"###.", "#..#", "#..#", "###.", "#.#.", "#..#"},
    {"#..#", "#..#", "#..#", "#..#", ".##.", ".##."},
    {"####", ".##.", ".##.", ".##.", ".##.", "####"},
    {"#..#", "#.#.", "##..", "##..", "#.#.", "#..#"},
}};
constexpr int kLettersLeft = 2;
constexpr int kLettersTop = 19;

bool letterPixel(int x, int y) {
    const int lx = x - kLettersLeft;
    const int ly = y - kLettersTop;
    if (lx < 0 || ly < 0 || ly >= 6 || lx >= 6 * 5 - 1 || lx % 5 == 4) {
        return false;
    }
    return kLetters[lx / 5][ly][lx % 5] == '#';
}

}  // namespace

QImage logo() {
    QImage image(kSize, kSize, QImage::Format_RGB888);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            image.setPixel(x, y, flameColour(heat(x, y)));
        }
    }
    // Pale letters with a dark red rim, so they read on every part of the flame.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (letterPixel(x, y)) {
                continue;
            }
            if (letterPixel(x - 1, y) || letterPixel(x + 1, y) || letterPixel(x, y - 1) ||
                letterPixel(x, y + 1)) {
                image.setPixel(x, y, qRgb(80, 0, 0));
            }
        }
    }
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (letterPixel(x, y)) {
                image.setPixel(x, y, qRgb(255, 244, 208));
            }
        }
    }
    return image;
}

}  // namespace briquo::pictures
