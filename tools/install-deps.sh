#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; does nothing when all are present.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-templates
  qml6-module-qtquick-controls qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtmultimedia
  libgl-dev libsqlite3-dev sqlite3 libtsl-ordered-map-dev libopencc-dev libopencc-data fonts-noto-cjk
  fonts-wqy-microhei
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-format python3
  dpkg-dev desktop-file-utils
  chromium brotli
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
