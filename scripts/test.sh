#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test twice:
# with AddressSanitizer and UndefinedBehaviorSanitizer, and optimised without them (where
# faults that depend on the allocator show). Warnings are errors in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check_style.sh
# JOBS=4 scripts/test.sh keeps the build and the tests to four cores.
jobs=${JOBS:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# No display and no sound card on CI: SDL uses its dummy drivers.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The sanitized suite runs in the machine's own zone; the optimised one nine hours east of UTC,
# so a test that mixes local dates with the game's UTC dates fails on every run, not only on
# machines that happen to sit far from Greenwich.
for build in debug release; do
    cmake --preset "$build" >/dev/null
    cmake --build --preset "$build" -j "$jobs"
    if [ "$build" = release ]; then
        TZ=Asia/Seoul ctest --preset "$build" -j "$jobs"
    else
        ctest --preset "$build" -j "$jobs"
    fi
done
# The browser build is tested too once it has been built here (scripts/web.sh): rebuilt from
# this tree, then played in headless Chromium. Machines without it skip this.
if [ -f build/web/site/glyphwarden.wasm ]; then
    JOBS=$jobs scripts/web.sh --test
fi
