#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sets up what is missing, builds the game, and starts it with the arguments given (./play.sh
# --zoom 2). The tests are left out of this build,
# so the test libraries need not be installed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
briquo_install_missing "${BRIQUO_PLAY_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIQUO_GUI=ON -DBRIQUO_SANITIZE=OFF \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j "$(briquo_jobs)" --target briquo
exec build/briquo "$@"
