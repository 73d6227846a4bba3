#!/bin/sh
# Pictures of the department screen, purchasing and the research report for docs/screenshots, from the
# real window offscreen, in a hospital that jcyl-fixture writes from docs/screenshots/operations.json.
#   docs/screenshots/operations.sh [BUILD_DIR]
# The seed makes the first black-market purchase (a 10 % offer, the riskiest) a theft.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
seed=${JCYL_SHOT_SEED:-4}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/fixture/jcyl-fixture" docs/screenshots/operations.json --data "$data" --today 2027-03-01
"$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed "$seed" \
  --script docs/screenshots/operations.script > "$data/answers.txt"
grep -q '黑市商人收了我们的钱跑了' "$data/answers.txt" || echo "operations.sh: seed $seed gave no theft" >&2
