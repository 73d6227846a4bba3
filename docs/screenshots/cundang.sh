#!/bin/sh
# Pictures of the save slot screen for docs/screenshots, from the real window offscreen.
#   docs/screenshots/cundang.sh [BUILD_DIR]
# A first run shows the empty slots and a refused name; then four hospitals are founded through jcyl-cli
# and a few of their stored values are moved on (grade, days, timeline, bankruptcy, one damaged value),
# so that one picture shows every look of a slot.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
window() { "$build/app/jcyl" --offscreen --data "$data" --today 2027-03-01 --script "$1" > /dev/null; }
cli() { "$build/jcyl-cli" --data "$data" --today 2027-03-01 --seed 7 > /dev/null; }
found() {
    printf 'start agree\ncall PreCunDangItem[%s].OnCunDangClick\nset CunDangPanel.yiYuanNameInputField.text %s\n' "$1" "$2"
    printf 'call CunDangPanel.OnQueDingShuRuYiYuanNameClick\n'
}
prefs() { python3 - "$data/jcyl.db" "$@"; }

window docs/screenshots/cundang-empty.script
{ found 0 仁和; found 2 春晖; found 3 济世; printf 'quit\n'; } | cli
prefs <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
def edit(key, old, new):
    (value,) = db.execute("select value from prefs where key = ?", (key,)).fetchone()
    db.execute("update prefs set value = ? where key = ?", (value.replace(old, new), key))
edit("0yiYuanDataKey", "yiYuanDengJi,YiJiBingDeng", "yiYuanDengJi,ErJiYiDeng")
edit("0yiYuanDataKey", "yiYuanCunHuoDay,0,", "yiYuanCunHuoDay,1083,")
db.execute("update prefs set value = ? where key = '0YiYuanShiJianXianKey'",
           ("第1年1月1日,第1年12月20日,第2年12月20日,第3年12月20日,第3年12月20日",))
edit("2yiYuanDataKey", "isPoChan,False", "isPoChan,True")
edit("2yiYuanDataKey", "yiYuanCunHuoDay,0,", "yiYuanCunHuoDay,245,")
edit("3yiYuanDataKey", "yiYuanCunHuoDay,0,", "yiYuanCunHuoDay,x,")
db.execute("insert or replace into prefs (key, kind, value) values ('TongGuanKey', 0, '')")
db.commit()
PY
{ found 1 明德; printf 'press 0\nquit\n'; } | cli
window docs/screenshots/cundang-filled.script
