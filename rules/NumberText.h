// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <string>

namespace briquo {

// The panels' number text: the digits, a minus sign before a negative value, nothing else ("0", "-5").
std::string decimalText(std::int16_t value);

// The ranking's number text: a sign place in front, a blank for zero and up (" 1500", "-5").
std::string signedText(std::int16_t value);

}  // namespace briquo
