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
    # Xvfb takes a free display number and writes it to the pipe once it listens.
    wm=""
    exec {number}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    trap 'kill "$wm" "$xvfb" 2>/dev/null || true; wait' EXIT
    read -r -t 10 -u "$number" display || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$display
    openbox >/dev/null 2>&1 &
    wm=$!
    # The window manager names itself on the root window early in its start-up,
    # and gives new windows the focus only once that is over.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    sleep 0.5
fi
# The waltz plays on, as on a machine with sound, unless the caller chose a driver.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
echo "load before: $(uptime)"
"$program" --presses "$presses" --processes "$processes"
echo "load after:  $(uptime)"
