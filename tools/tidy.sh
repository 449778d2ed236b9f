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

# clang-tidy 14 crashes on Value.cpp's out-of-line defaulted comparison.
if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'tools/*.cpp' | grep -vx 'src/Engine/Core/Value.cpp')
fi
# One file at a time, so that a failure names its file; clang-tidy's counts of suppressed warnings are left out.
check() {
    local output
    output=$(clang-tidy -p "$database" --quiet "$1" 2>&1) && return 0
    printf '%s\n' "$output" | grep -v -e '^[0-9]* warnings\? generated\.$' -e '^[0-9]* warnings\? and [0-9]* errors\? generated\.$'
    echo "tidy: $1 failed" >&2
    return 1
}
export -f check
export database
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -I{} bash -c 'check {} || exit 1'
