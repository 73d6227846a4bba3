#!/bin/sh
# Pictures of the research centre, ultimate research and the children's care fund for docs/screenshots,
# from the real window offscreen, in a hospital that jcyl-fixture writes from docs/screenshots/research.json.
#   docs/screenshots/research.sh [BUILD_DIR]
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/fixture/jcyl-fixture" docs/screenshots/research.json --data "$data" --today 2027-03-01
"$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 7 \
  --script docs/screenshots/research.script > "$data/answers.txt"
if grep -q '"ok":false' "$data/answers.txt"; then
  echo "research.sh: a step was refused:" >&2
  grep '"ok":false' "$data/answers.txt" >&2
  exit 1
fi
