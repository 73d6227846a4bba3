#!/usr/bin/env bash
# Start-up as a player meets it, timed from outside as whole processes: the window offscreen from its start
# to the first frame of the save slot screen (`start agree` then `frame`), and jcyl-cli from its start to
# the answer of `start agree`, each exited right after. Prints the median and range of RUNS runs (20 unless
# given), after one warm-up, on a data folder where consent was given: empty, and with four hospitals.
#   bench/startup.sh [BUILD_DIR] [RUNS]
# Goals: under 200 ms for the window and under 20 ms for jcyl-cli.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Milliseconds of one run of the command, as wall time.
ms() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
# The median, minimum and maximum of RUNS runs of the command, after one that is not counted.
report() {
  local name=$1 times
  shift
  ms "$@" > /dev/null
  times=$(for _ in $(seq "$runs"); do ms "$@"; done | sort -n)
  echo "$name: median $(echo "$times" | sed -n "$(((runs + 1) / 2))p") ms" \
    "(min $(echo "$times" | head -n 1), max $(echo "$times" | tail -n 1), $runs runs)"
}

mkdir -p "$work/empty" "$work/four"
printf 'start agree\nquit\n' | "$build/jcyl-cli" --data "$work/empty" > /dev/null 2>&1
for slot in 0 1 2; do
  printf '{"slot": %d, "name": "仁和%d", "day": 400}\n' "$slot" "$slot" > "$work/slot.json"
  "$build/fixture/jcyl-fixture" "$work/slot.json" --data "$work/four" --today 2027-03-01 > /dev/null
done
sed 's/^{/{"slot": 3, /' tests/fixtures/sanjijiadeng.json > "$work/slot.json"
"$build/fixture/jcyl-fixture" "$work/slot.json" --data "$work/four" --today 2027-03-01 > /dev/null
printf 'start agree\nframe\n' > "$work/first-frame.script"
printf 'start agree\n' > "$work/start.txt"

for folder in empty four; do
  report "window to the slot screen's first frame ($folder)" \
    "$build/app/jcyl" --offscreen --data "$work/$folder" --script "$work/first-frame.script"
  report "jcyl-cli to the answer of start ($folder)" \
    sh -c 'exec "$1" --data "$2" < "$3"' sh "$build/jcyl-cli" "$work/$folder" "$work/start.txt"
done
