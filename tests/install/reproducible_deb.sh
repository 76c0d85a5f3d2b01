#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Two clean builds of one commit give byte-identical packages, whatever the packager's umask: the
# game is built twice from nothing, in two folders of different names, the second under umask 077,
# with the package flags of this build, and CPack packs each with SOURCE_DATE_EPOCH left to the
# build (the time of the last commit). Only what the package holds is built, without ccache, so that
# neither copy reuses the other's objects. The package's folders are 0755 and its files 0644, its
# programs 0755.
# Both copies are built from one snapshot of the source folder's last commit, taken when the check
# starts: a developer who commits or edits there meanwhile changes neither copy (a commit moves the
# time the build dates its files by, an edit the program itself). Uncommitted changes are not built.
# Usage: reproducible_deb.sh BUILD_DIR GAME_FILE SOURCE_DIR DEBIAN_FLAGS CXX_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-} source=$3 debian_flags=${4:-OFF} cxx=${5:-c++}
need_game "$game"
case $debian_flags in
ON | on | TRUE | true | 1 | YES | yes) ;;
# Only the package flags map the build folder's path out of what the compiler writes.
*) skip "the package's reproducibility is checked on a package build (-DBRIQUO_DEBIAN_FLAGS=ON)" ;;
esac
commit=$(git -C "$source" rev-parse --verify --quiet 'HEAD^{commit}') ||
    skip "the sources are not a git checkout: no commit to date the package by"
make_scratch
# A checkout of its own that shares the source folder's objects: the build still finds a git
# checkout there, and dates the package by that commit.
snapshot=$scratch/source
git clone --quiet --shared --no-checkout "$source" "$snapshot" && git -C "$snapshot" checkout --quiet --detach "$commit" ||
    fail "cannot take a snapshot of commit $commit of $source"
epoch=$(git -C "$snapshot" log -1 --format=%ct)

# package_from_scratch NAME UMASK
package_from_scratch() (
    local name=$1 dir=$scratch/$1
    umask "$2"
    # No compiler launcher from the environment, and ccache off even where the compiler is its link.
    export CCACHE_DISABLE=1
    env -u SOURCE_DATE_EPOCH -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
        cmake -S "$snapshot" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
        -DBRIQUO_DEBIAN_FLAGS="$debian_flags" -DBUILD_TESTING=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        >"$scratch/$name-configure.log" 2>&1 || { cat "$scratch/$name-configure.log" >&2; fail "configure of copy $name failed"; }
    cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" --target briquo_package_files \
        >"$scratch/$name-build.log" 2>&1 || { tail -n 40 "$scratch/$name-build.log" >&2; fail "build of copy $name failed"; }
    (cd "$dir" && env -u SOURCE_DATE_EPOCH cpack -G DEB) >"$scratch/$name-cpack.log" 2>&1 ||
        { cat "$scratch/$name-cpack.log" >&2; fail "cpack of copy $name failed"; }
    local debs=("$dir"/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "copy $name made ${#debs[@]} packages"
    mv "${debs[0]}" "$scratch/$name.deb"
    # Each object file's sum, to name those compiled differently when the programs differ.
    (cd "$dir" && find . -name '*.o' -exec md5sum {} + | LC_ALL=C sort -k 2) >"$scratch/$name.objects"
    rm -rf "$dir"
)

started=$SECONDS
package_from_scratch first "$(umask)"
package_from_scratch second-copy 077
if ! cmp "$scratch/first.deb" "$scratch/second-copy.deb"; then
    # Say where they differ: the files inside, or only the archives around them.
    for name in first second-copy; do
        mkdir "$scratch/$name-files"
        dpkg-deb -R "$scratch/$name.deb" "$scratch/$name-files"
        dpkg-deb -c "$scratch/$name.deb" >"$scratch/$name-list"
    done
    diff -r "$scratch/first-files" "$scratch/second-copy-files" || true
    diff "$scratch/first-list" "$scratch/second-copy-list" || true
    # A program that differs: in which of its sections. Where only its build id does, the code is
    # the same and the debug information stripped from it was not: the object files say whose.
    for program in "$scratch"/first-files/usr/games/*; do
        other=$scratch/second-copy-files/usr/games/$(basename "$program")
        cmp -s "$program" "$other" && continue
        for section in $(objdump -h "$program" | awk '$1 ~ /^[0-9]+$/ { print $2 }'); do
            objcopy --dump-section "$section=$scratch/a.section" "$program" "$scratch/a.out" 2>/dev/null || continue
            objcopy --dump-section "$section=$scratch/b.section" "$other" "$scratch/b.out" 2>/dev/null || continue
            cmp -s "$scratch/a.section" "$scratch/b.section" ||
                echo "$(basename "$program"): section $section differs ($(cmp -l "$scratch/a.section" "$scratch/b.section" 2>/dev/null | wc -l) bytes)"
        done
    done
    LC_ALL=C join -j 2 "$scratch/first.objects" "$scratch/second-copy.objects" | awk '$2 != $3 { print "object file differs: " $1 }'
    cp "$scratch/first.deb" "$build/reproducible-first.deb" && cp "$scratch/second-copy.deb" "$build/reproducible-second.deb" &&
        echo "the two packages are kept as $build/reproducible-first.deb and reproducible-second.deb"
    fail "two clean builds, the second under umask 077, gave different packages"
fi
modes=$(dpkg-deb --fsys-tarfile "$scratch/first.deb" | tar -t -v | awk '{ print substr($1, 1, 1) " " $1 " " $6 }')
unusual=$(grep -v -E '^(d drwxr-xr-x|- -rw-r--r--|- -rwxr-xr-x) ' <<<"$modes" || true)
[ -z "$unusual" ] || fail "the package holds entries of other modes than 0755 folders and 0644 or 0755 files:
$unusual"
newest=$(dpkg-deb --fsys-tarfile "$scratch/first.deb" | tar -t --full-time -v | awk '{ print $4 " " $5 }' | sort | tail -n 1)
[ "$(date -u -d "$newest" +%s)" -le "$epoch" ] || fail "the package holds a file dated $newest, after the last commit"
unbuilt=
git -C "$source" diff --quiet HEAD 2>/dev/null || unbuilt="; the uncommitted changes in $source are not in it"
echo "two clean builds of commit ${commit:0:12} (umask $(umask), then 077) gave the same" \
    "$(stat -c %s "$scratch/first.deb") bytes in $((SECONDS - started)) s, $(grep -c '^d' <<<"$modes") folders 0755," \
    "$(grep -c '^- -rw-' <<<"$modes") files 0644, $(grep -c '^- -rwx' <<<"$modes") programs 0755$unbuilt"
