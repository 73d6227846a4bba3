#!/bin/sh
# Takes the main screen's pictures for docs/screenshots/ from the real window, offscreen:
# a new hospital, one with state indicators, the goals dialog and the function menu with a grade refusal.
# Both hospitals are founded on a device that finished the beginner's guide once (jcyl-fixture writes one in
# the last slot), and their director declines it.
# Usage: tools/shoot_main_screen.sh BUILD_DIR   (run from the repository root)
set -eu
build=${1:-build}
jcyl="$build/app/jcyl"
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

run() {  # run DATA_DIR SCRIPT
    "$jcyl" --offscreen --data "$1" --seed 7 --today 2027-03-01 --script "$2" >/dev/null 2>&1
}
for dir in "$work/a" "$work/b"; do
    "$build/fixture/jcyl-fixture" tests/fixtures/guide-done.json --data "$dir" --today 2027-03-01 >/dev/null
done

# A new hospital, its goals and the function menu under a refusal.
cat > "$work/new.txt" <<SCRIPT
start
call PreCunDangItem[0].OnCunDangClick
set CunDangPanel.yiYuanNameInputField.text 仁心
call CunDangPanel.OnQueDingShuRuYiYuanNameClick
press 0
seconds 3
shot $out/main-new-hospital.png
call MainPanel.OnMuBiaoButtonClick
shot $out/main-goals.png
press 1
call MainPanel.OnGongNengButtonClick
call GongNengPanel.OnCaiGouButtonClick
shot $out/main-function-menu-refusal.png
SCRIPT
run "$work/a" "$work/new.txt"

# The same hospital a month on, founded in extreme mode, under a health-commission suspension and a
# reputation drop, with speed-up on: the states are written into the slot before it is opened.
cat > "$work/found.txt" <<SCRIPT
start
call PreCunDangItem[0].OnCunDangClick
set CunDangPanel.yiYuanNameInputField.text 济世
call CunDangPanel.OnQueDingShuRuYiYuanNameClick
quit
SCRIPT
run "$work/b" "$work/found.txt"
sqlite3 "$work/b/jcyl.db" <<SQL
UPDATE prefs SET value = replace(replace(value, 'isJiXianMoShi,False', 'isJiXianMoShi,True'),
    'yiYuanCunHuoDay,0', 'yiYuanCunHuoDay,40') WHERE key = '0yiYuanDataKey';
INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('0YiYuanZhuangTaiStartDateTimeKey', 0,
    'yiYuanZhuangTai,ShengWangJiangDi,shiJianType,WeiShengWeiXunShi,zhuangTaiStartDateTime,02/01/2027 00:00:00'
    || char(13) || char(10) ||
    'yiYuanZhuangTai,ShengWangJiangDi,shiJianType,YiLiaoShiGu,zhuangTaiStartDateTime,02/05/2027 00:00:00');
INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('JiaSuKey', 0, '');
SQL
cat > "$work/states.txt" <<SCRIPT
start
call PreCunDangItem[0].OnCunDangClick
call CunDangPanel.OnJinRuCunDangClick
press 0
seconds 0.4
shot $out/main-state-indicators.png
call MainPanel.OnTingYeButtonClick
dialog
SCRIPT
"$jcyl" --offscreen --data "$work/b" --seed 7 --today 2027-03-01 --script "$work/states.txt" 2>/dev/null
