#!/usr/bin/env bash
# Start-up as a player meets it, timed from outside: the window offscreen from its start to the answer of
# the first frame of the save slot screen (`start agree` then `frame`), and jcyl-cli from its start to the
# answer of `start agree`; then each as a whole process, exited right after (what leaving adds: Qt's font
# database loads fontconfig at exit only to free it). Prints the median and range of RUNS runs (20 unless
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
# Milliseconds from the start of the command, fed LINES (\n-separated), to its ANSWERS-th line of output.
to_answer() {
  local lines=$1 answers=$2 start end _
  shift 2
  start=${EPOCHREALTIME/./}
  coproc RUN { exec "$@" 2> /dev/null; }
  printf "$lines" >&"${RUN[1]}"
  for _ in $(seq "$answers"); do read -r _ <&"${RUN[0]}"; done
  end=${EPOCHREALTIME/./}
  exec {RUN[1]}>&-
  wait "$RUN_PID" || true
  echo $(((end - start) / 1000))
}
# The median, minimum and maximum of RUNS runs of the command, after one that is not counted.
report() {
  local name=$1 times
  shift
  "$@" > /dev/null
  times=$(for _ in $(seq "$runs"); do "$@"; done | sort -n)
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
    to_answer "" 2 "$build/app/jcyl" --offscreen --data "$work/$folder" --script "$work/first-frame.script"
  report "jcyl-cli to the answer of start ($folder)" \
    to_answer 'start agree\n' 1 "$build/jcyl-cli" --data "$work/$folder"
  report "window, whole process ($folder)" \
    ms "$build/app/jcyl" --offscreen --data "$work/$folder" --script "$work/first-frame.script"
  report "jcyl-cli, whole process ($folder)" \
    ms sh -c 'exec "$1" --data "$2" < "$3"' sh "$build/jcyl-cli" "$work/$folder" "$work/start.txt"
done
