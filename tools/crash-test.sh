#!/usr/bin/env bash
# Kills jcyl-cli 1000 times (or $1) at random moments while a hospital with doctors plays through month
# starts, recruitments, hires and dismissals, reopening the slot after each kill (tests/crash/CrashTest.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-ci}
cmake --build "$build" --target jcyl_crash_test jcyl-cli
QT_QPA_PLATFORM=offscreen JCYL_CRASH_KILLS="${1:-1000}" JCYL_CRASH_SEED="${JCYL_CRASH_SEED:-$RANDOM}" \
  "$build/tests/jcyl_crash_test"
