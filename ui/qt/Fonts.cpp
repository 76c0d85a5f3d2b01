// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/Fonts.h"

#include <QStringList>

namespace briquo::fonts {

namespace {

// Builds each font from an ordered list of family names, which make() hands to Qt to search from
// the front. This shared family closes every list.
const QString kJapaneseFallback = QStringLiteral("Noto Sans CJK JP");

QFont make(const QStringList& families, int pixels, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    // A pixel size replaces the point size and ignores the screen's dots per inch; it must be
    // above zero.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace

// The full-width and the Latin name mean the same font, as systems may list it under either.
QFont pGothic(int pixels, bool bold, bool italic) {
    return make({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                 QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"), kJapaneseFallback},
                pixels, bold, italic);
}

QFont mincho(int pixels, bool bold, bool italic) {
    return make({QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho"),
                 QStringLiteral("Noto Serif CJK JP"), kJapaneseFallback},
                pixels, bold, italic);
}

// Always upright. Without a proportional Mincho it falls back to the fixed-width IPAMincho.
QFont pMincho(int pixels, bool bold) {
    return make({QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho"),
                 QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP"), kJapaneseFallback},
                pixels, bold, false);
}

QFont arial(int pixels, bool bold) {
    return make({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), kJapaneseFallback}, pixels, bold,
                false);
}

}  // namespace briquo::fonts
