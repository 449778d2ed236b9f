#!/bin/bash
# A game killed at any moment of saving leaves a save that loads and holds a loadout it saved.
# Usage: KillWhileSaving.sh HARNESS [KILLS]
set -euo pipefail
harness=$1
kills=${2:-8}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The state line says that the game has started; then each line writes the save file once, as two weapons take
# turns in the first slot, until the game is killed.
saves() {
    echo state
    while :; do printf 'equip 1 M4\nequip 1 AK105\n'; done
}

random_seconds() { awk -v seed="$RANDOM" -v most="$1" 'BEGIN { srand(seed); printf "%.3f", rand() * most }'; }

for kill in $(seq "$kills"); do
    saves | "$harness" play --data-dir "$data" - >"$data/started" 2>/dev/null &
    game=$!
    for _ in $(seq 1500); do [[ -s $data/started ]] && break; sleep 0.02; done
    [[ -s $data/started ]] || { echo "The game did not start." >&2; exit 1; }
    sleep "$(random_seconds 0.4)"
    kill -KILL "$game" 2>/dev/null || { echo "The game ended before kill $kill." >&2; exit 1; }
    wait "$game" 2>/dev/null || true

    # An unreadable save logs an error, and the harness then exits with 1.
    state=$(echo state | "$harness" play --data-dir "$data" - 2>/dev/null) ||
        { echo "Kill $kill left a save that does not load." >&2; exit 1; }
    if compgen -G "$data/SaveFile*/*.unreadable-*" >/dev/null; then
        echo "Kill $kill left a save that had to be set aside." >&2
        exit 1
    fi
    grep -qE '"MainWeapon": "(M4|AK105)"' <<<"$state" || { echo "Kill $kill lost the loadout: $state" >&2; exit 1; }
done
