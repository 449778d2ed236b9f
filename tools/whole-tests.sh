#!/usr/bin/env bash
# Runs each test program of a built preset whole, in one process, where CTest gives every test a process of its own:
# once in its own order, and once shuffled with each of two fixed seeds, so that a failing order can be run again. A test
# that lives on what another left, or leaves what makes another fail, fails here. tools/whole-tests.sh [PRESET]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
preset=${1:-release}
orders=("" "--gtest_shuffle --gtest_random_seed=1" "--gtest_shuffle --gtest_random_seed=2")

programs=(build/"$preset"/*-tests)
[[ -x ${programs[0]} ]] || { echo "whole-tests: build the $preset preset first" >&2; exit 2; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Each run alone, into its log; the time it took is the log's last line.
run() {
    local log=$1 start=$SECONDS status=0
    shift
    "$@" >"$log" 2>&1 || status=$?
    echo "$((SECONDS - start)) s" >>"$log"
    return $status
}

# The runs at once, as CTest runs its tests.
pids=() commands=()
for program in "${programs[@]}"; do
    for order in "${orders[@]}"; do
        # shellcheck disable=SC2086 # an order is two options or none
        run "$logs/${#pids[@]}.log" "$program" $order &
        pids+=($!)
        commands+=("$program${order:+ $order}")
    done
done

failed=0
for i in "${!pids[@]}"; do
    log=$logs/$i.log
    if wait "${pids[$i]}"; then
        echo "whole-tests: ${commands[$i]}: passed in $(tail -n 1 "$log")"
        continue
    fi
    failed=1
    echo "whole-tests: ${commands[$i]}: FAILED; the output of each failed test, or of the one under way at a crash:"
    awk '/^\[ RUN      \]/ { test = ""; running = 1 }
         running { test = test $0 "\n" }
         /^\[       OK \]/ { running = 0 }
         /^\[  FAILED  \].*\(/ && running { printf "%s", test; running = 0 }
         END { if (running) printf "%s", test }' "$log"
done
exit $failed
