# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Run by cpack once it has made the .deb, before it copies it out. A .deb is an ar archive of three
# members, and CPack writes into each member's header the mode its file had while it was packed,
# which the packager's umask decided (0600 under umask 077). Each becomes 0644, as dpkg-deb writes
# them, so that the package's bytes do not depend on the umask; dpkg itself reads no member's mode.
find_program(briquo_dd dd REQUIRED NO_CACHE)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR " ${package} is no ar archive")
    endif()
    file(SIZE "${package}" size)
    # An ar member: a header of 60 characters (name 16, time 12, owner 6, group 6, mode 8, size 10,
    # and "`\n"), its bytes, and one byte of padding after an odd size.
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 58 2 end)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT end STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR " ${package}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_at "${offset} + 40")
        execute_process(
            COMMAND sh -c "printf '100644  ' | \"$0\" of=\"$1\" bs=1 seek=\"$2\" conv=notrunc status=none"
                "${briquo_dd}" "${package}" ${mode_at}
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR " ${package}: cannot set the mode of the ar member at byte ${offset}")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
