// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/BoardWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace briquo {

BoardWidget::BoardWidget(int cols, int rows, const TileSet& tiles, QWidget* parent)
    : QWidget(parent),
      Zoomable(static_cast<QWidget&>(*this)),
      tiles_(tiles),
      cols_(cols),
      rows_(rows),
      codes_(static_cast<std::size_t>(cols * rows)) {
    setGamePlace(QRect(0, 0, cols * TileSet::kSize, rows * TileSet::kSize));
}

void BoardWidget::zoomChanged() {
    // Every pixel is covered by a tile, so nothing behind needs painting first; unless the zoom
    // made the widget a hair larger than its tiles.
    setAttribute(Qt::WA_OpaquePaintEvent, paintsWholeWidget());
}

void BoardWidget::paintCell(int col, int row, std::int16_t code) {
    codes_[static_cast<std::size_t>(row * cols_ + col)] = code;
    update(widgetRect(cellRect(col, row)));
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    // No smoothing: at any zoom each tile pixel becomes a crisp block of screen pixels.
    QPainter painter(this);
    painter.setWorldTransform(gameToWidget());
    const QRect dirty = gameRect(event->rect());
    const int colFrom = std::max(0, dirty.left() / TileSet::kSize);
    const int colTo = std::min(cols_ - 1, dirty.right() / TileSet::kSize);
    const int rowFrom = std::max(0, dirty.top() / TileSet::kSize);
    const int rowTo = std::min(rows_ - 1, dirty.bottom() / TileSet::kSize);
    for (int row = rowFrom; row <= rowTo; ++row) {
        for (int col = colFrom; col <= colTo; ++col) {
            painter.drawPixmap(col * TileSet::kSize, row * TileSet::kSize, tiles_.tile(code(col, row)));
        }
    }
}

}  // namespace briquo
