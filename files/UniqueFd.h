// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <unistd.h>

namespace briquo {

// Closes its descriptor when it goes.
class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd), made_(fd >= 0) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Whether the descriptor was ever open, closed since or not.
    bool made() const { return made_; }
    // Closes now; false when the close reports an error (a late write error on some file systems).
    bool reset() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
    bool made_;
};

}  // namespace briquo
