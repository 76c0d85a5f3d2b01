// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace briquo {

// A whole word as a decimal integer, a minus sign allowed and no plus; none when it is not one
// or does not fit.
std::optional<std::int64_t> integerOf(std::string_view word);

// A word of digits, with a minus sign in front when signAllowed: a number, whether or not it fits.
bool isWholeNumber(std::string_view word, bool signAllowed);

}  // namespace briquo
