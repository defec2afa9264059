#!/usr/bin/env bash
# Installs what is missing, builds the optimised game, installs it into your prefix (by
# default ~/.local: the program in ~/.local/bin/glyphwarden, its manual page in
# ~/.local/share/man/man1) and starts it. Extra arguments go to the game, e.g.
#   scripts/play.sh --lang ko --scale 3
#   scripts/play.sh encounter 8801234567890
# GLYPHWARDEN_PREFIX=/some/where scripts/play.sh installs there instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
prefix=${GLYPHWARDEN_PREFIX:-$HOME/.local}
cmake --preset release >/dev/null
cmake --build --preset release --target glyphwarden assets app_icon man_page
cmake --install build/release --prefix "$prefix" >/dev/null
echo "glyphwarden is installed as $prefix/bin/glyphwarden (manual: man glyphwarden)" >&2
case ":$PATH:" in
    *":$prefix/bin:"*) ;;
    *) echo "note: $prefix/bin is not on your PATH; add it to call glyphwarden by name" >&2 ;;
esac
exec "$prefix/bin/glyphwarden" "$@"
