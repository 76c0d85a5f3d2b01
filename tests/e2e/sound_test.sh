#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# The sound in a real X window (Xvfb with openbox, driven by xdotool), played through SDL's disk
# audio driver, which writes what a device would play into a file:
#   sound_test.sh <built briquo> <the landing's effect, landing.wav>
# With --sound the stream is silence on the title, and the first sound in it, once the first piece
# lands, is the landing's effect. Without --sound no audio device is ever opened: no file, no
# audio thread. With --sound and no device to be had, one line says so and the game plays on.
set -euo pipefail
program=$(realpath "$1")
landing_wav=$2
source "$(dirname "$0")/../support/shell.sh"

on_failure() {
    [ -n "${shots:-}" ] && echo "screenshots and streams kept in $shots" >&2
    [ -n "${game_log:-}" ] && sed 's/^/  | /' "$game_log" >&2
}

start_x_session
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
folder=$(mktemp -d)
shots=$(mktemp -d)
cp "$program" "$folder/briquo"
export XDG_CONFIG_HOME="$folder/config"  # no options file
stream="$folder/sound.raw"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$stream"

# The bytes of a file from an offset (up to a count, if given), as one line of hex digits.
hex_of() {
    od -An -v -tx1 -j "$2" ${3:+-N "$3"} "$1" | tr -d ' \n'
}
# Whether the stream holds any sample that is not silence.
heard() {
    [ -s "$stream" ] && [ -n "$(hex_of "$stream" 0 | tr -d 0)" ]
}
audio_thread() {
    grep -qs '^SDLAudio' /proc/"$game_pid"/task/*/comm
}

# The start button held for a few ticks, then Down until the first piece lies on the floor.
play_a_landing() {
    xdotool keydown space
    sleep 0.3
    xdotool keyup space
    xdotool keydown Down
    local landed=1 i
    for ((i = 0; i < 100; i++)); do
        import -window "$game_window" "$shots/$1.png"
        if holds_blocks "$shots/$1.png" 224 16 48 416; then
            landed=0
            break
        fi
        sleep 0.1
    done
    xdotool keyup Down
    [ "$landed" = 0 ] || fail "$1: no piece landed on the floor"
}

close_game() {
    send_close alt+F4
    wait_game_end 100 "$1"
    [ "$game_status" = 0 ] || fail "$1: the game ended with status $game_status"
}

# --sound: silence on the title, then the landing.
open_game "$folder" "$folder/sound.log" --sound || fail "--sound: no active window named BRIQUO"
wait_for 100 test -s "$stream" || fail "--sound: no stream written"
audio_thread || fail "--sound: no audio thread"
sleep 0.5
! heard || fail "--sound: the title sounds"
play_a_landing sound-landed
wait_for 100 heard || fail "--sound: nothing heard after the landing"
# The stream from its first sound on begins as the effect does, past the effect's own leading
# silence: a whole number of silent samples either way.
landing=$(hex_of "$landing_wav" 44 1024 | sed 's/^0*//')
played=$(hex_of "$stream" 0 | sed 's/^0*//')
[ "${played:0:${#landing}}" = "$landing" ] || {
    cp "$stream" "$shots/"
    fail "--sound: the first sound is not the landing's"
}
close_game "--sound"

# No option: no device, no thread, whatever is played.
rm -f "$stream"
open_game "$folder" "$folder/silent.log" || fail "silent: no active window named BRIQUO"
play_a_landing silent-landed
sleep 0.5
[ ! -e "$stream" ] || fail "silent: a stream was written without --sound"
! audio_thread || fail "silent: an audio thread runs without --sound"
close_game "silent"

# No device: one line, and the game plays on.
export SDL_AUDIODRIVER=no-such-driver
open_game "$folder" "$folder/nodevice.log" --sound || fail "no device: no active window named BRIQUO"
play_a_landing nodevice-landed
close_game "no device"
said=$(game_said | grep -c 'sound' || true)
[ "$said" = 1 ] || fail "no device: $said lines about the sound, not one"
game_said | grep -q '^briquo: no sound, the game plays on silent: ' || fail "no device: the line is not said"
echo "PASS"
