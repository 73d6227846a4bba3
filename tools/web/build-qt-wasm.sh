#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's source packages into the cache folder named by qt-wasm-env.sh,
# unless a complete one is there, and prints its prefix. JCYL_JOBS sets the parallel jobs (default 6).
set -euo pipefail
. "$(dirname "$0")/qt-wasm-env.sh"
jobs=${JCYL_JOBS:-6}

prefix=$(jcyl_qt_wasm_prefix)
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# Unpacks the upstream tarball and applies Debian's fixes of upstream faults (its cve- and upstream_
# patches; the Debian-specific ones are about a system install), then our own patches for the module.
unpack() {
  local package=$1 version=$2 downloads=$3 into=$4 module=$5
  local upstream=${version%-*}
  rm -rf "$into"
  mkdir -p "$into"
  tar -xf "$downloads/${package}_${upstream}.orig.tar.xz" -C "$into" --strip-components=1
  tar -xf "$downloads/${package}_${version}.debian.tar.xz" -C "$into"
  if [ -f "$into/debian/patches/series" ]; then
    local patch
    for patch in $(grep -E '^(cve-|upstream_)' "$into/debian/patches/series" || true); do
      patch -d "$into" -p1 -s <"$into/debian/patches/$patch"
    done
  fi
  local ours
  for ours in "$jcyl_web_dir"/patches/"$module"-*.patch; do
    [ -e "$ours" ] && patch -d "$into" -p1 -s <"$ours"
  done
  return 0
}

missing=()
for p in emscripten qt6-shadertools-dev dpkg-dev xz-utils patch; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  prefix=$(jcyl_qt_wasm_prefix)
fi

declare -A version
while IFS== read -r name value; do
  version[$name]=$value
done < <(jcyl_qt_wasm_versions)
for name in qt6-base qt6-declarative; do
  [ -n "${version[$name]}" ] || { echo "build-qt-wasm.sh: the host's $name package is missing" >&2; exit 1; }
done

work="$prefix.build"
start=$SECONDS
echo "Building Qt for WebAssembly into $prefix (about 10 minutes on 6 cores)" >&2
rm -rf "$prefix" "$work"
mkdir -p "$work/downloads"
for name in qt6-base qt6-declarative; do
  jcyl_fetch_source "$name" "${version[$name]}" "$work/downloads"
done
unpack qt6-base "${version[qt6-base]}" "$work/downloads" "$work/qtbase" qtbase
unpack qt6-declarative "${version[qt6-declarative]}" "$work/downloads" "$work/qtdeclarative" qtdeclarative

jcyl_write_emsdk_shim "$prefix"
jcyl_emsdk_env "$prefix"

mkdir -p "$work/build-qtbase"
(cd "$work/build-qtbase" && "$work/qtbase/configure" -prefix "$prefix" "${jcyl_qt_wasm_base_options[@]}" \
  -qt-host-path /usr -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
cmake --build "$work/build-qtbase" -j "$jobs"
cmake --install "$work/build-qtbase"

mkdir -p "$work/build-qtdeclarative"
(cd "$work/build-qtdeclarative" && "$prefix/bin/qt-configure-module" "$work/qtdeclarative" \
  "${jcyl_qt_wasm_declarative_options[@]}" -G Ninja)
cmake --build "$work/build-qtdeclarative" -j "$jobs"
cmake --install "$work/build-qtdeclarative"

rm -rf "$work"
echo "built in $((SECONDS - start)) s" >"$prefix/.complete"
echo "Qt for WebAssembly built in $((SECONDS - start)) s" >&2
echo "$prefix"
