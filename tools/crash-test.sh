#!/usr/bin/env bash
# Kills jcyl-cli at random moments of its day loop, 1000 times (or $1), reopening the slot after each kill.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-ci}
cmake --build "$build" --target jcyl_crash_test jcyl-cli
QT_QPA_PLATFORM=offscreen JCYL_CRASH_KILLS="${1:-1000}" JCYL_CRASH_SEED="${JCYL_CRASH_SEED:-$RANDOM}" \
  "$build/tests/jcyl_crash_test"
