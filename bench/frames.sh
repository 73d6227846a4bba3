#!/usr/bin/env bash
# Frames as a player's screen shows them: the window under Xvfb with Qt Quick's software renderer, the top
# hospital (tests/fixtures/top-hospital.json) at 加速 for SECONDS (60 unless given) of real time, its
# decisions answered as a careful director answers them (app/FramesCommand.h), beside the trivial animated
# scene (bench/trivial) for as long, in the same run. Prints each one's frames and the share of frame
# intervals over 16.7 ms (and over 33.3 ms: a frame missed outright), the game's share minus the scene's,
# and the GUI thread's time in the frame loop's steps that ran a day (p50, p99, max) and in all steps.
# With BASE_BUILD_DIR (a build of another commit; only its app/jcyl is run) that game is timed too, in the
# same run, before this one.
#   bench/frames.sh [BUILD_DIR] [SECONDS] [BASE_BUILD_DIR]
# Goals: at most 1 point more frames over 16.7 ms than the trivial scene; a day's step p99 within 1 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-60}
base=${3:-}
tools/install-deps.sh
cmake --build "$build" --target jcyl jcyl-fixture jcyl-trivial-quick > /dev/null
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

"$build/fixture/jcyl-fixture" tests/fixtures/top-hospital.json --data "$work/top" --today 2027-03-01 > /dev/null
cat > "$work/game.script" << SCRIPT
start agree
call PreCunDangItem[0].OnCunDangClick
call CunDangPanel.OnJinRuCunDangClick
call MainPanel.OnJiaSuButtonClick
frames $seconds
quit
SCRIPT
printf 'frames %s\nquit\n' "$seconds" > "$work/trivial.script"

# The top hospital at 加速 in the window of BUILD for the seconds, from a fresh copy of its folder.
play() {
  rm -rf "$work/play"
  cp -r "$work/top" "$work/play"
  "$1/app/jcyl" --data "$work/play" --today 2027-03-01 --seed 1 --script "$work/game.script" 2> /dev/null |
    grep '"frames"'
}
basegame='{}'
[ -n "$base" ] && basegame=$(play "$base")
game=$(play "$build")
trivial=$("$build/bench/jcyl-trivial-quick" --script "$work/trivial.script" 2> /dev/null | grep '"frames"')
python3 - "$game" "$trivial" "$basegame" << 'REPORT'
import json, sys
game, trivial, base = (json.loads(a) for a in sys.argv[1:4])
def frames(name, r):
    i = r["intervalMs"]
    print(f"{name}: {r['frames']:.0f} frames, {r['over16_7']:.1f} % over 16.7 ms, {r['over33_3']:.1f} % over "
          f"33.3 ms; interval p50 {i['p50']:.1f} ms, p99 {i['p99']:.1f} ms, max {i['max']:.1f} ms")
def game_figures(label, r):
    print(f"{label}frames over 16.7 ms, game minus trivial scene: {r['over16_7'] - trivial['over16_7']:+.1f} points")
    for key, name in (("dayTickMs", "a day's step"), ("tickMs", "every step")):
        t = r[key]
        print(f"{label}GUI thread, {name} ({t['count']:.0f}): p50 {t['p50']:.3f} ms, p99 {t['p99']:.3f} ms, "
              f"max {t['max']:.3f} ms")
    print(f"{label}days played: {r['days']}")
frames("trivial scene", trivial)
if base:
    frames("base: top hospital at 加速", base)
    game_figures("base: ", base)
frames("top hospital at 加速", game)
game_figures("", game)
REPORT
