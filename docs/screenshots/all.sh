#!/bin/sh
# Makes every picture of docs/screenshots from the real window, offscreen, by play or from hospitals that
# jcyl-fixture writes through the game's own saves; no picture is edited by hand.
#   docs/screenshots/all.sh [BUILD_DIR]   (a build with -DJCYL_BUILD_APP=ON -DJCYL_BUILD_TESTS=ON)
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
fresh() { mktemp -d; }
window() {  # window SCRIPT: a first start in a fresh data folder
    data=$(fresh)
    "$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 7 --script "$1" > /dev/null
    rm -rf "$data"
}
"$build/app/jcyl" --offscreen --gallery --script docs/screenshots/gallery.script > /dev/null
sh tools/shoot_main_screen.sh "$build"
sh docs/screenshots/cundang.sh "$build"
sh docs/screenshots/month.sh "$build"
sh docs/screenshots/events.sh "$build"
window docs/screenshots/staff.script
window docs/screenshots/closeups.script
sh docs/screenshots/research.sh "$build"
sh docs/screenshots/renwu.sh "$build"
