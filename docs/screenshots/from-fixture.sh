#!/bin/sh
# Plays a picture script in the real window offscreen, in a hospital that jcyl-fixture writes from a JSON
# file through the game's own saves; fails, naming the step, when the window refuses one.
#   docs/screenshots/from-fixture.sh FIXTURE.json SCRIPT [BUILD_DIR]
set -e
cd "$(dirname "$0")/../.."
fixture=$1
script=$2
build=${3:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/fixture/jcyl-fixture" "$fixture" --data "$data" --today 2027-03-01
"$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 7 --script "$script" > "$data/answers.txt"
if grep -q '"ok":false' "$data/answers.txt"; then
  echo "$script: a step was refused:" >&2
  grep '"ok":false' "$data/answers.txt" >&2
  exit 1
fi
