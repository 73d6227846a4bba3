#!/bin/sh
# Takes the main screen's pictures for docs/screenshots/ from the real window, offscreen: a new hospital,
# its goals and the function menu with its locked functions and a grade refusal, played from the founding; then hospitals that
# jcyl-fixture writes through the game's own saves: one with every state indicator, one with the longest
# name and the figures of fund changes in flight with speed-up on, a paused 二级 hospital and a top
# hospital with its 三级 building.
# Usage: tools/shoot_main_screen.sh [BUILD_DIR]   (run from the repository root)
set -eu
build=${1:-build}
jcyl="$build/app/jcyl"
fixture="$build/fixture/jcyl-fixture"
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

run() {  # run DATA_DIR SCRIPT
    "$jcyl" --offscreen --data "$1" --seed 7 --today 2027-03-01 --script "$2" >/dev/null 2>&1
}
write() {  # write DATA_DIR FIXTURE_JSON
    printf '%s\n' "$2" > "$work/fixture.json"
    "$fixture" "$work/fixture.json" --data "$1" --today 2027-03-01
}

# A new hospital, its goals and the function menu under a refusal.
cat > "$work/new.txt" <<SCRIPT
start agree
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
shot $out/main-function-menu-locked.png
call GongNengPanel.OnCaiGouButtonClick
shot $out/main-function-menu-refusal.png
SCRIPT
# A device that finished the beginner's guide once (the hospital in the last slot); the director declines it.
"$fixture" tests/fixtures/guide-done.json --data "$work/a" --today 2027-03-01 >/dev/null
run "$work/a" "$work/new.txt"

# Forty days on in extreme mode, under a health-commission suspension and a reputation drop; speed-up is
# switched on with its button.
write "$work/b" '{"name": "济世", "extremeMode": true, "day": 40, "states": [
  {"state": "ShengWangJiangDi", "kind": "WeiShengWeiXunShi", "startDay": 31, "params": ["0"]},
  {"state": "ShengWangJiangDi", "kind": "YiLiaoShiGu", "startDay": 35, "params": ["0.5"]}]}'
cat > "$work/states.txt" <<SCRIPT
start agree
call PreCunDangItem[0].OnCunDangClick
call CunDangPanel.OnJinRuCunDangClick
call MainPanel.OnJiaSuButtonClick
seconds 0.4
shot $out/main-state-indicators.png
SCRIPT
run "$work/b" "$work/states.txt"

# The longest name (ten characters and 医院) and five doctors at work: with speed-up on, each day's
# income rises while the last day's still does.
write "$work/c" '{"name": "一二三四五六七八九十", "day": 40, "funds": 23456789,
  "doctors": [{"id": 1001}, {"id": 1002}, {"id": 2001}, {"id": 3001}, {"id": 5001}]}'
cat > "$work/figures.txt" <<SCRIPT
start agree
call PreCunDangItem[0].OnCunDangClick
call CunDangPanel.OnJinRuCunDangClick
call MainPanel.OnJiaSuButtonClick
seconds 2.2
shot $out/main-fund-figures.png
SCRIPT
run "$work/c" "$work/figures.txt"

# The building of a 二级 hospital, paused: the date says 已暂停 and the button 继续.
"$fixture" tests/fixtures/grade5.json --data "$work/d" --today 2027-03-01 >/dev/null
cat > "$work/paused.txt" <<SCRIPT
start agree
call PreCunDangItem[0].OnCunDangClick
call CunDangPanel.OnJinRuCunDangClick
call MainPanel.OnZanTingClick
seconds 1
shot $out/main-paused.png
SCRIPT
run "$work/d" "$work/paused.txt"

# A top hospital late in the game: the 三级 building, the longest name, ten-digit funds in 亿.
"$fixture" tests/fixtures/late-game.json --data "$work/e" --today 2027-03-01 >/dev/null
cat > "$work/top.txt" <<SCRIPT
start agree
call PreCunDangItem[0].OnCunDangClick
call CunDangPanel.OnJinRuCunDangClick
call MainPanel.OnZanTingClick
seconds 1
shot $out/main-top-hospital.png
SCRIPT
run "$work/e" "$work/top.txt"
