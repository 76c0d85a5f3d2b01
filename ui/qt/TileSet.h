// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>

#include "rules/Cell.h"

namespace briquo {

// The twelve tile pictures, one per cell code, loaded once from the resources. Every board and
// preview cell shows one of these; none holds a copy.
class TileSet {
  public:
    TileSet();
    const QPixmap& tile(std::int16_t code) const { return tiles_[static_cast<std::size_t>(code)]; }

    static constexpr int kSize = 16;

  private:
    std::array<QPixmap, cell::kCodeCount> tiles_;
};

}  // namespace briquo
