# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Run by cpack once it has installed the package's files into its staging folder, before it packs
# them. Every folder there is the package's own, and each becomes 0755: CMake makes the folders of
# an install under the packager's umask (CMake issue 15163, whatever
# CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS says), so under umask 077 they would be 0700 and a
# player could not read /usr/share/doc/briquo. The files take their modes from install() itself.
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
    message(FATAL_ERROR " no staging folder to set the package's folder modes in: \"${CPACK_TEMPORARY_INSTALL_DIRECTORY}\"")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(folders)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
        list(APPEND folders "${entry}")
    endif()
endforeach()
if(folders)
    file(CHMOD ${folders} DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
