# The progress line of scripts/fuzz.sh, sourced by it (and by its test): each target's inputs
# done, the rate and the time left, read from the fuzzers' logs. libFuzzer writes "#N" at
# powers of two and at each new input, and "Done N runs" at the end, so the count moves in
# steps. Shown only when standard error is a terminal; elsewhere nothing is written.

# The inputs the fuzz-*.log files in WORK have reached, summed over the processes: each log
# counts its highest "#N" line start or "Done N runs".
inputs_so_far() {  # WORK
    local log sum=0 n
    for log in "$1"/fuzz-*.log; do
        [ -f "$log" ] || continue
        n=$({ grep -ao 'Done [0-9]* runs' "$log" | awk '{print $2}'; grep -ao '^#[0-9]*' "$log" |
            tr -d '#'; } | sort -n | tail -1)
        sum=$((sum + ${n:-0}))
    done
    echo "$sum"
}

# One redraw of the line: "TARGET: DONE/RUNS inputs, RATE/s, LEFT left".
progress_line() {  # TARGET DONE RUNS ELAPSED_SECONDS
    local done_now=$2 runs=$3 elapsed=$4 rate left=-
    [ "$elapsed" -gt 0 ] || elapsed=1
    rate=$((done_now / elapsed))
    [ "$rate" -gt 0 ] && left=$(((runs > done_now ? runs - done_now : 0) / rate))s
    printf '\r\033[K%s: %d/%d inputs, %d/s, %s left' "$1" "$done_now" "$runs" "$rate" "$left"
}

# Redraws the line every PROGRESS_EVERY seconds (2) while PID runs, then wipes it.
show_progress() {  # TARGET WORK RUNS START PID
    [ -t 2 ] || return 0
    while kill -0 "$5" 2>/dev/null; do
        sleep "${PROGRESS_EVERY:-2}"
        progress_line "$1" "$(inputs_so_far "$2")" "$3" $(($(date +%s) - $4)) >&2
    done
    printf '\r\033[K' >&2
}
