#!/bin/sh
# Pictures of recruitment, interviews and the personnel screen for docs/screenshots, from the real window
# offscreen: a new hospital on a device that finished the beginner's guide once (jcyl-fixture writes one in
# the last slot), whose director declines the guide and plays staff.script.
#   docs/screenshots/staff.sh [BUILD_DIR]
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A seed whose first social recruitment brings candidates within the script's eight days.
export JCYL_SHOT_SEED="${JCYL_SHOT_SEED:-2}"
"$build/fixture/jcyl-fixture" tests/fixtures/guide-done.json --data "$data" --today 2027-03-01 > /dev/null
docs/screenshots/play.sh "$build" "$data" docs/screenshots/staff.script
