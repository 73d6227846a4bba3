#!/usr/bin/env bash
# The QML gate: runs qmllint over every view of the window (the build's all_qmllint target) and fails on
# any warning, so that a view reaching a property the view-model does not have is caught at build time.
# Usage: tools/check-qml.sh BUILD_DIR   (a tree configured with -DJCYL_BUILD_APP=ON)
set -uo pipefail
build=${1:?usage: tools/check-qml.sh BUILD_DIR}
log=$(cmake --build "$build" --target all_qmllint 2>&1)
status=$?
if [ $status -ne 0 ] || grep -q '^Warning:' <<<"$log"; then
  printf '%s\n' "$log" >&2
  echo "check-qml: qmllint found problems in the views" >&2
  exit 1
fi
echo "check-qml: no qmllint warnings"
