#!/usr/bin/env bash
# Builds the game and starts its window. Extra arguments go to the game (for example --data DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DJCYL_BUILD_APP=ON -DJCYL_BUILD_TESTS=OFF \
  -DJCYL_BUILD_BENCH=OFF -DJCYL_SANITIZE=OFF -DJCYL_WERROR=OFF >/dev/null
cmake --build build --target jcyl
exec build/app/jcyl "$@"
