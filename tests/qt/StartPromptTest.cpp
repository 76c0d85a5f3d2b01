// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// The title's start prompt shows whole: its font's line is taller than its label, and the tops of
// the brackets must not be cut off.

#include <QLabel>

#include "tests/support/WindowFixture.h"
#include "ui/qt/Controls.h"

namespace briquo::test {

namespace {

constexpr QRgb kBlack = 0xff000000u;

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that is not black.
QRect ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kBlack) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

}  // namespace

using StartPromptTest = WindowFixture;

TEST_F(StartPromptTest, TheBracketsKeepTheirTopRows) {
    auto* t1 = window->findChild<QLabel*>("t1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->geometry(), QRect(40, 280, 245, 16));
    ASSERT_EQ(t1->text(), "[SPACEKEY]or[BUTTON1] START");

    // The same text in a label tall enough for the font's whole line: nothing is cut there.
    QLabel unclipped(t1->text());
    unclipped.setFont(t1->font());
    unclipped.setAlignment(Qt::AlignCenter);
    colourLabel(unclipped, Qt::white, Qt::black);
    unclipped.resize(t1->width(), 3 * t1->height());

    const QImage shown = picture(*t1);
    const QImage whole = picture(unclipped);
    const QRect shownInk = ink(shown);
    const QRect wholeInk = ink(whole);
    ASSERT_FALSE(wholeInk.isEmpty());
    EXPECT_EQ(shownInk.height(), wholeInk.height()) << "rows of the letters are cut off";
    EXPECT_EQ(shownInk.x(), wholeInk.x()) << "the prompt moved sideways";
    EXPECT_EQ(shown.copy(shownInk), whole.copy(wholeInk)) << "the letters differ from their whole selves";

    // The first bracket's top bar is its topmost row: wider than the stem.
    const int topRow = shownInk.top();
    int barWidth = 0;
    for (int x = shownInk.left(); x < shownInk.left() + 8 * shown.devicePixelRatio(); ++x) {
        barWidth += shown.pixel(x, topRow) != kBlack ? 1 : 0;
    }
    EXPECT_GE(barWidth, 3 * shown.devicePixelRatio()) << "the bracket's top bar is missing";
}

}  // namespace briquo::test
