#!/bin/sh
# Plays a screenshot script in the real window offscreen on a data folder, and fails when the driver
# refused any of its commands (a press the beginner's guide does not allow, a screen that is not open).
#   docs/screenshots/play.sh BUILD_DIR DATA_DIR SCRIPT   (from the repository root)
set -e
build=$1
data=$2
script=$3
"$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed "${JCYL_SHOT_SEED:-7}" --script "$script" > "$data/answers.txt"
if grep -q '"ok":false' "$data/answers.txt"; then
  echo "$script: a command was refused:" >&2
  grep -n '"ok":false' "$data/answers.txt" >&2
  exit 1
fi
