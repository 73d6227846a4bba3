#!/usr/bin/env bash
# Prints the prefix of the complete WebAssembly Qt cache for the current inputs, or exits 1 when there is
# none (tools/web/build-qt-wasm.sh fills it).
set -euo pipefail
. "$(dirname "$0")/qt-wasm-env.sh"
prefix=$(jcyl_qt_wasm_prefix)
[ -f "$prefix/.complete" ] || exit 1
echo "$prefix"
