# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Compiles the probe with a core target's include folders once for each toolkit header; passes
# when none compiles, each SDL one stopped by its poisoned stand-in, each Qt one not found at all.
#   cmake -DCOMPILER=... -DINCLUDES=a;b -DPROBE=ToolkitProbe.cpp -P toolkit_probe.cmake
set(sdl_headers SDL2/SDL.h SDL.h SDL2/SDL_joystick.h)
set(qt_headers QObject QtCore/QObject QWidget qt6/QtCore/QObject)

set(include_flags ${INCLUDES})
list(TRANSFORM include_flags PREPEND -I)

function(expect_no_compile header why_regex)
    execute_process(
        COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${include_flags} "-DPROBE_HEADER=<${header}>" ${PROBE}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE out)
    if(status EQUAL 0)
        message(FATAL_ERROR "<${header}> compiles with the core's include folders")
    endif()
    if(NOT out MATCHES "${why_regex}")
        message(FATAL_ERROR "<${header}> failed, but not as expected (${why_regex}):\n${out}")
    endif()
    message(STATUS "<${header}>: unreachable")
endfunction()

foreach(header IN LISTS sdl_headers)
    expect_no_compile(${header} "the core includes no SDL header")
endforeach()
foreach(header IN LISTS qt_headers)
    # Found but unusable counts too: qt6/ lies on the multiarch path, its own includes do not.
    expect_no_compile(${header} "(No such file or directory|file not found)")
endforeach()
