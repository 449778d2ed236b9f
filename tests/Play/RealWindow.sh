#!/bin/bash
# Plays the real game from the menu into a battle and back, with the X server's own key and mouse events.
# Usage: xvfb-run RealWindow.sh GAME HARNESS
set -euo pipefail
game=$1 harness=$2
width=640 height=360
patience=240 # seconds for each step: sanitizers and software drawing are slow
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    cat "$work/log" >&2
    echo "FAILED: $1" >&2
    exit 1
}

click() {
    local name x y
    for name; do
        read -r name x y < <(grep "^$name " "$work/widgets")
        xdotool mousemove --window "$window" "$x" $((height - y)) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.2
    done
}

logged() { (($(grep -cF "$1" "$work/log") >= $2)); }

# await TEXT COUNT [COMMAND...]: until the log holds the text that often. The command is repeated meanwhile, since a
# click can come before its screen does.
await() {
    local text=$1 count=$2 deadline=$((SECONDS + patience))
    shift 2
    until logged "$text" "$count"; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$text\""
        ((SECONDS < deadline)) || fail "no \"$text\" ($count)"
        "$@"
        sleep 0.2
    done
}

# A rehearsal without a window finds where the buttons are.
"$harness" play --size ${width}x$height "$(dirname "$0")/Sessions/LocateButtons.play" >"$work/widgets"

touch "$work/log"
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --size ${width}x$height --data-dir "$work/data" 2>>"$work/log" &
pid=$!
await "Entering scene Menu" 1
window=$(xdotool search --onlyvisible --name Dunvark)
xdotool windowfocus --sync "$window" # there is no window manager to do it

await "Entering scene Loading" 1 click btnStart btnToBattle
await "Entering scene CityCBD" 1
await "Mouse captured" 1 click CloseBtn

xdotool keydown w mousemove_relative 80 0 mousedown 1 sleep 0.5 mouseup 1 keyup w
logged "Mouse freed" 1 && fail "the mouse got away"
xdotool key Escape
await "Mouse freed" 1
await "Mouse captured" 2 click btnResume
xdotool key Escape
await "Mouse freed" 2
await "Entering scene Menu" 2 click btnBackMenu btnOkConfirm

kill -TERM $pid
wait $pid || fail "the game ended with status $?"
pid=
if grep -q '^\[error]' "$work/log"; then fail "the game logged an error"; fi
