// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "rules/NumberText.h"

namespace briquo {

std::string decimalText(std::int16_t value) {
    return std::to_string(value);
}

std::string signedText(std::int16_t value) {
    // Appended rather than `" " + text`: GCC 12's -Wrestrict misreads that insert at the front.
    std::string text = value < 0 ? "" : " ";
    text += decimalText(value);
    return text;
}

}  // namespace briquo
