#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the project's .clang-format, naming each one.
# Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    grep -o '^[^:]*\.\(cpp\|h\)' <<<"$report" | sort -u | sed 's/^/needs clang-format: /' >&2
    exit 1
fi
echo "style: ${#files[@]} files match .clang-format"
