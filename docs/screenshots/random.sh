#!/bin/sh
# Pictures of chance on the main screen for docs/screenshots, from the real window offscreen:
#   docs/screenshots/random.sh [BUILD_DIR]
# jcyl-fixture writes the hospitals: three whose only doctor, an off-duty chief physician on an expert
# consultation, works 22, 26 and 30 points against his capacity of 20 (the warning's three colours), one
# whose accident demand was left open, one of ten doctors whose first remark comes on 1 February, and one
# whose reputation drop has lasted 59 of its 60 days. random.script then opens them one after another.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixture() { "$build/fixture/jcyl-fixture" "$work/$1.json" --data "$work/$2" --today 2027-03-01 > /dev/null; }

for level in 22:0 26:1 30:2; do
    cat > "$work/yaLi$level.json" <<JSON
{"slot": ${level#*:}, "name": "仁济", "grade": "SanJiYiDeng", "day": 400,
 "doctors": [{"id": 1001, "clinicalTitle": "ZhuRenYiShi", "age": 45, "onDuty": false}],
 "states": [{"state": "AddGongZuoQiangDu", "kind": "ZhuanJiaHuiZhen", "params": ["${level%:*}", "1001"]}]}
JSON
    fixture "yaLi$level" a
done
cat > "$work/shiGu.json" <<'JSON'
{"slot": 3, "name": "仁济", "grade": "ErJiYiDeng", "day": 109, "pending": "ZhiYuLvDiYiNao",
 "doctors": [{"id": 1001, "clinicalTitle": "ZhuRenYiShi", "age": 90}]}
JSON
fixture shiGu a
cp tests/fixtures/remarks.json "$work/yanLun.json"
fixture yanLun b
cat > "$work/huiFu.json" <<'JSON'
{"slot": 1, "name": "仁济", "grade": "ErJiYiDeng", "day": 168,
 "doctors": [{"id": 1001, "clinicalTitle": "ZhuRenYiShi", "age": 90}],
 "states": [{"state": "ShengWangJiangDi", "kind": "YiLiaoShiGu", "startDay": 109, "params": ["0.5"]}],
 "events": {"next": {"YiLiaoShiGu": 199, "WuDuanYiNao": 2000}}}
JSON
fixture huiFu b

window() { "$build/app/jcyl" --offscreen --data "$work/$1" --today 2027-03-01 --seed 7 --script "$2" > /dev/null; }
window a docs/screenshots/random-yali.script
window b docs/screenshots/random-yanlun.script
