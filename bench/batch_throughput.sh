#!/usr/bin/env bash
# Times zifarion-report's batch mode on generated input and prints lines per
# second. Usage: bench/batch_throughput.sh [LINES] (default 1000000); expects
# a build in ./build (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-1000000}
report=build/bin/zifarion-report
[ -x "$report" ] || { echo "build first: make build" >&2; exit 2; }

input=$(mktemp)
trap 'rm -f "$input"' EXIT
# Names of 1..12 Cyrillic capitals and real dates, the same every run.
awk -v n="$lines" 'BEGIN {
    srand(1960)
    split("А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я", letters, " ")
    for (i = 0; i < n; i++) {
        name = ""
        len = 1 + int(rand() * 12)
        for (j = 0; j < len; j++) name = name letters[1 + int(rand() * 33)]
        printf "%s;%02d.%02d.%04d\n", name, 1 + int(rand() * 28), 1 + int(rand() * 12), 1900 + int(rand() * 125)
    }
}' > "$input"

start=$(date +%s.%N)
"$report" --batch "$input" --format json --today 14.12.2025 > /dev/null
end=$(date +%s.%N)
awk -v n="$lines" -v s="$start" -v e="$end" \
    'BEGIN { t = e - s; printf "%d lines in %.2f s: %.0f lines per second\n", n, t, n / t }'
