#!/usr/bin/env bash
# Installs the package in a fresh Debian 12 system, as a player's machine would get it, and runs it there:
# a chroot made by debootstrap (minbase, from Debian's archive), `apt-get install ./jcyl_*.deb`, then
# `jcyl --help`, `man jcyl`, and the window under Xvfb with no sound device (no sound server, no /dev/snd):
# once founding a hospital by script, once left to its own frame loop for a while. As root; it takes some
# minutes and a few hundred MB, so it is not part of tools/test.sh.
#
#   tools/chroot-check.sh build-release/jcyl_0.1.0_amd64.deb [CHROOT_DIR]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 JCYL_DEB [CHROOT_DIR]" >&2; exit 2; }
deb=$(realpath "$1")
root=${2:-/var/tmp/jcyl-chroot}
mirror=${JCYL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8

command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" "$mirror"

mounted=()
cleanup() { for m in "${mounted[@]}"; do umount -l "$m" || true; done; }
trap cleanup EXIT
# The chroot keeps the device nodes debootstrap made (no /dev/snd), so no sound device reaches the game.
for fs in proc sys; do
  mount --bind "/$fs" "$root/$fs"
  mounted=("$root/$fs" "${mounted[@]}")
done
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/games:/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp/player \
  LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root sh -c "cd /tmp && apt-get install -y -qq ./$(basename "$deb")"
# What the check itself needs, not the game: the manual's reader and a display without a screen.
in_root apt-get install -y -qq --no-install-recommends man-db xvfb xauth
# A player who has never played: no data folder of an earlier run.
rm -rf "$root/tmp/player"
in_root sh -c 'mkdir -p /tmp/player && dpkg -l | grep -E "^ii  (qml6-module-qtquick-window|pulseaudio|pipewire) " || true'

echo "== jcyl --help"
in_root /usr/games/jcyl --help
echo "== jcyl-cli --version"
in_root /usr/games/jcyl-cli --version
echo "== man jcyl"
in_root man -P cat jcyl | head -n 12

echo "== the window under Xvfb, founding a hospital by script"
cat >"$root/tmp/player/found.script" <<'SCRIPT'
start agree
call PreCunDangItem[0].OnCunDangClick
set CunDangPanel.yiYuanNameInputField.text 仁和
call CunDangPanel.OnQueDingShuRuYiYuanNameClick
seconds 5
shot /tmp/player/found.png
quit
SCRIPT
in_root xvfb-run -a /usr/games/jcyl --data /tmp/player/scripted --script /tmp/player/found.script \
  | tee "$root/tmp/player/found.out"
[ "$(grep -c '"ok":true' "$root/tmp/player/found.out")" -eq 7 ] || { echo "a command was refused" >&2; exit 1; }
[ -s "$root/tmp/player/found.png" ] || { echo "no picture of the window" >&2; exit 1; }

echo "== the window under Xvfb, on its own frame loop for 15 s, in the default data folder"
status=0
in_root xvfb-run -a timeout 15 /usr/games/jcyl || status=$?
# timeout ends a window that was still running with 124; anything else means it ended by itself.
[ "$status" -eq 124 ] || { echo "the window ended by itself with status $status" >&2; exit 1; }
[ -f "$root/tmp/player/.local/share/jcyl/jcyl.db" ] || { echo "no store in ~/.local/share/jcyl" >&2; exit 1; }
echo "chroot check passed: $(basename "$deb") installs and runs in Debian 12 without sound devices"
