// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

// The game's pictures, drawn from their descriptions. Every picture is pixel art: it is drawn at
// the size it is shown, never scaled here, so the window can show it without smoothing.

#include <QByteArray>
#include <QImage>

namespace briquo::pictures {

// The three colours of a bevelled block of cell code 1 to 9, as its tile shows them.
struct BlockColours {
    QRgb highlight;
    QRgb fill;
    QRgb shade;
};
BlockColours blockColours(int code);

// Tile of cell code 0 to 11, 16 × 16, 24-bit.
QImage tile(int code);

// The title picture, 300 × 200 in 256 colours: BRIQUO in large outlined italic letters over
// scattered blocks.
QImage titlePicture();

// The 32 × 32 logo: TORVIK in pale letters on a red flame.
QImage logo();

// The window icon, a stack of coloured blocks, drawn for size × size pixels (16 up to 256).
QImage icon(int size);
// The same icon as a scalable SVG document, drawn as the 256 px one.
QByteArray iconSvg();

// The image in at most 256 colours (median cut, no dithering), as an indexed picture.
QImage toIndexed256(const QImage& image);

}  // namespace briquo::pictures
