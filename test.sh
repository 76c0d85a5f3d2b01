#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, and runs every test: plain, the package's checks on an optimised
# build, the readers' fuzz runs, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
briquo_install_missing "${BRIQUO_TEST_PACKAGES[@]}"
jobs=$(briquo_jobs)

# Unit and offscreen tests run in parallel; the real-window and install checks, which start X
# servers and install a package, run one at a time so a busy machine cannot starve them.
serial_labels='e2e|install|x11'

# BUILD_TESTING is named because ./play.sh turns it off in the same folder.
echo "== plain build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIQUO_GUI=ON -DBRIQUO_SANITIZE=OFF -DBRIQUO_WERROR=ON \
    -DBRIQUO_BENCH=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -LE "$serial_labels"
ctest --test-dir build --output-on-failure -L "e2e|x11"

# The package is made from this build, optimised and hardened as Debian builds it. The tests are built
# too: GCC warns differently at -O3, and a packager who runs the tests compiles them with the same
# flags. The install checks run here rather than in build/: the .deb, lintian, apt and the game
# built without the test libraries.
echo "== release build (build-release/): warning-free at -O3, and the package's checks"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBRIQUO_GUI=ON -DBRIQUO_SANITIZE=OFF -DBRIQUO_WERROR=ON \
    -DBRIQUO_DEBIAN_FLAGS=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -L install

echo "== fuzz runs of the readers of outside files (build-fuzz/): score file, recording, script and values"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIQUO_FUZZ=ON \
    -DBRIQUO_GUI=OFF -DBRIQUO_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target score_file_fuzz recording_fuzz script_fuzz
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

echo "== sanitizer build (build-asan/): every test again under ASan and UBSan, but the package install"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIQUO_SANITIZE=ON -DBRIQUO_GUI=ON -DBRIQUO_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "$serial_labels"
ctest --test-dir build-asan --output-on-failure -L "e2e|x11"
