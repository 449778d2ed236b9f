#!/bin/bash
# Installs the game into a fresh prefix and sees it reach the main menu from there, with no build tree beside it.
# Usage: Installed.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/dunvark share/applications/dunvark.desktop share/icons/hicolor/scalable/apps/dunvark.svg \
    share/dunvark/assets/Scenes; do
    [[ -e $work/prefix/$file ]] || { echo "FAILED: nothing installed at $file" >&2; exit 1; }
done

cd "$work" # so that nothing is found by a relative path
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$work/prefix/bin/dunvark" --data-dir "$work/data" 2>"$work/log" &
pid=$!
deadline=$((SECONDS + 120))
until grep -q "Entering scene Menu" "$work/log"; do
    kill -0 "$pid" 2>/dev/null || { cat "$work/log" >&2; echo "FAILED: the game ended early" >&2; exit 1; }
    ((SECONDS < deadline)) || { cat "$work/log" >&2; echo "FAILED: no main menu" >&2; exit 1; }
    sleep 0.2
done
kill -TERM $pid
wait $pid || { cat "$work/log" >&2; echo "FAILED: the game ended with status $?" >&2; exit 1; }
pid=
if grep -q '^\[error]' "$work/log"; then cat "$work/log" >&2; echo "FAILED: the game logged an error" >&2; exit 1; fi
