#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Every source file says its licence and its copyright in its first lines, as a packager's licence
# check reads them: a source file never leans on .reuse/dep5, whose patterns could cover it unseen.
# Usage: spdx_lines.sh SOURCE_DIR
set -euo pipefail
top=$1
# REUSE-IgnoreStart
readonly wanted=('SPDX-License-Identifier: GPL-3.0-or-later' 'SPDX-FileCopyrightText: 2026 The BRIQUO developers')
# REUSE-IgnoreEnd
missing=()
# check FILE: both lines among its first three (a script's first is its #! line).
check() {
    local head want
    head=$(head -n 3 "$1")
    for want in "${wanted[@]}"; do
        grep -qF "$want" <<<"$head" || { missing+=("${1#"$top"/}: ${want%%:*}"); }
    done
}
while IFS= read -r -d '' file; do
    check "$file"
done < <(find "$top" \( -name '.git' -o -name 'build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.cmake' -o -name 'CMakeLists.txt' \) -print0)
for script in "$top/.ci/run" "$top/play.sh" "$top/test.sh"; do
    check "$script"
done
if [ ${#missing[@]} -gt 0 ]; then
    printf 'no SPDX line of these in the first three lines of:\n' >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
