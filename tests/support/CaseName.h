// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace briquo::test {

// Names a parameterised case after its `rule` text: "two swords wipe the row once" → TwoSwordsWipeTheRowOnce.
struct RuleName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        bool upper = true;
        for (const char ch : std::string(info.param.rule)) {
            if (std::isalnum(static_cast<unsigned char>(ch))) {
                name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
                upper = false;
            } else {
                upper = true;
            }
        }
        return name + "_" + std::to_string(info.index);
    }
};

}  // namespace briquo::test
