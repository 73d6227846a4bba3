# Sourced by the web build's scripts: what the WebAssembly Qt is built from and where its cache lives.
# The cache folder's key hashes every input of the build (the Debian source versions, the configure options,
# the patches and emscripten's version), so a change to any of them builds a new cache beside the old one
# and an unchanged set reuses it.

# Qt for the web is built from the same Debian source versions as the host's Qt packages, whose tools
# (moc, rcc, qmlcachegen, qsb...) it uses.
jcyl_qt_wasm_sources=(qt6-base:qt6-base-dev qt6-declarative:qt6-declarative-dev)
# Static, single-threaded (the page's main thread; no SharedArrayBuffer needed), no widgets; only what the
# game reaches: Core, Gui, Network, Qml, Quick, and in them none of the parts it never uses (movies, PDF,
# Markdown, sockets other than HTTP's fetch; item views, path views, flipables, sprites). Qt Quick itself
# needs its shader effects (item layers) and drag and drop (Flickable).
jcyl_qt_wasm_base_options=(
  -platform wasm-emscripten -static -release -optimize-size -no-feature-thread
  -nomake examples -nomake tests -no-widgets -no-dbus -no-feature-sql -no-feature-concurrent
  -no-feature-testlib -no-feature-printsupport -no-feature-xml -no-feature-jpeg -no-feature-gif
  -no-feature-textodfwriter -no-feature-sessionmanager -no-feature-movie -no-feature-pdf
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-networkdiskcache
  -no-feature-topleveldomain -no-feature-dnslookup -no-feature-udpsocket -no-feature-localserver
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -no-fontconfig -no-icu
)
jcyl_qt_wasm_declarative_options=(
  -no-feature-qml-debug -no-feature-qml-profiler -no-feature-qml-preview -no-feature-quick-designer
  -no-feature-quick-particles -no-feature-qml-xmllistmodel -no-feature-qml-network
  -no-feature-quick-animatedimage -no-feature-quick-flipable -no-feature-quick-gridview
  -no-feature-quick-listview -no-feature-quick-tableview -no-feature-quick-treeview
  -no-feature-quick-pathview -no-feature-quick-sprite
  # qtdeclarative-quick-only.patch: no layouts, shapes, controls, dialogs or labs.
  -- -DJCYL_QUICK_ONLY=ON
)

jcyl_web_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
jcyl_qt_wasm_cache_root=${JCYL_QT_WASM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jcyl}

# The host package's version of each source package; empty when the host package is missing.
jcyl_qt_wasm_versions() {
  local entry
  for entry in "${jcyl_qt_wasm_sources[@]}"; do
    printf '%s=%s\n' "${entry%%:*}" "$(dpkg-query -W -f='${Version}' "${entry#*:}" 2>/dev/null || true)"
  done
  printf 'emscripten=%s\n' "$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || true)"
}

jcyl_qt_wasm_key() {
  {
    jcyl_qt_wasm_versions
    printf '%s\n' "${jcyl_qt_wasm_base_options[@]}" -- "${jcyl_qt_wasm_declarative_options[@]}"
    cat "$jcyl_web_dir"/patches/*.patch
  } | sha256sum | cut -c1-16
}

# Debian's sources, at the host packages' versions. apt-get source needs a deb-src entry: one is added for
# the archive the machine already uses.
jcyl_add_deb_src() {
  local dir=/etc/apt/sources.list.d
  [ -f "$dir/jcyl-deb-src.sources" ] || [ -f "$dir/jcyl-deb-src.list" ] && return 0
  if [ -f "$dir/debian.sources" ]; then
    echo "Adding a deb-src entry for the machine's Debian archive: $dir/jcyl-deb-src.sources" >&2
    sed -n '/^Types:/s/.*/Types: deb-src/p; /^\(URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' \
      "$dir/debian.sources" >"$dir/jcyl-deb-src.sources"
  else
    echo "Adding a deb-src entry for the machine's Debian archive: $dir/jcyl-deb-src.list" >&2
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$dir/jcyl-deb-src.list"
  fi
  apt-get update -qq
}

jcyl_fetch_source() {
  local package=$1 version=$2 into=$3
  mkdir -p "$into"
  (cd "$into" && apt-get source --download-only -qq "$package=$version" >/dev/null 2>&1) || {
    jcyl_add_deb_src
    (cd "$into" && apt-get source --download-only -qq "$package=$version")
  }
}

jcyl_qt_wasm_prefix() { printf '%s/qt-wasm-%s\n' "$jcyl_qt_wasm_cache_root" "$(jcyl_qt_wasm_key)"; }

# Qt's configure and its CMake files find emscripten in an emsdk layout; Debian installs it under /usr.
# The shim (inside the prefix, since Qt's installed toolchain file names it) maps that layout onto Debian's
# emscripten, and wraps node so that emscripten's tools find Debian's node modules and the generated code
# takes the node path it was written for (node's own fetch would take the browser path).
jcyl_emsdk_env() {
  local prefix=$1
  export EMSDK="$prefix/emsdk"
  export EM_NODE_JS="$EMSDK/node"
  export NODE_PATH=/usr/share/nodejs
  # Debian's emscripten runs on Debian's python, whatever else the PATH offers.
  export EMSDK_PYTHON=/usr/bin/python3
}

jcyl_write_emsdk_shim() {
  local shim=$1/emsdk
  mkdir -p "$shim/upstream/emscripten"
  printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\n" >"$shim/.emscripten"
  ln -sfn /usr/bin/emcc "$shim/upstream/emscripten/emcc"
  ln -sfn /usr/bin/em++ "$shim/upstream/emscripten/em++"
  ln -sfn /usr/share/emscripten/emranlib.py "$shim/upstream/emscripten/emranlib.py"
  ln -sfn /usr/share/emscripten/cmake "$shim/upstream/emscripten/cmake"
  cat >"$shim/node" <<'EOF'
#!/bin/sh
NODE_PATH=/usr/share/nodejs exec /usr/bin/node --no-experimental-fetch "$@"
EOF
  chmod +x "$shim/node"
}
