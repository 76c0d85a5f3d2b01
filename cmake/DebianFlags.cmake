# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The package build's compiler and linker flags: Debian's own, as a games packager's build would
# get them from dpkg-buildflags with every hardening feature asked for, so that the binary in the
# .deb is protected as the best-kept Debian games are. A developer's build does not turn this on
# and keeps the flags it was configured with.
#
# Where dpkg-buildflags is missing (another distribution), the same flags are set by hand. Two
# hardening features that dpkg only adds from its 1.22 on (control-flow protection and stack clash
# protection) are added to both, where the compiler knows them.
include(CheckCXXCompilerFlag)

function(briquo_debian_flags)
    # dpkg maps the folder it runs in to "." in the debug information and __FILE__; the build
    # folder is mapped too, so the package comes out the same whichever folder it is built in.
    set(prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
    find_program(BRIQUO_DPKG_BUILDFLAGS dpkg-buildflags)
    if(BRIQUO_DPKG_BUILDFLAGS)
        foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${BRIQUO_DPKG_BUILDFLAGS} --get ${kind}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
            endif()
            set(${kind} "${value}")
        endforeach()
        set(origin "dpkg-buildflags")
    else()
        set(CPPFLAGS "-Wdate-time -D_FORTIFY_SOURCE=2")
        set(CXXFLAGS "-g -O2 -fstack-protector-strong -Wformat -Werror=format-security")
        set(LDFLAGS "-Wl,-z,relro -Wl,-z,now")
        set(origin "Debian's defaults (no dpkg-buildflags here)")
    endif()
    foreach(extra -fcf-protection -fstack-clash-protection)
        string(MAKE_C_IDENTIFIER "BRIQUO_HAS${extra}" known)
        check_cxx_compiler_flag(${extra} ${known})
        if(${known} AND NOT CXXFLAGS MATCHES "${extra}")
            string(APPEND CXXFLAGS " ${extra}")
        endif()
    endforeach()
    # Ahead of the build type's flags, so that Release's -O3 still wins over dpkg's -O2.
    set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${CPPFLAGS} ${CXXFLAGS} ${prefix_maps}" PARENT_SCOPE)
    set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} ${LDFLAGS}" PARENT_SCOPE)
    message(STATUS "Package flags from ${origin}: ${CPPFLAGS} ${CXXFLAGS} | ${LDFLAGS}")
endfunction()

# The package build's tools date what they write by the last commit, unless the environment
# gives SOURCE_DATE_EPOCH: Qt's resource compiler stores each file's time in the program, and the
# translations it embeds are made during the build, so without it every build differs.
function(briquo_source_date)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        return()
    endif()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
        # Every custom rule (the resource compiler's among them) runs with it in its environment.
        set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}")
        message(STATUS "Package build dated by the last commit: SOURCE_DATE_EPOCH=${epoch}")
    endif()
endfunction()
