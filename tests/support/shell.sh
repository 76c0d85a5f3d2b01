# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BRIQUO developers
# Sourced by the shell tests and the window figures: how a check fails, skips and waits, and a
# private X server (Xvfb, on a free display) with the openbox window manager, so windows get frames
# and close boxes, with helpers to look at the screen. Everything started here is stopped by the
# EXIT trap, by its process id.

kSkip=77  # what CTest takes for a skip (SKIP_RETURN_CODE)

# A script may define on_failure to show what it has kept for a look (logs, screenshots).
fail() {
    echo "FAIL: $*" >&2
    if declare -F on_failure >/dev/null; then
        on_failure || true
    fi
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit "$kSkip"
}

# wait_for TENTHS COMMAND...: retries the command, quietly, a tenth of a second apart, up to TENTHS
# times; fails when it never succeeded.
wait_for() {
    local tenths=$1 i
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

x_session_pids=()

stop_x_session() {
    local pid
    for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
        pid=${x_session_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "${x_session_dir:-}" ]; then
        rm -rf "$x_session_dir"
    fi
}

# Starts Xvfb and openbox and exports DISPLAY. Xvfb picks the display itself (-displayfd). The
# screen is 1024x768 unless X_SESSION_SCREEN names another ("2048x1536x24"); X_SESSION_WM=none
# leaves the window manager out, for a screen where nothing frames or manages a window.
start_x_session() {
    x_session_dir=$(mktemp -d)
    trap stop_x_session EXIT
    # -noreset: an X server resets when its last client leaves and turns clients away meanwhile.
    # Without a window manager the game's own display check is the first client, and Qt's
    # connection, a moment after the check has left, would meet a server resetting.
    Xvfb -displayfd 5 -screen 0 "${X_SESSION_SCREEN:-1024x768x24}" -nolisten tcp -noreset 5>"$x_session_dir/display" \
        2>"$x_session_dir/xvfb.log" &
    x_session_server=$!
    x_session_pids+=("$x_session_server")
    local tries
    # Generous waits: a busy two-core machine may take seconds to start either.
    for ((tries = 0; tries < 600; tries++)); do
        [ -s "$x_session_dir/display" ] && break
        sleep 0.05
    done
    [ -s "$x_session_dir/display" ] || { echo "Xvfb did not start" >&2; cat "$x_session_dir/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$x_session_dir/display")"
    if [ "${X_SESSION_WM:-openbox}" = none ]; then
        settle_keyboard
        return
    fi
    # openbox names itself on the root window early in its start, before it manages or focuses
    # anything: a window mapped then may never be focused, and a close key would reach nothing.
    # Its start-up command runs once it is running. Its debug log says when it reloads its keys.
    openbox --debug --sm-disable --startup "touch $x_session_dir/wm-ready" >"$x_session_dir/openbox.log" 2>&1 &
    x_session_pids+=($!)
    for ((tries = 0; tries < 600; tries++)); do
        [ -e "$x_session_dir/wm-ready" ] && break
        sleep 0.05
    done
    [ -e "$x_session_dir/wm-ready" ] || { echo "openbox did not start" >&2; return 1; }
    settle_keyboard
}

# The first synthetic key of a fresh X server makes xdotool's keyboard the core keyboard, and
# every client hears that the keyboard changed. openbox then drops its key grabs and takes them
# anew; a key that comes meanwhile goes to the focused window as a plain key, so an Alt+F4 sent
# then closes nothing. One harmless key here has that happen before any window opens; with
# openbox, the wait is for its log to say that it has taken the new keyboard. (It handles events
# in order, so by the time it manages a window opened later, its keys are grabbed again.)
kKeyboardSettledLogged="Keyboard map changed. Reloading keyboard bindings."
settle_keyboard() {
    xdotool key shift || { echo "xdotool could not press a key on $DISPLAY" >&2; return 1; }
    [ "${X_SESSION_WM:-openbox}" = none ] && return 0
    local tries
    for ((tries = 0; tries < 1200; tries++)); do
        grep -qF "$kKeyboardSettledLogged" "$x_session_dir/openbox.log" && return 0
        sleep 0.05
    done
    {
        echo "openbox did not take the synthetic keyboard: no \"$kKeyboardSettledLogged\" in its log" \
            "60 s after the first key; its log, last lines:"
        tail -n 5 "$x_session_dir/openbox.log" | sed 's/^/    | /'
    } >&2
    return 1
}


# "r,g,b" of one pixel of a picture.
pixel_at() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# Succeeds when the rectangle (w h x y) of a picture holds a pixel that is neither black nor the
# grey of an Empty cell's edge: a block, a wall or a picture.
holds_blocks() {
    local mean
    mean=$(convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill black -opaque 'rgb(128,128,128)' -format '%[fx:mean]' info:)
    [ "$mean" != "0" ]
}

# A window's client area as "left top width height", as the X server has it now.
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# The outer frame of a window as "left top width height": its client area widened by the frame
# the window manager draws around it (none without a window manager).
frame_of() {
    local x y w h fl=0 fr=0 ft=0 fb=0 extents
    read -r x y w h < <(client_of "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null || true)
    case $extents in
        *=*) read -r fl fr ft fb < <(echo "$extents" | sed 's/.*= //; s/,//g') ;;
    esac
    echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# The screen's size as "width height".
screen_size() {
    xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}'
}

# Succeeds when the rectangle "left top width height" lies wholly on the screen.
on_screen() {
    local l t w h sw sh
    read -r l t w h <<<"$1"
    read -r sw sh < <(screen_size)
    ((l >= 0 && t >= 0 && l + w <= sw && t + h <= sh))
}

# ---- The game in a real window.
# What a test's game holds: its process, its log (standard output and error) and its main window.
# Its session log is on: the game says on standard error what it received ("briquo.session: close
# request received"), so that a test can tell a close the game did not answer from one that never
# came. A line holding kCloseLogged counts ("close requested" would too).
game_pid=""
game_log=""
game_window=""
kSessionLogRule="briquo.session.debug=true"
kSessionLogPrefix="briquo.session: "
kCloseLogged="briquo.session: close request"
# A starved window manager may pass a close on late: once the game's log shows that it gets no
# close at all, a close is waited for this much longer (tenths of a second) before it counts as
# lost on the way. A close lost on the way is not the game's fault: it is sent again, up to
# kCloseResends times, each counted in $closes_resent; a close the game logged receiving is never
# sent again.
kCloseDeliveryTenths=600
kCloseResends=2
closes_resent=0

# start_game FOLDER LOG [ARGUMENT...]: starts FOLDER/briquo in FOLDER, its output and errors in a
# fresh LOG. The EXIT trap stops it; wait_game_end waits for it.
start_game() {
    local folder=$1
    game_log=$2
    shift 2
    : >"$game_log"
    (cd "$folder" && QT_LOGGING_RULES="${QT_LOGGING_RULES:+$QT_LOGGING_RULES;}$kSessionLogRule" exec ./briquo "$@") \
        >>"$game_log" 2>&1 &
    game_pid=$!
    x_session_pids+=("$game_pid")
    game_window=""
    game_status=""
    close_how=""
    closes_logged_before=0
    # A build that can say it received a close holds the words.
    game_logs_closes=0
    ! grep -qaF "${kCloseLogged#"$kSessionLogPrefix"}" "$folder/briquo" || game_logs_closes=1
}

# open_game FOLDER LOG [ARGUMENT...]: start_game, then waits for the main window and makes it the
# active one; $game_window is its id.
open_game() {
    start_game "$@"
    wait_for_window BRIQUO || return 1
    game_window=$window_id
    activate_window "$game_window"
}

# What the game wrote, without its session log.
game_said() {
    grep -v "^$kSessionLogPrefix" "$game_log" || true
}

# Running, and not a zombie waiting to be reaped.
game_running() {
    [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null || return 1
    local state
    state=$(awk '/^State:/ {print $2}' "/proc/$game_pid/status" 2>/dev/null) || return 1
    [ "$state" != Z ]
}

# The game as it stands: alive or ended (its exit status once reaped), the kernel's State line,
# and the tail of its log.
game_report() {
    if game_running; then
        echo "  the game (pid $game_pid) is alive: $(grep '^State:' "/proc/$game_pid/status" 2>/dev/null || echo 'State: unknown')"
        echo "  its kernel wait channel: $(cat "/proc/$game_pid/wchan" 2>/dev/null || echo unknown)"
    elif [ -n "${game_status:-}" ]; then
        echo "  the game (pid $game_pid) ended with status $game_status"
    else
        echo "  the game (pid ${game_pid:-none}) is not running"
    fi
    if [ -n "$game_log" ] && [ -s "$game_log" ]; then
        echo "  its log, last lines:"
        tail -n 15 "$game_log" | sed 's/^/    | /'
    else
        echo "  its log is empty"
    fi
}

# Reaps an ended game: $game_status is its exit status, and the EXIT trap forgets its id.
reap_game() {
    game_status=0
    wait "$game_pid" 2>/dev/null || game_status=$?
    local kept=() pid
    for pid in ${x_session_pids[@]+"${x_session_pids[@]}"}; do
        [ "$pid" = "$game_pid" ] || kept+=("$pid")
    done
    x_session_pids=(${kept[@]+"${kept[@]}"})
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

since_text() {
    local ms=$(($(now_ms) - $1))
    printf '%d.%d s' $((ms / 1000)) $((ms % 1000 / 100))
}

# search_window TITLE: one search for the game's visible window of exactly this title. Prints the
# id and succeeds when found; returns 1 when there is none, and 2 when the search itself failed.
# Debian's xdotool (3.20160805) dies of a BadWindow error when any window goes away during its
# search, so a failure says nothing either way; what it said is kept in search.failure.
search_window() {
    local out status=0
    local by_pid=()
    [ -z "$game_pid" ] || by_pid=(--all --pid "$game_pid")
    out=$(timeout 10 xdotool search --onlyvisible ${by_pid[@]+"${by_pid[@]}"} --name "^$1\$" 2>"$x_session_dir/search.err") ||
        status=$?
    if [ -n "$out" ]; then
        echo "${out%%$'\n'*}"
        return 0
    fi
    if [ -s "$x_session_dir/search.err" ] || { [ "$status" != 0 ] && [ "$status" != 1 ]; }; then
        echo "status $status: $(tr '\n' ' ' <"$x_session_dir/search.err")" >"$x_session_dir/search.failure"
        return 2
    fi
    return 1
}

# window_gone TITLE: the game shows no such window, for sure: a search that failed says nothing.
window_gone() {
    local status=0
    search_window "$1" >/dev/null || status=$?
    [ "$status" = 1 ]
}

# wait_for_window TITLE [TENTHS]: polls for the game's window of this title, up to TENTHS tenths
# of a second (30 s); $window_id is its id. A failed search is "not yet"; the game's end stops the
# wait at once. Giving up, it says how long it waited, xdotool's last error and the game's state.
# Not to be called in $(...): only this shell can reap the game and learn its status.
wait_for_window() {
    local title=$1 tenths=${2:-300} started searches=0 failed=0 status
    started=$(now_ms)
    window_id=""
    xdotool_error=""
    while :; do
        searches=$((searches + 1))
        status=0
        window_id=$(search_window "$title") || status=$?
        [ "$status" != 0 ] || return 0
        if [ "$status" = 2 ]; then
            failed=$((failed + 1))
            xdotool_error=$(cat "$x_session_dir/search.failure")
        fi
        if [ -n "$game_pid" ] && ! game_running; then
            reap_game
            {
                echo "the game ended before its window \"$title\" showed ($(since_text "$started") waited)"
                game_report
            } >&2
            return 1
        fi
        ((searches < tenths)) || break
        sleep 0.1
    done
    {
        echo "no window \"$title\" after $(since_text "$started"): $searches searches, $failed of them failed"
        echo "  xdotool's last error: ${xdotool_error:-none}"
        game_report
    } >&2
    return 1
}

active_window() {
    xdotool getactivewindow 2>/dev/null || echo none
}

# What the window manager holds active, by both its answers.
active_report() {
    echo "  active window: $(active_window) (xdotool getactivewindow); root's _NET_ACTIVE_WINDOW:" \
        "$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/.*# //' || echo unknown)"
}

# activate_window ID: asks the window manager to make the window active, again every two seconds,
# until it is, for up to thirty seconds.
activate_window() {
    local started i
    started=$(now_ms)
    for ((i = 0; i < 300; i++)); do
        ((i % 20)) || xdotool windowactivate "$1" 2>/dev/null || true
        [ "$(active_window)" = "$1" ] && return 0
        sleep 0.1
    done
    {
        echo "window $1 was not made active in $(since_text "$started")"
        active_report
        game_report
    } >&2
    return 1
}

# send_close alt+F4|wmctrl [WINDOW]: closes through the window manager, as a player does: Alt+F4
# (openbox closes the active window) or wmctrl's close request to WINDOW (the main window).
send_close() {
    close_how=$1
    close_window=${2:-$game_window}
    close_active=$(active_window)
    close_sent=$(now_ms)
    close_sendings=1
    closes_logged_before=$(closes_logged)
    deliver_close
}

deliver_close() {
    case $close_how in
        alt+F4) xdotool key alt+F4 ;;
        wmctrl) wmctrl -i -c "$close_window" ;;
        *) echo "send_close: no close named $close_how" >&2; return 1 ;;
    esac
}

# The last close again, the same way, when the game's log shows it never came; a late first one
# still counts as received.
resend_close() {
    closes_resent=$((closes_resent + 1))
    close_sendings=$((close_sendings + 1))
    echo "the close ($close_how) was not delivered in $(since_text "$close_sent"): sent again" >&2
    close_active=$(active_window)
    deliver_close || true
}

# How many closes the game's own log says it received; whether it received the last one sent;
# whether its silence means anything (the build can log closes, or it logs its session).
closes_logged() {
    local n
    n=$(grep -cF "$kCloseLogged" "$game_log" 2>/dev/null) || true
    echo "${n:-0}"
}
close_received() {
    (($(closes_logged) > closes_logged_before))
}
session_logged() {
    ((game_logs_closes)) || grep -q "^$kSessionLogPrefix" "$game_log" 2>/dev/null
}

# Why a close was not answered: where it went and what the game made of it.
close_report() {
    [ -n "${close_how:-}" ] || return 0
    local times=once
    ((close_sendings == 1)) || times="$close_sendings times"
    echo "  the close: $close_how, first sent $(since_text "$close_sent") ago, sent $times, to window" \
        "${close_window:-none}; the active window was $close_active at the last sending"
    active_report
    if close_received; then
        echo "  the game logged \"$kCloseLogged\": the close reached it and it did not end"
    elif session_logged; then
        echo "  the game logged nothing about a close: the close was not delivered to it"
    else
        echo "  the game logged nothing about a close, and this build has no \"$kCloseLogged\" to log:" \
            "whether the close reached it is not known"
    fi
}

# wait_answer TENTHS WHAT COMMAND...: waits for the command to succeed, retried a tenth of a second
# apart. After a close the limit of TENTHS counts from when the game logged receiving it; a close
# the game shows it has not received gets kCloseDeliveryTenths more, and is then sent again (up to
# kCloseResends times) while the game runs. Giving up, it says what it saw and returns 1.
wait_answer() {
    local tenths=$1 what=$2 started i received="" sent_at=0
    shift 2
    started=$(now_ms)
    for ((i = 0; ; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        if [ -n "${close_how:-}" ] && [ -z "$received" ] && close_received; then
            received=$i
        fi
        if [ -n "$received" ]; then
            ((i - received < tenths)) || break
        elif [ -n "${close_how:-}" ] && session_logged; then
            if ((i - sent_at >= tenths + kCloseDeliveryTenths)); then
                ((close_sendings <= kCloseResends)) && game_running || break
                resend_close
                sent_at=$i
            fi
        else
            ((i < tenths)) || break
        fi
        sleep 0.1
    done
    {
        echo "no answer to $what ($(since_text "$started") waited)"
        close_report
        game_report
    } >&2
    return 1
}

game_gone() {
    ! game_running
}

# The game takes SIGTERM as a close: its handler is in place (bit 15 of the caught signals). A
# SIGTERM sent before, while a slow start is still loading, would end it with the signal's 143.
catches_sigterm() {
    local caught
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$game_pid/status" 2>/dev/null) && [ -n "$caught" ] &&
        (((16#$caught >> 14) & 1))
}

# wait_game_end TENTHS WHAT: waits as wait_answer does for the game to end, and reaps it
# ($game_status).
wait_game_end() {
    wait_answer "$1" "$2: the game did not end" game_gone || return 1
    reap_game
}
