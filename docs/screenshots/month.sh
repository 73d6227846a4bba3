#!/bin/sh
# Pictures of the month's money decisions for docs/screenshots, from the real window offscreen.
#   docs/screenshots/month.sh [BUILD_DIR]
# A new hospital is played to its logistics budget and its first wage day. Then jcyl-fixture writes a
# hospital on 1/31 with one doctor and no money (through the game's own saves): the next day's wages
# cannot be paid, the loan offer follows and declaring bankruptcy closes it.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$data" "$work"' EXIT
window() { "$build/app/jcyl" --offscreen --data "$1" --today 2027-03-01 --seed 1 --script "$2" > /dev/null; }

# A device that finished the beginner's guide once (the hospital in the last slot); the director declines it.
"$build/fixture/jcyl-fixture" tests/fixtures/guide-done.json --data "$data/played" --today 2027-03-01 > /dev/null
window "$data/played" docs/screenshots/month-wages.script
printf '%s\n' '{"name": "仁和", "day": 30, "funds": 0, "doctors": [{"id": 1001}]}' > "$work/poor.json"
"$build/fixture/jcyl-fixture" "$work/poor.json" --data "$data/poor" --today 2027-03-01
window "$data/poor" docs/screenshots/month-loan.script
