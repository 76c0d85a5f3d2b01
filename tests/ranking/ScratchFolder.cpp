// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "tests/ranking/ScratchFolder.h"

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace briquo::test {

namespace fs = std::filesystem;

namespace {
constexpr uid_t kNobody = 65534;
}

ScratchFolder::ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "briquo-ranking-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    path_ = name;
    // Open to every user, so that a test can drop root rights and still reach its files.
    fs::permissions(path_, fs::perms::all);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // A test may leave read-only folders behind; give the rights back so that everything goes.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
    fs::remove_all(path_, ec);
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

WithoutRootRights::WithoutRootRights() : wasRoot_(::geteuid() == 0) {
    if (!wasRoot_) {
        return;
    }
    // Root's groups would still open whatever its group may read or write: drop them as well.
    const int count = ::getgroups(0, nullptr);
    groups_.resize(static_cast<std::size_t>(std::max(count, 0)));
    active_ = count >= 0 && ::getgroups(count, groups_.data()) == count && ::setgroups(0, nullptr) == 0 &&
              ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
}

WithoutRootRights::~WithoutRootRights() {
    if (wasRoot_ &&
        (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups_.size(), groups_.data()) != 0)) {
        std::terminate();
    }
}

}  // namespace briquo::test
