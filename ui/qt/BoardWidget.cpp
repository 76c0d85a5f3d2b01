// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/BoardWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace briquo {

BoardWidget::BoardWidget(int cols, int rows, const TileSet& tiles, QWidget* parent)
    : QWidget(parent),
      tiles_(tiles),
      cols_(cols),
      rows_(rows),
      codes_(static_cast<std::size_t>(cols * rows)) {
    setFixedSize(cols * TileSet::kSize, rows * TileSet::kSize);
    // Every pixel is covered by a tile: nothing behind needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardWidget::paintCell(int col, int row, std::int16_t code) {
    codes_[static_cast<std::size_t>(row * cols_ + col)] = code;
    update(cellRect(col, row));
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    // No smoothing: at a device pixel ratio of 2 each tile pixel becomes a crisp 2 × 2 block.
    QPainter painter(this);
    const QRect dirty = event->rect();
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
