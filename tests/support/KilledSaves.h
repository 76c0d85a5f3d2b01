// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace briquo::test {

// Saves killed at a random moment, as a power cut, the OOM killer or kill -9 may kill the game: a
// forked child saves over and over until it is killed. The kills spread over about two saves, as
// long as a child takes for one on this machine, and never wait longer than 200 ms. A save is a
// function that makes one save and says whether it went through.
class KilledSaves {
  public:
    explicit KilledSaves(std::mt19937& random) : random_(random) {}

    // Times one save, made in a child of its own, to spread the kills over.
    testing::AssertionResult timeOneSave(const std::function<bool()>& save);
    // A child makes the save over and over and is killed at a random moment.
    testing::AssertionResult killDuringSaves(const std::function<bool()>& save);

  private:
    std::mt19937& random_;
    std::uniform_int_distribution<long> waitMicroseconds_{0, 0};
};

// The whole file in one read: a large file is read every round, in sanitizer builds too.
std::string wholeFile(const std::filesystem::path& file);

}  // namespace briquo::test
