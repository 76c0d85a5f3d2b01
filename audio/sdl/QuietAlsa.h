// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

namespace briquo {

// ALSA prints its own errors on standard error: a machine without a sound card gets eight lines
// of them when SDL opens its default device, before SDL says the one reason that counts. While
// one of these lives, the ALSA library that SDL loaded keeps them to itself. Where SDL plays
// through something else, it does nothing.
class QuietAlsa {
  public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    // snd_lib_error_handler_t: file, line, function, error number, then a printf format and its
    // values.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    SetHandler setHandler_ = nullptr;
};

}  // namespace briquo
