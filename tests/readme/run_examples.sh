#!/usr/bin/env bash
# run_examples.sh README SOURCE_DIR BUILD_DIR PROGRAM
#
# Runs every example of the README as a newcomer would paste it, each in a fresh folder of its
# own, and fails when one fails. An example is a fenced block tagged `sh`; synopses, listings
# and file contents are fenced blocks tagged `text`. Every code block must be one of the two,
# so no command can hide from this test in an untagged or indented block.
#
# A comment on the line before a block can change how the test runs it (it shows in no
# rendered README):
#   <!-- test: "--runs 1000" -> "--runs 20" -->   replaced before running (small counts);
#                                                  several pairs are separated by ";"
#   <!-- test: needs build/release/fuzzers/fuzz/fuzz_duel_code -->  run only when it exists
#   <!-- test: skip (opens the game's window) -->  never run, with the reason
#
# The folder holds what the README's paths name: scripts/, fuzz/, tools/, tests/, dist/, docs/ and
# CMakePresets.json of the source tree, and build/release and build/debug both standing for
# the build under test. `glyphwarden` on the PATH is the built program; HOME and the XDG
# folders are the example's own; SDL uses its dummy drivers.
set -uo pipefail
readme=$1 source=$2 build=$3 program=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/gw-readme-XXXXXX")
[ -n "${GW_README_KEEP:-}" ] || trap 'rm -rf "$work"' EXIT

# Splits the README into blocks: for each, a file with its text and a line
# "LINE KIND DIRECTIVE" in the index. Fails on untagged fences and indented code.
awk -v out="$work" '
    function flush() { close(file) }
    BEGIN { n = 0; infence = 0; previous = ""; blank = 1; status = 0 }
    {
        if (infence) {
            if ($0 ~ /^```[ \t]*$/) { infence = 0; flush(); previous = ""; blank = 0; next }
            print > file
            next
        }
        if ($0 ~ /^```/) {
            kind = substr($0, 4); gsub(/[ \t]/, "", kind)
            if (kind != "sh" && kind != "text") {
                printf "README line %d: a code block must be tagged sh (an example) or text\n", NR > "/dev/stderr"
                status = 1
            }
            directive = ""
            if (previous ~ /^<!-- test: .* -->$/) {
                directive = previous
                sub(/^<!-- test: /, "", directive); sub(/ -->$/, "", directive)
            }
            n++
            file = sprintf("%s/block%03d", out, n)
            printf "" > file
            printf "%d\t%s\t%s\n", NR, kind, directive > (out "/index")
            infence = 1
            next
        }
        if (blank && $0 ~ /^    [^ ]/ && previous !~ /^[ \t]*([-*]|[0-9]+\.) /) {
            printf "README line %d: an indented code block; fence it as sh (an example) or text\n", NR > "/dev/stderr"
            status = 1
        }
        blank = ($0 ~ /^[ \t]*$/)
        if (!blank) previous = $0
    }
    END {
        if (infence) { print "README: a code block is never closed" > "/dev/stderr"; status = 1 }
        exit status
    }
' "$readme" || exit 1
[ -f "$work/index" ] || { echo "the README has no code block"; exit 1; }

mkdir -p "$work/bin"
ln -s "$program" "$work/bin/glyphwarden"

failed=0 ran=0 block=0
while IFS=$'\t' read -r line kind directive; do
    number=$((++block))
    [ "$kind" = sh ] || continue
    text=$(cat "$work/$(printf 'block%03d' "$number")")
    # The comment's parts, separated by ";": skip (REASON), needs PATH, "FROM" -> "TO".
    run=1 rest=$directive
    while [[ -n ${rest//[[:space:]]/} ]]; do
        if [[ $rest =~ ^[[:space:]]*skip[[:space:]]*(\([^\)]*\))[[:space:]]*\;?(.*)$ ]]; then
            echo "line $line: not run: ${BASH_REMATCH[1]}"
            run=0 rest=${BASH_REMATCH[2]}
        elif [[ $rest =~ ^[[:space:]]*needs[[:space:]]+([^\;[:space:]]+)[[:space:]]*\;?(.*)$ ]]; then
            needed=${BASH_REMATCH[1]} rest=${BASH_REMATCH[2]}
            if [ ! -e "$build/${needed#build/*/}" ]; then
                echo "line $line: not run: $needed is not built"
                run=0
            fi
        elif [[ $rest =~ ^[[:space:]]*\"([^\"]*)\"[[:space:]]*-\>[[:space:]]*\"([^\"]*)\"[[:space:]]*\;?(.*)$ ]]; then
            from=${BASH_REMATCH[1]} to=${BASH_REMATCH[2]} rest=${BASH_REMATCH[3]}
            if [[ $text != *"$from"* ]]; then
                echo "line $line: the test's replacement \"$from\" is not in the example"
                failed=1
            fi
            text=${text//"$from"/"$to"}
        else
            echo "line $line: the test cannot read its comment: $directive"
            failed=1 run=0
            break
        fi
    done
    [ $run -eq 1 ] || continue
    folder="$work/run$number"
    mkdir -p "$folder/home" "$folder/build"
    for path in scripts fuzz tools tests dist docs CMakePresets.json; do
        ln -s "$source/$path" "$folder/$path"
    done
    ln -s "$build" "$folder/build/release"
    ln -s "$build" "$folder/build/debug"
    printf '%s\n' "$text" > "$folder/example.sh"
    (
        cd "$folder" &&
            env HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" \
                XDG_DATA_HOME="$folder/home/.local/share" PATH="$work/bin:$PATH" \
                SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy GW_ASSETS="$build/assets" \
                timeout 300 bash -euo pipefail example.sh
    ) > "$folder/output" 2>&1
    code=$?
    ran=$((ran + 1))
    if [ $code -ne 0 ]; then
        echo "line $line: the example exited $code:"
        sed 's/^/    | /' "$folder/example.sh"
        tail -n 20 "$folder/output" | sed 's/^/    > /'
        failed=1
    else
        echo "line $line: ran"
    fi
done < "$work/index"
echo "$ran examples ran"
[ $ran -gt 0 ] || failed=1
exit $failed
