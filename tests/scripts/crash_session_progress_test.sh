#!/usr/bin/env bash
# The long crash-session run's progress: a few kills played with standard error on a terminal
# (a pty from `script`) show "crash sessions: N/3 runs" and wipe it before the summary; with
# standard error in a file the same run writes no progress at all.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v script > /dev/null || { echo "FAIL: script (util-linux) is needed" >&2; exit 1; }
run="GW_CRASH_KILLS=3 $binary --gtest_filter=CrashSession.EveryKilledSessionLeavesTheSavedGameOfACompletedTick"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

shown=$(script -qec "$run" /dev/null < /dev/null) || fail "the run on a terminal failed: $shown"
line=$'\r\e\\[Kcrash sessions: [0-3]/3 runs'
[[ $shown =~ $line ]] || fail "no progress line on a terminal: $(printf %q "$shown")"
wiped=$'\r\e\\[K3 kills'
[[ $shown =~ $wiped ]] || fail "the line is not wiped before the summary"

bash -c "$run" > "$work/out" 2> "$work/err" || fail "the run with standard error in a file failed"
if grep -q 'crash sessions' "$work/out" "$work/err"; then
    fail "progress written off a terminal: $(cat -v "$work/err")"
fi
grep -q '3 kills' "$work/err" "$work/out" || fail "the run did not play its kills"

[ "$failures" -eq 0 ] || exit 1
echo "crash-session progress: all cases pass"
