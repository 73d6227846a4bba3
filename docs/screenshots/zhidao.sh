#!/bin/sh
# Pictures of the beginner's guide for docs/screenshots, from the real window offscreen:
#   docs/screenshots/zhidao.sh [BUILD_DIR]
# A first-time player on a fresh device follows the twenty steps (zhidao.script); a second hospital on the
# same device is then asked whether it needs the guide.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 7 \
  --script docs/screenshots/zhidao.script > "$data/answers.txt"
if grep -q '"ok":false' "$data/answers.txt"; then
  echo "zhidao.sh: a step was refused:" >&2
  grep -n '"ok":false' "$data/answers.txt" >&2
  exit 1
fi
