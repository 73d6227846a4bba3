#!/usr/bin/env bash
# Kills jcyl-cli 1000 times (or $1) at random moments in each of two hospitals, reopening the slot after each
# kill (tests/crash/CrashTest.cpp): one with a few doctors playing through month starts, recruitments, hires
# and dismissals, and one of seventy doctors at the grade where natural disasters come. $2 picks the runs by
# a gtest filter ('*Disasters*' for the second alone).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-ci}
cmake --build "$build" --target jcyl_crash_test jcyl-cli
QT_QPA_PLATFORM=offscreen JCYL_CRASH_KILLS="${1:-1000}" JCYL_CRASH_SEED="${JCYL_CRASH_SEED:-$RANDOM}" \
  "$build/tests/jcyl_crash_test" --gtest_filter="${2:-*}"
