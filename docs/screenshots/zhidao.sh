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
docs/screenshots/play.sh "$build" "$data" docs/screenshots/zhidao.script
