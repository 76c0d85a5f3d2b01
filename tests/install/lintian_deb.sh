#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The .deb as Debian's own checkers judge it. Every build: lintian finds no error and no warning.
# A package build (BRIQUO_DEBIAN_FLAGS on): lintian, pedantic and with its informational tags, finds
# nothing at all, and hardening-check finds every protection in the packaged programs.
# Usage: lintian_deb.sh BUILD_DIR GAME_FILE DEBIAN_FLAGS CXX_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 game=${2:-} debian_flags=${3:-OFF} cxx=${4:-c++}
need_game "$game"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup.sh installs it)"
make_scratch

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}

case $debian_flags in
ON | on | TRUE | true | 1 | YES | yes) ;;
*)
    # Run as CI runs it, as root; lintian then only remarks that it would rather not be.
    lintian --fail-on error,warning --display-info "$deb" || fail "lintian finds errors or warnings in the package"
    skip "lintian passes with no error or warning; the hardening checks need a package build (-DBRIQUO_DEBIAN_FLAGS=ON)"
    ;;
esac

# lintian: every tag it has, pedantic and informational ones too. Its one remark when run as root,
# as CI runs it, is not about the package.
lintian --pedantic -I -E "$deb" >"$scratch/lintian.txt" 2>&1 || true
if grep -v -x 'running with root privileges is not recommended!' "$scratch/lintian.txt"; then
    fail "lintian --pedantic -I -E has the tags above for $(basename "$deb")"
fi

# hardening-check on each program as the package holds it.
command -v hardening-check >/dev/null || fail "hardening-check is not installed (devscripts has it)"
dpkg-deb -x "$deb" "$scratch/root"

# Three lines can say other than "yes" while the protection is in place, and those are checked on
# the code itself, or on how it was compiled:
# - Stack clash: hardening-check knows only the probing loop GCC writes for a frame of unknown
#   size; the programs' large frames are fixed, and GCC probes them page by page instead.
# - Control flow integrity: the linker marks a program as protected only when every object in it
#   is, and a C library built without it (Debian 12's) brings start files that are not. Marking it
#   anyway (-z ibt) would claim landing pads its start code does not have, so the build does not:
#   the programs' own functions begin with endbr64, and the mark follows once the C library has it.
# - Fortify: the replay tool writes through iostreams and calls no C function whose size the
#   compiler could check, so no call is fortified, though it is built as the game is.
start_files_protected() {
    local file
    for file in Scrt1.o crti.o crtn.o; do
        readelf -n "$("$cxx" -print-file-name="$file")" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || return 1
    done
}
check_hardening() {
    local name=$1 program=$scratch/root/usr/games/$1 disassembly landing_pads line what verdict
    hardening-check "$program" >"$scratch/hardening-$name.txt" 2>&1 || true
    cat "$scratch/hardening-$name.txt"
    disassembly=$(objdump -d -M intel "$program")
    landing_pads=$(grep -c $'\tendbr64' <<<"$disassembly" || true)
    while IFS= read -r line; do
        [[ $line == *:* ]] || continue
        what=${line%%:*} verdict=${line#*: }
        what=${what# }
        [[ $verdict == yes* ]] && continue
        case $what in
        "Stack clash protection")
            grep -A1 -E $'\tsub +rsp,0x1000$' <<<"$disassembly" | grep -qE $'\tor +QWORD PTR \\[rsp\\],0x0$' ||
                fail "$name: no stack clash probe in the program, and hardening-check says: $verdict"
            echo "  (stack clash: $name probes its large frames page by page)"
            ;;
        "Control flow integrity")
            ! start_files_protected || fail "$name: the C library's start files are protected, the program is not: $verdict"
            # Two come with the compiler's own crtbegin and crtend; every function of the program adds one.
            [ "$landing_pads" -ge 100 ] || fail "$name: only $landing_pads endbr64 in the program: built without -fcf-protection?"
            echo "  (control flow: $landing_pads endbr64 landing pads in $name; the C library's start files carry no mark)"
            ;;
        "Fortify Source functions")
            [ "$name" = briquo-replay ] && [[ $verdict == "no, only unprotected functions found!" ]] ||
                fail "$name: hardening-check: $what: $verdict"
            grep -q -- '-D_FORTIFY_SOURCE=' "$build/app/replay/CMakeFiles/briquo-replay.dir/flags.make" ||
                fail "$name is built without _FORTIFY_SOURCE"
            echo "  (fortify: $name is built with _FORTIFY_SOURCE and has no call to fortify)"
            ;;
        *) fail "$name: hardening-check: $what: $verdict" ;;
        esac
    done < <(tail -n +2 "$scratch/hardening-$name.txt")
}
check_hardening briquo
check_hardening briquo-replay
echo "lintian and hardening-check pass $(basename "$deb")"
