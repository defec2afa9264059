#!/usr/bin/env bash
# Four shards of a study and of a sim run through GNU parallel, as a batch system would run
# them, and merged: the merge must be the single run's bytes. Also: with standard error on a
# pipe or in a file the runs print nothing but their JSON.
# Usage: shards_through_parallel.sh GLYPHWARDEN ASSET_FOLDER
set -euo pipefail
bin=$(realpath "$1")
assets=$(realpath "$2")
if ! command -v parallel >/dev/null; then
    echo "GNU parallel is missing (scripts/deps.sh installs the Debian package parallel)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/xdg HOME=$work/home
run=("$bin" --assets "$assets" --clock 1721044800)
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

study=(study --chapters 0-5 --dungeon --levels 1-81 --step 40 --mercenary both --runs 4)
"${run[@]}" "${study[@]}" --report whole.html >whole.jsonl
# -q passes every word as it is; the shards' outputs arrive in whatever order they finish.
parallel --will-cite -q -j 4 "${run[@]}" "${study[@]}" --shard {}/4 ::: 1 2 3 4 >shards.jsonl
"${run[@]}" merge --report merged.html shards.jsonl >merged.jsonl
cmp whole.jsonl merged.jsonl || fail "the merged study differs from the single run"
cmp whole.html merged.html || fail "the merged study's page differs from the single run's"

sim=(sim --chapter 12 --runs 41 --seed 9 --level 60 --each)
"${run[@]}" "${sim[@]}" >whole.json
# Each shard's output in its own file (parts/1/I/stdout), as separate hosts would leave them.
parallel --will-cite -q -j 4 --results parts "${run[@]}" "${sim[@]}" --shard {}/4 --jobs 2 \
    ::: 1 2 3 4 >/dev/null
"${run[@]}" merge parts/1/*/stdout >merged.json
cmp whole.json merged.json || fail "the merged sim differs from the single run"

"${run[@]}" "${sim[@]}" 2>&1 | cat >piped.json
cmp whole.json piped.json || fail "sim | cat printed more than its JSON"
"${run[@]}" "${sim[@]}" 2>stderr.txt >/dev/null
[ ! -s stderr.txt ] || fail "sim wrote to a redirected standard error: $(cat stderr.txt)"
echo "the merges equal the single runs; no progress off a terminal"
