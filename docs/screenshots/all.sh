#!/bin/sh
# Makes every picture of docs/screenshots from the real window, offscreen, by play or from hospitals that
# jcyl-fixture writes through the game's own saves; no picture is edited by hand. Each picture is taken
# twice: NAME.png at the standard text size and NAME-tb.png at 特大 (docs/screenshots/large-text.sh; the
# gallery only at the standard size).
#   docs/screenshots/all.sh [BUILD_DIR]   (a build with -DJCYL_BUILD_APP=ON -DJCYL_BUILD_TESTS=ON)
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
large=$(mktemp -d)
trap 'rm -rf "$large"' EXIT
shoot() {  # shoot BUILD_DIR: every picture once
    window() {  # window BUILD_DIR SCRIPT: a first start in a fresh data folder
        data=$(mktemp -d)
        "$1/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 7 --script "$2" > /dev/null
        rm -rf "$data"
    }
    "$1/app/jcyl" --offscreen --gallery --script docs/screenshots/gallery.script > /dev/null
    sh tools/shoot_main_screen.sh "$1"
    for part in cundang month events operations random research renwu services year zhidao; do
        sh "docs/screenshots/$part.sh" "$1"
    done
    sh docs/screenshots/staff.sh "$1"
    window "$1" docs/screenshots/closeups.script
}
shoot "$build"
sh docs/screenshots/large-text.sh "$build" "$large"
shoot "$large"
