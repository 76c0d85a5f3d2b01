#pragma once

#include <QFont>
#include <QStringList>

namespace briquo {

// The help card and the name dialog were laid out in pixels at 96 dots per inch, so a point size
// becomes a pixel size (12 pt is 16 px) and the texts keep their places on any screen. The
// Japanese design font is asked for first, then its free look-alike, then any Japanese face.
inline QFont pGothicFont(double points, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
    font.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace briquo
