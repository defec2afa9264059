#!/usr/bin/env bash
# Builds the libFuzzer programs with clang and runs each target for RUNS inputs in all,
# spread over JOBS processes: scripts/fuzz.sh [TARGET ...] (default: every target).
# A finding is left as crash-*/leak-*/timeout-* in build/release/fuzzers/work/TARGET/; copy
# it into fuzz/regressions/TARGET/ once it is fixed, and the normal test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-10000000}
jobs=${JOBS:-6}
# The leaderboard and picture targets write their input to a file; memory is faster.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
cmake --preset release >/dev/null
cmake --build --preset release --target fuzzers -j "$jobs"
bin=build/release/fuzzers/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$bin"/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi
# On a terminal, standard error shows each target's progress; elsewhere it stays silent.
source scripts/fuzz_progress.sh
failed=0
for target in "${targets[@]}"; do
    work=build/release/fuzzers/work/$target
    mkdir -p "$work/corpus"
    cp -n fuzz/corpus/"$target"/* "$work/corpus/"
    rm -f "$work"/fuzz-*.log
    start=$(date +%s)
    (cd "$work" && "$OLDPWD/$bin/fuzz_$target" -jobs="$jobs" -workers="$jobs" \
        -runs=$(((runs + jobs - 1) / jobs)) -timeout=30 -print_final_stats=1 ${FUZZ_FLAGS:-} corpus \
        >/dev/null 2>&1) &
    fuzzer=$!
    show_progress "$target" "$work" "$runs" "$start" "$fuzzer"
    wait "$fuzzer" || true
    seconds=$(($(date +%s) - start))
    done_runs=$(cat "$work"/fuzz-*.log | grep -o 'Done [0-9]* runs' | awk '{s += $2} END {print s + 0}' || true)
    findings=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' \
        -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | wc -l)
    echo "$target: $done_runs inputs in ${seconds} s on $jobs processes, $findings finding(s)"
    [ "$findings" -eq 0 ] && [ "$done_runs" -ge "$runs" ] || failed=1
done
exit $failed
