# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sourced by test.sh and play.sh: installs the Debian packages that are missing, and only those.

# What the game needs to build and run.
BRIQUO_RUN_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libsdl2-dev libxcb1-dev libx11-dev libwayland-dev
    qt6-tools-dev qt6-l10n-tools  # Qt Linguist: the help card's translations, built with the game
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
    qt6-wayland
)
# What the play command needs: no more, as it builds without the tests.
BRIQUO_PLAY_PACKAGES=("${BRIQUO_RUN_PACKAGES[@]}")
# What the tests need on top: unit tests, benchmarks, the fuzzer, real-window tests, the install checks.
BRIQUO_TEST_PACKAGES=(
    "${BRIQUO_RUN_PACKAGES[@]}"
    googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
    xvfb xauth openbox xdotool x11-utils x11-apps imagemagick
    desktop-file-utils appstream lintian man-db librsvg2-bin
    dpkg-dev file  # the package build: dpkg-shlibdeps names the libraries in Depends, file finds the programs
    devscripts     # hardening-check, on the packaged programs
    wmctrl procps gdb
    weston  # native Wayland: a compositor of the tests' own, headless or on the test's X server
    reuse  # the REUSE check of the sources' licence and copyright lines
)

briquo_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

briquo_jobs() {
    nproc 2>/dev/null || echo 2
}
