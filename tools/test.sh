#!/usr/bin/env bash
# Builds everything with warnings as errors and runs all tests, then runs the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJCYL_WERROR=ON -DJCYL_SANITIZE=OFF \
  -DJCYL_BUILD_APP=ON -DJCYL_BUILD_TESTS=ON -DJCYL_BUILD_BENCH=ON >/dev/null
cmake --build build-ci -j "$jobs"
tools/check-qml.sh build-ci
ctest --test-dir build-ci -j "$jobs" --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJCYL_WERROR=ON -DJCYL_SANITIZE=ON \
  -DJCYL_BUILD_APP=OFF -DJCYL_BUILD_TESTS=ON -DJCYL_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs" --target jcyl_tests jcyl-cli
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" -L unit --output-on-failure
