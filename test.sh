#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: ./test.sh -R Math
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/build.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"
