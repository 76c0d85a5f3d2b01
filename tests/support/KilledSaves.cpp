// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/support/KilledSaves.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace briquo::test {

namespace {

constexpr auto kLongestWait = std::chrono::milliseconds(200);

// Forks a child that makes the save once, or over and over until it is killed; a save that does not
// go through ends the child with status 1.
pid_t startSaving(const std::function<bool()>& save, bool once) {
    const pid_t child = ::fork();
    if (child == 0) {
        do {
            if (!save()) {
                ::_exit(1);
            }
        } while (!once);
        ::_exit(0);
    }
    return child;
}

}  // namespace

testing::AssertionResult KilledSaves::timeOneSave(const std::function<bool()>& save) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t timed = startSaving(save, true);
    if (timed < 0) {
        return testing::AssertionFailure() << "fork failed";
    }
    int status = 0;
    if (::waitpid(timed, &status, 0) != timed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return testing::AssertionFailure() << "a save failed in the child";
    }
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    waitMicroseconds_ = std::uniform_int_distribution<long>(
        0, std::min<long>(2 * oneSave.count(), std::chrono::microseconds(kLongestWait).count()));
    return testing::AssertionSuccess();
}

testing::AssertionResult KilledSaves::killDuringSaves(const std::function<bool()>& save) {
    const pid_t child = startSaving(save, false);
    if (child < 0) {
        return testing::AssertionFailure() << "fork failed";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds_(random_)));
    ::kill(child, SIGKILL);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        return testing::AssertionFailure() << "a save failed in the child";
    }
    return testing::AssertionSuccess();
}

std::string wholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::filesystem::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace briquo::test
