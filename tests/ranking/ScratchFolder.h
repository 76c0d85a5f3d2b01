// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace briquo::test {

// A fresh folder for one test, removed with everything in it when the test ends.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
// The names in a folder, sorted.
std::vector<std::string> entriesOf(const std::filesystem::path& folder);

// Makes file permissions bite for the rest of a test's scope. Root passes every permission check,
// so as root this switches the effective user and group to "nobody" (and drops root's other groups)
// and back again at the end; as anyone else it does nothing. active() is false when root cannot switch (no
// CAP_SETUID).
class WithoutRootRights {
  public:
    WithoutRootRights();
    ~WithoutRootRights();
    WithoutRootRights(const WithoutRootRights&) = delete;
    WithoutRootRights& operator=(const WithoutRootRights&) = delete;
    bool active() const { return active_; }

  private:
    bool wasRoot_ = false;
    bool active_ = true;
    std::vector<gid_t> groups_;
};

}  // namespace briquo::test
