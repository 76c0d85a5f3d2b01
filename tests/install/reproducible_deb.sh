#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Two clean builds of one commit give byte-identical packages: the game is built twice from
# nothing, in two folders of different names, with the package flags of this build, and CPack
# packs each with SOURCE_DATE_EPOCH left to the build (the time of the last commit). Only what the
# package holds is built, without ccache, so that neither copy reuses the other's objects.
# Usage: reproducible_deb.sh BUILD_DIR GAME_FILE SOURCE_DIR DEBIAN_FLAGS CXX_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-} source=$3 debian_flags=${4:-OFF} cxx=${5:-c++}
need_game "$game"
case $debian_flags in
ON | on | TRUE | true | 1 | YES | yes) ;;
# Only the package flags map the build folder's path out of what the compiler writes.
*) skip "the package's reproducibility is checked on a package build (-DBRIQUO_DEBIAN_FLAGS=ON)" ;;
esac
git -C "$source" rev-parse HEAD >/dev/null 2>&1 || skip "the sources are not a git checkout: no commit to date the package by"
make_scratch

package_from_scratch() {
    local name=$1 dir=$scratch/$1
    env -u SOURCE_DATE_EPOCH cmake -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
        -DBRIQUO_DEBIAN_FLAGS="$debian_flags" -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        >"$scratch/$name-configure.log" 2>&1 || { cat "$scratch/$name-configure.log" >&2; fail "configure of copy $name failed"; }
    cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" --target briquo briquo_package_files \
        >"$scratch/$name-build.log" 2>&1 || { tail -n 40 "$scratch/$name-build.log" >&2; fail "build of copy $name failed"; }
    (cd "$dir" && env -u SOURCE_DATE_EPOCH cpack -G DEB) >"$scratch/$name-cpack.log" 2>&1 ||
        { cat "$scratch/$name-cpack.log" >&2; fail "cpack of copy $name failed"; }
    local debs=("$dir"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "copy $name made ${#debs[@]} packages"
    mv "${debs[0]}" "$scratch/$name.deb"
    rm -rf "$dir"
}

started=$SECONDS
package_from_scratch first
package_from_scratch second-copy
if ! cmp "$scratch/first.deb" "$scratch/second-copy.deb"; then
    # Say where they differ: the files inside, or only the archives around them.
    for name in first second-copy; do
        mkdir "$scratch/$name-files"
        dpkg-deb -R "$scratch/$name.deb" "$scratch/$name-files"
        dpkg-deb -c "$scratch/$name.deb" >"$scratch/$name-list"
    done
    diff -r "$scratch/first-files" "$scratch/second-copy-files" || true
    diff "$scratch/first-list" "$scratch/second-copy-list" || true
    fail "two clean builds gave different packages"
fi
epoch=$(git -C "$source" log -1 --format=%ct)
newest=$(dpkg-deb --fsys-tarfile "$scratch/first.deb" | tar -t --full-time -v | awk '{ print $4 " " $5 }' | sort | tail -n 1)
[ "$(date -u -d "$newest" +%s)" -le "$epoch" ] || fail "the package holds a file dated $newest, after the last commit"
echo "two clean builds gave the same $(stat -c %s "$scratch/first.deb") bytes in $((SECONDS - started)) s"
