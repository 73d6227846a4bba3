#!/usr/bin/env bash
# The game for the browser: installs what the web build needs from Debian, builds the WebAssembly Qt once
# into its cache (tools/web/build-qt-wasm.sh, the folder is printed), builds the game into build-web/,
# assembles the site into build-web/site/ and serves it on 127.0.0.1.
#   tools/web.sh               build and serve
#   tools/web.sh --build-only  build only
# JCYL_JOBS sets the parallel jobs (default 6).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
case "${1:-}" in
  --build-only) build_only=true ;;
  "") ;;
  *) echo "usage: tools/web.sh [--build-only]" >&2; exit 2 ;;
esac
export JCYL_JOBS=${JCYL_JOBS:-6}

tools/install-deps.sh
# emscripten and node build the module; tcl and lemon make SQLite's amalgamation; opencc's opencc_dict
# dumps the traditional-to-simplified dictionaries; fonttools subsets the faces; flac encodes the sounds;
# brotli and chromium serve and test the site.
packages=(emscripten nodejs brotli chromium python3-fonttools tcl lemon opencc flac qt6-shadertools-dev
  dpkg-dev xz-utils patch)
missing=()
for p in "${packages[@]}"; do
  # A node from elsewhere may stand in for Debian's nodejs.
  if [ "$p" = nodejs ] && command -v node >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

qt=$(tools/web/build-qt-wasm.sh)
echo "WebAssembly Qt: $qt" >&2
sqlite=$(tools/web/build-sqlite-amalgamation.sh)
/usr/bin/python3 tools/web/subset_fonts.py . build-web/fonts

. tools/web/qt-wasm-env.sh
jcyl_emsdk_env "$qt"
# A new WebAssembly Qt (its inputs changed) needs a fresh configuration.
if [ ! -f build-web/build.ninja ] || [ "$(cat build-web/qt-prefix 2>/dev/null)" != "$qt" ]; then
  rm -f build-web/CMakeCache.txt
  "$qt/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DJCYL_SQLITE_DIR="$sqlite" -DJCYL_FONT_DIR="$PWD/build-web/fonts" >/dev/null
  echo "$qt" >build-web/qt-prefix
fi
cmake --build build-web -j "$JCYL_JOBS"
python3 tools/web/assemble_site.py build-web
if ! $build_only; then
  exec python3 tools/web/serve.py build-web/site
fi
