#!/usr/bin/env bash
# Draws the web app's icons (web/icons/icon-192.png, icon-512.png) from the game's icon packaging/jcyl.svg
# with the package's own renderer; the pictures are committed, so the web build needs no desktop Qt.
#   tools/web/draw_icons.sh [BUILD_DIR]   (a desktop build folder; default build-ci)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-ci}
cmake --build "$build" --target jcyl-render-icon >/dev/null
render=$(find "$build" -name jcyl-render-icon -type f -perm -u+x | head -n 1)
for size in 192 512; do
  "$render" packaging/jcyl.svg "$size" "web/icons/icon-$size.png"
done
echo "web/icons/icon-192.png web/icons/icon-512.png drawn from packaging/jcyl.svg"
