#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of a built preset: tools/tidy.sh [PRESET] [FILE...]
# The preset's precompiled headers are g++'s, so clang reads a copy of its compile commands without them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
preset=${1:-release}
shift || true
commands=build/$preset/compile_commands.json
[[ -f $commands ]] || { echo "tidy: build the $preset preset first" >&2; exit 2; }

database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
sed -E 's/-include [^ ]*cmake_pch\.hxx//g; s/-fpch-preprocess//g; s/-Winvalid-pch//g; s/"command": "[^"]*ccache /"command": "/' \
    "$commands" >"$database/compile_commands.json"

if (($#)); then files=("$@"); else mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'tools/*.cpp'); fi
# Each batch reports a failure as 1, so that xargs goes on with the rest and fails at the end.
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 4 sh -c 'clang-tidy -p "$0" --quiet "$@" 2>/dev/null || exit 1' "$database"
