#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and runs every test: plain, the package's checks on an optimised
# build, the loader's fuzz run, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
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

# The three builds after the plain one: configured and built one after another, each into its own
# folder with its log (DIR/build.log) and its exit status (DIR/build.status), in a session of their
# own so that an early end of this script stops them too.
configure_release=(cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBRIQUO_GUI=ON -DBRIQUO_SANITIZE=OFF
    -DBRIQUO_WERROR=ON -DBUILD_TESTING=ON "${launcher[@]}")
configure_fuzz=(env CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIQUO_FUZZ=ON
    -DBRIQUO_GUI=OFF -DBRIQUO_WERROR=ON "${launcher[@]}")
# The sanitizer build leaves out the picture tools: no test runs them, and the other builds check
# that they compile.
configure_asan=(cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIQUO_SANITIZE=ON -DBRIQUO_GUI=ON
    -DBRIQUO_WERROR=ON -DBRIQUO_TOOLS=OFF "${launcher[@]}")
fuzz_targets=(score_file_fuzz)

# background_build DIR CONFIGURE... -- BUILD_ARGS...: configures and builds, leaving the build's
# output in DIR/build.log and "STATUS SECONDS" in DIR/build.status.
background_build() {
    local dir=$1 began=$SECONDS status=0
    shift
    local configure=()
    while [ "$1" != -- ]; do
        configure+=("$1")
        shift
    done
    shift
    mkdir -p "$dir"
    rm -f "$dir/build.status"
    { "${configure[@]}" >/dev/null && cmake --build "$dir" -j "$jobs" "$@"; } >"$dir/build.log" 2>&1 || status=$?
    echo "$status $((SECONDS - began))" >"$dir/build.status"
}
background_builds() {
    background_build build-release "${configure_release[@]}" --
    background_build build-fuzz "${configure_fuzz[@]}" -- --target "${fuzz_targets[@]}"
    background_build build-asan "${configure_asan[@]}" --
}
for dir in build-release build-fuzz build-asan; do
    rm -f "$dir/build.status"
done

# wait_build DIR: waits for a background build, shows its log, and stops here if it failed.
wait_build() {
    local dir=$1 status took
    step "waiting for the background build of $dir/"
    while [ ! -s "$dir/build.status" ]; do
        kill -0 "$builds_pid" 2>/dev/null || { echo "FAIL: the background builds ended before $dir/" >&2; exit 1; }
        sleep 1
    done
    read -r status took <"$dir/build.status"
    cat "$dir/build.log"
    step_done
    step_times+=("$(printf '%6d s  %s' "$took" "(build of $dir/, in the background)")")
    [ "$status" -eq 0 ] || { echo "FAIL: the build of $dir/ failed (its log is above)" >&2; exit 1; }
}

builds_pid=
stop_builds() {
    [ -z "$builds_pid" ] || kill -TERM -- "-$builds_pid" 2>/dev/null || true
    summary
}
trap stop_builds EXIT
# From the start: the plain build takes both processors, and the background gets the moments it
# leaves idle (linking, the code generators). setsid makes the builds a process group of their own.
setsid nice -n 19 bash -c "set -u; $(declare -p jobs configure_release configure_fuzz configure_asan fuzz_targets)
    $(declare -f background_build background_builds); background_builds" </dev/null &
builds_pid=$!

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

# The package is made from this build, optimised as a distribution builds it. The tests are built
# too: GCC warns differently at -O3, and a packager who runs the tests compiles them with the same
# flags. The install checks run here rather than in build/: the .deb, lintian, apt and the game
# built without the test libraries.
wait_build build-release
step "release checks (build-release/): the package's install checks"
ctest --test-dir build-release --output-on-failure -L install
step_done

wait_build build-fuzz
step "fuzz run of the score file loader (build-fuzz/)"
# libFuzzer adds what it finds to its first corpus folder: give it a copy, so the repository's stays as it is.
rm -rf build-fuzz/corpus-run && cp -r fuzz/corpus build-fuzz/corpus-run
build-fuzz/fuzz/score_file_fuzz -max_total_time=60 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus-run
step_done

wait_build build-asan
step "sanitizer tests (build-asan/): every test again under ASan and UBSan, but the package install"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "$serial_labels"
ctest --test-dir build-asan --output-on-failure -L "e2e|x11"
step_done
