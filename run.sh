#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/build.sh" release dunvark >&2
exec "$root/build/release/dunvark" "$@"
