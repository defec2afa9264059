#!/usr/bin/env bash
# The progress line of scripts/fuzz.sh, fed made-up libFuzzer logs: what it reads from them,
# how it draws the line, and that it draws only on a terminal (a pty from `script`).
set -euo pipefail
source "$1/scripts/fuzz_progress.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# --- what the logs say: a case names its log files and their contents (printf format) ---
# A case's logs are written into a fresh folder; EXPECT is the inputs read from them all.
check_logs() {  # NAME EXPECT FILE=CONTENT...
    local name=$1 expect=$2 folder got
    shift 2
    folder=$(mktemp -d "$work/logs.XXXX")
    for entry in "$@"; do printf "${entry#*=}" > "$folder/${entry%%=*}"; done
    got=$(inputs_so_far "$folder")
    [ "$got" = "$expect" ] || fail "$name: read $got inputs, expected $expect"
}
check_logs "no logs yet" 0
check_logs "pulses and new inputs: the highest counts" 2048 \
    'fuzz-0.log=INFO: Seed: 1\n#2\tINITED cov: 10\n#1024\tpulse  cov: 40\n#2048\tNEW    cov: 41\n#1500\tREDUCE\n'
check_logs "the final Done line beats the last power of two" 5000 \
    'fuzz-0.log=#4096\tpulse  cov: 40\nDone 5000 runs in 3 second(s)\n'
check_logs "every process's log is added" 7048 \
    'fuzz-0.log=#2048\tNEW\n' 'fuzz-1.log=#4096\tpulse\nDone 5000 runs in 2 second(s)\n'
check_logs "a sanitizer's frames and a mid-line # are not counts" 64 \
    'fuzz-0.log=#64\tpulse\n    #0 0x4f2a in main\n==7== ERROR #99999\n'
check_logs "a log with binary bytes is still read" 128 'fuzz-0.log=\x00\xff\x01\n#128\tpulse\n'
check_logs "a log with no count yet counts nothing" 300 \
    'fuzz-0.log=INFO: Loaded 1 modules\n' 'fuzz-1.log=Done 300 runs in 0 second(s)\n'
check_logs "only fuzz-*.log files are logs" 16 'fuzz-0.log=#16\tNEW\n' 'notes.txt=#99999\n' \
    'crash-1=#88888\n'

# --- the line itself: TARGET DONE RUNS ELAPSED and the line expected ---
check_line() {  # DONE RUNS ELAPSED EXPECT
    local got
    got=$(progress_line barcode "$1" "$2" "$3")
    [ "$got" = $'\r\e[K'"barcode: $4" ] || fail "line for $1/$2 after $3 s: $(printf %q "$got")"
}
check_line 500 1000 10 "500/1000 inputs, 50/s, 10s left"
check_line 0 1000 5 "0/1000 inputs, 0/s, - left"          # no rate yet: no time left either
check_line 40 1000 0 "40/1000 inputs, 40/s, 24s left"     # the first second counts as one
check_line 1200 1000 2 "1200/1000 inputs, 600/s, 0s left" # the last round of each process

# --- shown on a terminal only ---
printf '#4096\tpulse\n' > "$work/fuzz-0.log"
runner="$work/run.sh"
cat > "$runner" <<RUN
source "$1/scripts/fuzz_progress.sh"
sleep 1 &
PROGRESS_EVERY=0.2 show_progress barcode "$work" 10000 \$(date +%s) \$!
echo finished
RUN
quiet=$(bash "$runner" 2> "$work/stderr")
[ "$quiet" = finished ] || fail "the run's standard output: $(printf %q "$quiet")"
[ ! -s "$work/stderr" ] || fail "standard error to a file is not empty: $(cat -v "$work/stderr")"
if command -v script > /dev/null; then
    shown=$(script -qec "bash $runner" /dev/null < /dev/null)
    case $shown in
        *$'\r\e[K'"barcode: 4096/10000 inputs, "*) ;;
        *) fail "no progress line on a terminal: $(printf %q "$shown")" ;;
    esac
    # The line is wiped before the run goes on, so what follows starts on a clean line.
    case $shown in
        *$'\r\e[K'finished*) ;;
        *) fail "the line is not wiped at the end: $(printf %q "$shown")" ;;
    esac
else
    fail "script (util-linux) is needed for the terminal case"
fi

[ "$failures" -eq 0 ] || exit 1
echo "fuzz progress: all cases pass"
