#!/usr/bin/env bash
# Times Zifarion's start-up to the main window's first paint, with the splash
# wait set to zero, beside a bare one-window Qt program, and prints the median
# CPU and wall times of each and the median ratio of pairs run in turn.
# Usage: bench/startup.sh [RUNS [BUILD_DIR]] (default 15 and ./build, as
# make build leaves it). Runs on the offscreen platform unless QT_QPA_PLATFORM
# is set.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build}
program=$build/bin/zifarion-startup-bench
bare=$build/bin/zifarion-bare-window
for binary in "$program" "$bare"; do
    [ -x "$binary" ] || { echo "build first: make build" >&2; exit 2; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

python3 - "$runs" "$program" "$bare" <<'PYTHON'
import os, resource, statistics, subprocess, sys, time

runs, program, bare = int(sys.argv[1]), sys.argv[2], sys.argv[3]

def run(binary):
    """CPU seconds (user + system) and wall seconds of one whole run."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run([binary], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, wall

run(program), run(bare)  # warm the file cache
pairs = [(run(program), run(bare)) for _ in range(runs)]
for name, index in (("zifarion", 0), ("bare window", 1)):
    cpu = statistics.median(p[index][0] for p in pairs)
    wall = statistics.median(p[index][1] for p in pairs)
    print(f"{name:12s} cpu {cpu * 1000:7.1f} ms   wall {wall * 1000:7.1f} ms")
cpu_ratio = statistics.median(p[0][0] / p[1][0] for p in pairs)
wall_ratio = statistics.median(p[0][1] / p[1][1] for p in pairs)
print(f"ratio        cpu {cpu_ratio:7.2f}x     wall {wall_ratio:7.2f}x   ({runs} pairs)")
PYTHON
