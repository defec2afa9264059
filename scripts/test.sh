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
# The browser build is part of the run wherever its tools (Debian's emscripten and
# chromium) install: its libraries and the game's objects build in the background from here
# on, beside the native builds. Once the optimised build has made the assets the page packs
# (its first steps), the game is linked for the web and played in headless Chromium beside
# the rest of that build and its suite, the browser test being mostly waiting on the game's
# own pace. WEB=0 scripts/test.sh leaves it out.
mkdir -p build/web
web_log=build/web/test-command.log
web_prepare=
if [ "${WEB:-1}" != 0 ]; then
    # Niced: the native builds are on the way to the first results, the libraries are not.
    JOBS=$jobs nice -n 10 scripts/web.sh --prepare >"$web_log" 2>&1 &
    web_prepare=$!
fi
web_play=
start_browser_test() {
    cmake --build --preset release -j "$jobs" --target assets app_icon
    local status=0
    wait "$web_prepare" || status=$?
    if [ "$status" = 3 ]; then
        echo "web: skipped: emscripten and chromium cannot be installed here ($web_log)"
        return 0
    elif [ "$status" != 0 ]; then
        cat "$web_log"
        echo "web: building the libraries for the browser failed" >&2
        return 1
    fi
    JOBS=$jobs scripts/web.sh --build >>"$web_log" 2>&1 || {
        cat "$web_log"
        echo "web: building the game for the browser failed" >&2
        return 1
    }
    scripts/web.sh --play >build/web/play.log 2>&1 &
    web_play=$!
}
# The sanitized suite runs in the machine's own zone; the optimised one nine hours east of UTC,
# so a test that mixes local dates with the game's UTC dates fails on every run, not only on
# machines that happen to sit far from Greenwich.
for build in debug release; do
    cmake --preset "$build" >/dev/null
    if [ "$build" = release ] && [ -n "$web_prepare" ]; then start_browser_test; fi
    cmake --build --preset "$build" -j "$jobs"
    if [ "$build" = release ]; then
        TZ=Asia/Seoul ctest --preset "$build" -j "$jobs"
    else
        ctest --preset "$build" -j "$jobs"
    fi
done
if [ -n "$web_play" ]; then
    web_status=0
    wait "$web_play" || web_status=$?
    cat build/web/play.log
    grep '^web: .* took' "$web_log" || true
    [ "$web_status" = 0 ] || { echo "web: the browser test failed" >&2; exit 1; }
fi
