# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The core libraries include no Qt and no SDL header, and the build, not a review, says so. SDL's
# headers sit in /usr/include/SDL2, on every compiler's default path, so `#include <SDL2/SDL.h>`
# would compile in the core and fail only at link time, if at all. A core target therefore sees,
# before the system folders, a folder where each SDL header name stops the build with the reason.
# Qt's headers are out of reach already: the core links no Qt target, so no Qt folder is on its
# path (tests/core checks both).

set(BRIQUO_POISON_DIR ${PROJECT_BINARY_DIR}/pure-core-headers)

# Every header SDL2 installs, under the name the core could reach it by, plus the bare SDL.h.
find_path(BRIQUO_SDL2_HEADER_DIR SDL.h PATH_SUFFIXES SDL2 NO_CACHE)
set(poisoned SDL.h SDL2/SDL.h)
if(BRIQUO_SDL2_HEADER_DIR)
    file(GLOB sdl2_headers RELATIVE ${BRIQUO_SDL2_HEADER_DIR} ${BRIQUO_SDL2_HEADER_DIR}/*.h)
    list(TRANSFORM sdl2_headers PREPEND SDL2/)
    list(APPEND poisoned ${sdl2_headers})
    list(REMOVE_DUPLICATES poisoned)
endif()
foreach(header IN LISTS poisoned)
    file(CONFIGURE OUTPUT ${BRIQUO_POISON_DIR}/${header}
        CONTENT "#error \"the core includes no SDL header (${header}): SDL belongs in input/sdl\"\n")
endforeach()

# briquo_pure_core(TARGET...): the targets' own sources cannot reach an SDL header.
function(briquo_pure_core)
    foreach(target IN LISTS ARGN)
        target_include_directories(${target} BEFORE PRIVATE ${BRIQUO_POISON_DIR})
    endforeach()
endfunction()
