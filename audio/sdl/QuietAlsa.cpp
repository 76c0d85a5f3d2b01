// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace briquo {

namespace {

void keepQuiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietAlsa::QuietAlsa() {
    // Only an ALSA that SDL has loaded already: RTLD_NOLOAD loads nothing.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    dlclose(alsa);  // SDL holds it loaded
    if (setHandler_ != nullptr) {
        setHandler_(&keepQuiet);
    }
}

QuietAlsa::~QuietAlsa() {
    if (setHandler_ != nullptr) {
        setHandler_(nullptr);  // ALSA's own printing again
    }
}

}  // namespace briquo
