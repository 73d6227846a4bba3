#!/bin/sh
# Pictures of the first start and the online features for docs/screenshots, from the real window offscreen:
# the consent screen and its decline question, the anti-addiction dialogs A and C, the recommended game with
# an icon from a small HTTP server on 127.0.0.1 started here, and the survey with a refusal.
#   docs/screenshots/services.sh [BUILD_DIR]
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
site=$(mktemp -d)
server=
trap 'if [ -n "$server" ]; then kill "$server"; fi; rm -rf "$data" "$site"' EXIT

# The recommended-games list and its icon: a jade tile with a white cross, drawn here.
python3 - "$site" <<'PY'
import os, struct, sys, zlib
site = sys.argv[1]
os.makedirs(os.path.join(site, "TuiJian"))
with open(os.path.join(site, "TuiJian", "jcyl.txt"), "w", encoding="utf-8", newline="") as f:
    f.write("杏林春秋,xinglin.png,,https://games.example/xinglin\r\n")
n = 128
def pixel(x, y):
    edge = min(x, y, n - 1 - x, n - 1 - y)
    if edge < 6:
        return (202, 143, 67)
    if abs(x - n // 2) < 12 and 28 < y < n - 28 or abs(y - n // 2) < 12 and 28 < x < n - 28:
        return (253, 246, 230)
    return (35, 128, 111)
rows = b"".join(b"\0" + bytes(c for x in range(n) for c in pixel(x, y)) for y in range(n))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
with open(os.path.join(site, "TuiJian", "xinglin.png"), "wb") as f:
    f.write(png)
PY

# The server, on loopback only and a free port, which it writes to a file once it listens.
python3 - "$site" <<'PY' &
import functools, http.server, os, sys
site = sys.argv[1]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
handler.func.log_message = lambda *args: None
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as httpd:
    with open(os.path.join(site, "port.tmp"), "w") as f:
        f.write(str(httpd.server_address[1]))
    os.rename(os.path.join(site, "port.tmp"), os.path.join(site, "port"))
    httpd.serve_forever()
PY
server=$!
while [ ! -f "$site/port" ]; do sleep 0.1; done
base="http://127.0.0.1:$(cat "$site/port")"

window() {
    "$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 3 \
        --setting "servers/recommendedGames=$base" "$@" > /dev/null
}
window --setting antiAddiction/codes=1000,1200,500 --script docs/screenshots/services-first-start.script
# The survey's hospital is founded on a device that finished the beginner's guide once (the hospital in
# the last slot), and its director declines the guide.
"$build/fixture/jcyl-fixture" tests/fixtures/guide-done.json --data "$data" --today 2027-03-01 > /dev/null
window --script docs/screenshots/services-survey.script
