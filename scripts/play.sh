#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Extra arguments go to
# the game (e.g. --lang ko, --scale 3, --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target glyphwarden
exec build/release/src/app/glyphwarden "$@"
