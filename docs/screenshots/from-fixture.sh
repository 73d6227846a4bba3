#!/bin/sh
# Plays a picture script (play.sh) in a hospital that jcyl-fixture writes from a JSON file through the
# game's own saves.
#   docs/screenshots/from-fixture.sh FIXTURE.json SCRIPT [BUILD_DIR]
set -e
cd "$(dirname "$0")/../.."
fixture=$1
script=$2
build=${3:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/fixture/jcyl-fixture" "$fixture" --data "$data" --today 2027-03-01
sh docs/screenshots/play.sh "$build" "$data" "$script"
