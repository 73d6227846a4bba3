#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; does nothing when all are present.
# Packages named as arguments are installed too (tools/web.sh names the web build's).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
  # The QML modules the views import, and those they import in turn; nothing else.
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-workerscript
  # The GStreamer plugins that decode and play the clips.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgl-dev libsqlite3-dev sqlite3 libtsl-ordered-map-dev libopencc-dev fonts-noto-cjk fonts-wqy-microhei
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb
  clang-format python3
  # The package and its checks; strace for the disk-failure tests.
  dpkg-dev desktop-file-utils lintian man-db gzip strace
  # The browser tests of the page (tests/web/) and its compressed files.
  chromium brotli
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
