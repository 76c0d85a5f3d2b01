#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Every source file says its licence in its first lines, as a packager's licence check reads it.
# Usage: spdx_lines.sh SOURCE_DIR
set -euo pipefail
top=$1
readonly line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=()
while IFS= read -r -d '' file; do
    head -n 2 "$file" | grep -qF "$line" || missing+=("${file#"$top"/}")
done < <(find "$top" \( -name '.git' -o -name 'build*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.cmake' -o -name 'CMakeLists.txt' \) -print0)
for script in "$top/.ci/run" "$top/play.sh" "$top/test.sh"; do
    head -n 2 "$script" | grep -qF "$line" || missing+=("${script#"$top"/}")
done
if [ ${#missing[@]} -gt 0 ]; then
    printf 'no SPDX line in the first two lines of:\n' >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
