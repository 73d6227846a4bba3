#!/usr/bin/env bash
# Start-up as a player meets it, set against Qt's own floor in the same run: the window offscreen from its
# start to the answer of the first frame of the save slot screen (`start agree` then `frame`) beside a
# trivial Qt Quick program (bench/trivial: a text and a turning square, the same window size, the same
# `frame`), and jcyl-cli from its start to the answer of `start agree` beside a trivial Qt console program
# that answers one line; each pair run in turn, A B A B, so a ratio is taken from neighbouring runs. Then
# each as a whole process, leaving included (Qt's font database loads fontconfig at exit only to free it),
# and the peak resident memory of the whole processes. Prints medians with their range over RUNS runs (20
# unless given), after one warm-up, on a data folder where consent was given: empty, and with four
# hospitals. Builds what it times first. With BASE_BUILD_DIR (a build of another commit; its app/jcyl and
# jcyl-cli are run) the same pairs are timed for that build too, in the same run, before this one's.
#   bench/startup.sh [BUILD_DIR] [RUNS] [BASE_BUILD_DIR]
# Goals: the window within 3× the trivial Qt Quick program to its first frame and within 2× its memory,
# jcyl-cli within 3× the trivial console program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-20}
base=${3:-}
cmake --build "$build" --target jcyl jcyl-cli jcyl-fixture jcyl-trivial-quick jcyl-trivial-console > /dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
quick=$build/bench/jcyl-trivial-quick
console=$build/bench/jcyl-trivial-console

# Microseconds of one whole run of the command with standard input from FILE, as wall time.
whole() {
  local file=$1 start end
  shift
  start=${EPOCHREALTIME/./}
  "$@" < "$file" > /dev/null 2>&1 || true
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}
# Microseconds from the start of the command, fed LINES (\n-separated), to its ANSWERS-th line of output.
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
  echo $((end - start))
}
# Peak resident memory of the whole process, in KiB.
rss() {
  /usr/bin/time -f %M -o "$work/rss" "$@" > /dev/null 2>&1 || true
  tail -n 1 "$work/rss"
}
# "median (min … max)" of numbers on standard input, divided by DIV and printed with DIGITS decimals.
figures() {
  sort -g | awk -v div="$1" -v digits="$2" '{ v[NR] = $1 / div } END {
    f = "%." digits "f"; printf(f " (" f " … " f ")", v[int((NR + 1) / 2)], v[1], v[NR]) }'
}
# NAME, then two commands between which "--vs" stands: both run in turn RUNS times after a warm-up each;
# prints each one's median in UNIT (ms for microseconds in, KiB for memory) and the median ratio A/B.
pair() {
  local name=$1 unit=$2 a=() b=() seen=0 i
  shift 2
  for arg in "$@"; do
    if [ "$arg" = "--vs" ]; then seen=1; elif [ $seen -eq 0 ]; then a+=("$arg"); else b+=("$arg"); fi
  done
  "${a[@]}" > /dev/null
  "${b[@]}" > /dev/null
  : > "$work/a"
  : > "$work/b"
  : > "$work/ratio"
  for i in $(seq "$runs"); do
    local x y
    x=$("${a[@]}")
    y=$("${b[@]}")
    echo "$x" >> "$work/a"
    echo "$y" >> "$work/b"
    awk -v x="$x" -v y="$y" 'BEGIN { print x / y }' >> "$work/ratio"
  done
  local div=1000 digits=1 label=ms
  if [ "$unit" = KiB ]; then div=1024 digits=1 label=MiB; fi
  echo "$name: $(figures $div $digits < "$work/a") $label against $(figures $div $digits < "$work/b") $label," \
    "ratio $(figures 1 2 < "$work/ratio")× ($runs pairs)"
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
printf 'frame\n' > "$work/trivial.script"
printf 'start agree\n' > "$work/start.txt"
printf 'start\n' > "$work/line.txt"

# The pairs of one build (its window and jcyl-cli) on one folder, each line led by LABEL.
pairs() {
  local label=$1 game=$2/app/jcyl cli=$2/jcyl-cli folder=$3
  pair "${label}window to the slot screen's first frame ÷ trivial Qt Quick" us \
    to_answer "" 2 "$game" --offscreen --data "$work/$folder" --script "$work/first-frame.script" \
    --vs to_answer "" 1 "$quick" --offscreen --script "$work/trivial.script"
  pair "${label}window peak RSS ÷ trivial Qt Quick" KiB \
    rss "$game" --offscreen --data "$work/$folder" --script "$work/first-frame.script" \
    --vs rss "$quick" --offscreen --script "$work/trivial.script"
  pair "${label}jcyl-cli to the answer of start ÷ trivial Qt console" us \
    to_answer 'start agree\n' 1 "$cli" --data "$work/$folder" \
    --vs to_answer 'start\n' 1 "$console"
  pair "${label}window, whole process ÷ trivial Qt Quick" us \
    whole /dev/null "$game" --offscreen --data "$work/$folder" --script "$work/first-frame.script" \
    --vs whole /dev/null "$quick" --offscreen --script "$work/trivial.script"
  pair "${label}jcyl-cli, whole process ÷ trivial Qt console" us \
    whole "$work/start.txt" "$cli" --data "$work/$folder" --vs whole "$work/line.txt" "$console"
}

for folder in empty four; do
  echo "== $folder data folder"
  [ -n "$base" ] && pairs "base: " "$base" "$folder"
  pairs "" "$build" "$folder"
done
