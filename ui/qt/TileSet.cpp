// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/TileSet.h"

namespace briquo {

TileSet::TileSet() {
    // The index is also the file number: tile(3) returns the picture from tile3.png.
    for (std::size_t code = 0; code < tiles_.size(); ++code) {
        tiles_[code] = QPixmap(QStringLiteral(":/briquo/tiles/tile%1.png").arg(code));
    }
}

}  // namespace briquo
