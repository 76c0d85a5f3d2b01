#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The game builds from its sources with none of the test libraries, as ./play.sh and a packager
# build it: GoogleTest and Google Benchmark are made unfindable, so a find_package of either
# outside the tests fails the configure step.
# Usage: game_alone.sh BUILD_DIR GAME_FILE SOURCE_DIR BUILD_TYPE WERROR
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-} source=$3 build_type=$4 werror=$5
need_game "$game"
make_scratch

cmake -S "$source" -B "$scratch/build" -DCMAKE_BUILD_TYPE="$build_type" -DBRIQUO_WERROR="$werror" \
    -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "the configure step needs a test library"; }
cmake --build "$scratch/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" >"$scratch/build.log" 2>&1 ||
    { tail -n 40 "$scratch/build.log" >&2; fail "the game alone does not build"; }
[ -x "$scratch/build/briquo" ] || fail "the build made no briquo"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/build/briquo" --version) || fail "briquo --version failed"
[ "$version" = "$("$game" --version)" ] || fail "the game alone says '$version', the full build '$("$game" --version)'"
echo "the game builds ($build_type) without GoogleTest and Google Benchmark"
