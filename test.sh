#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: plain, then the core under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
briquo_install_missing "${BRIQUO_TEST_PACKAGES[@]}"
jobs=$(briquo_jobs)

echo "== plain build (build/)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIQUO_SANITIZE=ON -DBRIQUO_GUI=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
