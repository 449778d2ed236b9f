#!/usr/bin/env bash
# Installs what is missing and builds a preset: tools/build.sh PRESET [TARGET]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
preset=${1:?usage: tools/build.sh PRESET [TARGET]}

tools/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${2:-all}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
