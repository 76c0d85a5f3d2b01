#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sets up what is missing, builds, and runs every test: plain, the package's checks on an optimised
# build, the readers' fuzz runs, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
#
# The tests of one stage spend much of their time waiting on X servers and window managers, so the
# next stages' builds run meanwhile, in the background at the lowest priority: the tests keep the
# processors whenever they want them, and the builds take what they leave. Each step says how long
# it took, and the end gives them all.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
briquo_install_missing "${BRIQUO_TEST_PACKAGES[@]}"
jobs=$(briquo_jobs)

# Unit and offscreen tests run in parallel; the real-window and install checks, which start X
# servers and install a package, run one at a time so a busy machine cannot starve them.
serial_labels='e2e|install|x11'

# A developer's rebuilds are faster through ccache; CI's fresh machine has none and needs none.
# The precompiled headers are cached only when ccache may leave their macros and times out of its
# sums, which CMake's builds of them allow.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi

# step NAME: the start of a step; step_done prints how long it took and keeps it for the summary.
step_times=()
step() {
    step_name=$1
    step_began=$SECONDS
    echo "== $step_name"
}
step_done() {
    local took=$((SECONDS - step_began))
    echo "-- $step_name: ${took} s"
    step_times+=("$(printf '%6d s  %s' "$took" "$step_name")")
}
summary() {
    echo "== time taken, step by step (background builds overlap the steps they ran beside)"
    printf '%s\n' "${step_times[@]}"
    printf '%6d s  all\n' "$SECONDS"
}

# The work after the plain build that needs no display of its own: the three other builds, then the
# two install checks that are whole builds of their own (the game alone, and the package built twice
# for the reproducibility check). It runs one after another in the
# background, each piece leaving its output in PREFIX.log and "STATUS SECONDS" in PREFIX.status, in a
# process group of its own so that an early end of this script stops it too.
configure_release=(cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBRIQUO_GUI=ON -DBRIQUO_SANITIZE=OFF
    -DBRIQUO_WERROR=ON -DBRIQUO_DEBIAN_FLAGS=ON -DBUILD_TESTING=ON "${launcher[@]}")
configure_fuzz=(env CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIQUO_FUZZ=ON
    -DBRIQUO_GUI=OFF -DBRIQUO_WERROR=ON "${launcher[@]}")
# The sanitizer build leaves out the picture tools: no test runs them, and the other builds check
# that they compile.
configure_asan=(cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIQUO_SANITIZE=ON -DBRIQUO_GUI=ON
    -DBRIQUO_WERROR=ON -DBRIQUO_TOOLS=OFF "${launcher[@]}")
fuzz_targets=(score_file_fuzz recording_fuzz script_fuzz options_fuzz)
# The install checks that build the game again, from nothing.
install_builds='^install\.(game_alone|reproducible)$'
install_builds_check=(ctest --test-dir build-release --output-on-failure -R "$install_builds")

# logged PREFIX COMMAND...: runs the command with its output in PREFIX.log, then writes PREFIX.status.
logged() {
    local prefix=$1 began=$SECONDS status=0
    shift
    mkdir -p "$(dirname "$prefix")"
    "$@" >"$prefix.log" 2>&1 || status=$?
    echo "$status $((SECONDS - began))" >"$prefix.status"
}
# configure_and_build DIR CONFIGURE... -- BUILD_ARGS...
configure_and_build() {
    local dir=$1 configure=()
    shift
    while [ "$1" != -- ]; do
        configure+=("$1")
        shift
    done
    shift
    "${configure[@]}" >/dev/null && cmake --build "$dir" -j "$jobs" "$@"
}
background_work() {
    logged build-release/build configure_and_build build-release "${configure_release[@]}" --
    logged build-fuzz/build configure_and_build build-fuzz "${configure_fuzz[@]}" -- --target "${fuzz_targets[@]}"
    logged build-asan/build configure_and_build build-asan "${configure_asan[@]}" --
    [ "$(cut -d' ' -f1 build-release/build.status)" != 0 ] || logged build-release/install-builds "${install_builds_check[@]}"
}
rm -f build-release/build.status build-fuzz/build.status build-asan/build.status build-release/install-builds.status

# wait_for PREFIX WHAT: waits for a piece of the background work, shows its output, and stops here
# if it failed.
wait_for() {
    local prefix=$1 what=$2 status took
    step "waiting for $what (in the background)"
    while [ ! -s "$prefix.status" ]; do
        kill -0 "$background_pid" 2>/dev/null || { echo "FAIL: the background work ended before $what" >&2; exit 1; }
        sleep 1
    done
    read -r status took <"$prefix.status"
    cat "$prefix.log"
    step_done
    step_times+=("$(printf '%6d s  %s' "$took" "($what, in the background)")")
    [ "$status" -eq 0 ] || { echo "FAIL: $what failed (its output is above)" >&2; exit 1; }
}

background_pid=
stop_background() {
    [ -z "$background_pid" ] || kill -TERM -- "-$background_pid" 2>/dev/null || true
    summary
}
trap stop_background EXIT
# From the start: the plain build takes both processors, and the background gets the moments it
# leaves idle (linking, the code generators). A session of its own is a scheduling group of its own
# where the kernel groups by session (autogroup), so the group's weight is lowered too: else the
# group would get half the processors whatever its nice value.
setsid nice -n 19 bash -c "set -u; { echo 19 >/proc/self/autogroup; } 2>/dev/null || true; $(declare -p jobs configure_release configure_fuzz configure_asan fuzz_targets \
    install_builds_check); $(declare -f logged configure_and_build background_work); background_work" </dev/null &
background_pid=$!

# BUILD_TESTING is named because ./play.sh turns it off in the same folder.
step "plain build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIQUO_GUI=ON -DBRIQUO_SANITIZE=OFF -DBRIQUO_WERROR=ON \
    -DBRIQUO_BENCH=ON -DBUILD_TESTING=ON "${launcher[@]}" >/dev/null
cmake --build build -j "$jobs"
step_done
step "plain tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs" -LE "$serial_labels"
ctest --test-dir build --output-on-failure -L "e2e|x11"
step_done

# The package is made from this build, optimised and hardened as Debian builds it. The tests are built
# too: GCC warns differently at -O3, and a packager who runs the tests compiles them with the same
# flags. The install checks run here rather than in build/: the .deb, lintian, apt and the game
# built without the test libraries.
wait_for build-release/build "the release build (build-release/)"
# The two that build the game again are the background's last piece (below).
step "release checks (build-release/): the package's install checks"
ctest --test-dir build-release --output-on-failure -L install -E "$install_builds"
step_done

wait_for build-fuzz/build "the fuzz build (build-fuzz/)"
# The fuzzers take one processor each; the sanitizer build goes on beside them.
step "fuzz runs of the readers of outside files (build-fuzz/): score file, recording, script and values, options file"
# fuzz_run TARGET CORPUS SECONDS: libFuzzer adds what it finds to its first corpus folder, so it
# gets a copy and the repository's stays as it is.
fuzz_run() {
    rm -rf "build-fuzz/corpus-$1" && cp -r "fuzz/corpus/$2" "build-fuzz/corpus-$1"
    "build-fuzz/fuzz/$1" -max_total_time="$3" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$1-" "build-fuzz/corpus-$1"
}
fuzz_run score_file_fuzz score-file 60
fuzz_run recording_fuzz recording 60
fuzz_run script_fuzz script 30
fuzz_run options_fuzz options 25
step_done

wait_for build-asan/build "the sanitizer build (build-asan/)"
step "sanitizer tests (build-asan/): every test again under ASan and UBSan, but the package install"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "$serial_labels"
ctest --test-dir build-asan --output-on-failure -L "e2e|x11"
step_done

wait_for build-release/install-builds "the install checks that build the game again (alone, and twice for the package)"
