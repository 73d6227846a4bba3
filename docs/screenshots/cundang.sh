#!/bin/sh
# Pictures of the save slot screen for docs/screenshots, from the real window offscreen.
#   docs/screenshots/cundang.sh [BUILD_DIR]
# A first run shows the empty slots and a refused name; then jcyl-fixture writes four hospitals through
# the game's own founding and saves (a grade-5 one in its third year, one in extreme mode, a bankrupt one
# and one backed up and then given a value no reader can parse), so that one picture shows every look of a
# slot.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$data" "$work"' EXIT
window() { "$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --script "$1" > /dev/null; }
write() {
    printf '%s\n' "$1" > "$work/fixture.json"
    "$build/fixture/jcyl-fixture" "$work/fixture.json" --data "$data" --today 2027-03-01
}

window docs/screenshots/cundang-empty.script
write '{"slot": 0, "name": "仁和", "grade": "ErJiYiDeng", "day": 1083}'
write '{"slot": 1, "name": "明德", "extremeMode": true, "day": 400}'
write '{"slot": 2, "name": "春晖", "bankrupt": true, "day": 245}'
write '{"slot": 3, "name": "济世", "day": 59, "backedUp": true, "damagedKey": "yiYuanDataKey"}'
window docs/screenshots/cundang-filled.script
