#!/usr/bin/env bash
# Makes the SQLite amalgamation (sqlite3.c, sqlite3.h) for the browser build from Debian's source package,
# at the version of the host's libsqlite3-dev and with Debian's patches, once into the cache; prints the
# folder. The game's web build compiles it with emscripten (cmake/Web.cmake).
set -euo pipefail
. "$(dirname "$0")/qt-wasm-env.sh"
version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
out="$jcyl_qt_wasm_cache_root/sqlite-$version"
if [ -f "$out/sqlite3.c" ] && [ -f "$out/sqlite3.h" ]; then
  echo "$out"
  exit 0
fi
work="$out.build"
rm -rf "$work"
mkdir -p "$work"
jcyl_fetch_source sqlite3 "$version" "$work"
(cd "$work" && dpkg-source --no-check -x -q ./*.dsc src >/dev/null)
(cd "$work/src" && ./configure -q >/dev/null && make -s sqlite3.c >/dev/null)
mkdir -p "$out"
cp "$work/src/sqlite3.c" "$work/src/sqlite3.h" "$out/"
rm -rf "$work"
echo "$out"
