#!/bin/bash
# Progress outlives the process, and a damaged save is set aside for a fresh one. Usage: Restart.sh HARNESS
set -euo pipefail
harness=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() { "$harness" play --data-dir "$data" "$(dirname "$0")/Sessions/$1.play"; }

play Earn
play FindProgress

damage='{"cut off in the mid'
for save in "$data"/SaveFile*/*; do echo "$damage" >"$save"; done
# Reading the damage logs an error, so the harness exits with 1. The state is printed only if every line held.
state=$(play StartAfresh || true)
[[ -n $state ]]
grep -rqF "$damage" "$data"/SaveFile* || { echo "The damaged save was not kept." >&2; exit 1; }
