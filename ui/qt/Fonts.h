// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QFont>

namespace briquo::fonts {

// The window's fonts, each as a list of families: the font the game was laid out with first, then
// the nearest free font (the IPA fonts for the Japanese ones, Liberation Sans for Arial), with a
// Japanese fallback last. Sizes are pixels, as the layout is: a point at the design's 96 dots per
// inch is 4/3 px.
QFont pGothic(int pixels, bool bold, bool italic);  // "ＭＳ Ｐゴシック": the window font and the panels
QFont mincho(int pixels, bool bold, bool italic);   // "ＭＳ 明朝": the title texts
QFont pMincho(int pixels, bool bold);               // "ＭＳ Ｐ明朝": "HELPOFF"
QFont arial(int pixels, bool bold);                 // "Arial": "HELPON"

// The window font: "ＭＳ Ｐゴシック" 9 pt bold italic.
inline QFont windowFont() {
    return pGothic(12, true, true);
}

}  // namespace briquo::fonts
