// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "ui/qt/TileSet.h"
#include "ui/qt/Zoomable.h"

namespace briquo {

// A grid of 16 × 16 cells, each showing the tile of its code: the 20 × 30 board of the main
// window and the 5 × 5 "NEXT" preview. Cell (col, row) lies at (16·col, 16·row) game pixels,
// each tile pixel an exact block at the window's zoom.
class BoardWidget : public QWidget, public Zoomable {
  public:
    BoardWidget(int cols, int rows, const TileSet& tiles, QWidget* parent);

    // Changes the cell's code and marks only that cell for repainting.
    void paintCell(int col, int row, std::int16_t code);
    std::int16_t code(int col, int row) const { return codes_[static_cast<std::size_t>(row * cols_ + col)]; }

    static QRect cellRect(int col, int row) {
        return {col * TileSet::kSize, row * TileSet::kSize, TileSet::kSize, TileSet::kSize};
    }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void zoomChanged() override;

  private:
    const TileSet& tiles_;
    int cols_;
    int rows_;
    std::vector<std::int16_t> codes_;  // every cell starts Empty
};

}  // namespace briquo
