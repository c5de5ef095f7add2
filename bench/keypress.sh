#!/usr/bin/env bash
# Times Enter in the main window to the report on screen, on the xcb platform
# under a window manager (see zifarion-keypress-bench). With no DISPLAY it
# starts Xvfb and openbox for the run and stops them after.
# Usage: bench/keypress.sh [PRESSES] [PROCESSES] (default 20 and 10); expects
# a build in $BUILD_DIR (default ./build, as make build leaves it).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${BUILD_DIR:-build}/bin/zifarion-keypress-bench
[ -x "$program" ] || { echo "build first: make build" >&2; exit 2; }
presses=${1:-20}
processes=${2:-10}

if [ -z "${DISPLAY:-}" ]; then
    for tool in Xvfb openbox xprop; do
        command -v "$tool" >/dev/null || { echo "$tool is missing: make setup" >&2; exit 2; }
    done
    display=:$((90 + RANDOM % 100))
    wm=""
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$wm" "$xvfb" 2>/dev/null || true; wait' EXIT
    export DISPLAY=$display
    for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
    openbox >/dev/null 2>&1 &
    wm=$!
    # The window manager is in charge once it names itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi
# The waltz plays on, as on a machine with sound, unless the caller chose a driver.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "load before: $(uptime)"
"$program" --presses "$presses" --processes "$processes"
echo "load after:  $(uptime)"
