#!/bin/sh
# Pictures of the month's money decisions for docs/screenshots, from the real window offscreen.
#   docs/screenshots/month.sh [BUILD_DIR]
# A new hospital, on a device that finished the beginner's guide once (jcyl-fixture writes one in the last
# slot) and whose director declines it, is run to its first wage day and left with the wage question open;
# its funds are then set to 0 in the store, so that reopening it cannot pay and gets the loan offer.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
window() { "$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --seed 1 --script "$1" > /dev/null; }

"$build/fixture/jcyl-fixture" tests/fixtures/guide-done.json --data "$data" --today 2027-03-01 > /dev/null
window docs/screenshots/month-wages.script
python3 - "$data/jcyl.db" <<'PY'
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(value,) = db.execute("select value from prefs where key = '0yiYuanDataKey'").fetchone()
db.execute("update prefs set value = ? where key = '0yiYuanDataKey'",
           (re.sub(r"yiYuanZiJin,\d+,", "yiYuanZiJin,0,", value),))
db.commit()
PY
window docs/screenshots/month-loan.script
