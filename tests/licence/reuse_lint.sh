#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The sources follow the REUSE rules: every file names its licence and copyright, in its own lines
# or in .reuse/dep5, and LICENSES/ holds the text of each licence named, the GPL's the same as
# LICENSE's. Skipped (status 77) where reuse is not installed.
# Usage: reuse_lint.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
top=$1 build=$2
if ! command -v reuse >/dev/null; then
    echo "SKIP: reuse is not installed (Debian: apt install reuse), so the REUSE rules are not checked"
    exit 77
fi
# In a git checkout reuse passes over what git ignores; elsewhere it would read a build folder
# inside the sources as sources.
if ! git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    case "$(realpath "$build")/" in
    "$(realpath "$top")"/*)
        echo "SKIP: no git checkout, and the build folder lies inside the sources: reuse would read it as sources"
        exit 77
        ;;
    esac
fi
cmp -s "$top/LICENSE" "$top/LICENSES/GPL-3.0-or-later.txt" || {
    echo "FAIL: LICENSE and LICENSES/GPL-3.0-or-later.txt differ: both are the GPL's text"
    exit 1
}
out=$(cd "$top" && reuse lint 2>&1)
status=$?
if [ "$status" -ne 0 ]; then
    printf '%s\n' "$out"
    echo "FAIL: reuse lint: not REUSE-compliant (a file that cannot carry the two SPDX lines needs a .reuse/dep5 entry)"
    exit 1
fi
printf '%s\n' "$out" | grep -E '^\* (Used licenses|Files with)'
echo "the sources are REUSE-compliant"
