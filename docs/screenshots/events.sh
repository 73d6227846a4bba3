#!/bin/sh
# Pictures of the random events for docs/screenshots, from the real window offscreen:
#   docs/screenshots/events.sh [BUILD_DIR]
# jcyl-fixture writes four hospitals whose calendars have one kind due the next day and every other kind
# years later: a red envelope left open (three numbered answers), two doctors of ninety-five who retire
# together, a disaster at grade 7 and an inspection that finds equipment kept past its scrapping.
# events.script opens them one after another; the seed is one whose draws let the disaster and the
# inspection past their chances.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixture() { "$build/fixture/jcyl-fixture" "$work/$1.json" --data "$work/data" --today 2027-03-01 > /dev/null; }

cat > "$work/hongBao.json" <<'JSON'
{"slot": 0, "name": "清风", "grade": "YiJiJiaDeng", "day": 100, "pending": "HongBaoSelect", "yearEndBonus": false,
 "doctors": [{"id": 1007}, {"id": 1014}, {"id": 1017}], "events": {"allNext": 5000}}
JSON
cat > "$work/tuiXiu.json" <<'JSON'
{"slot": 1, "name": "颐年", "day": 100,
 "doctors": [{"id": 1007, "age": 95}, {"id": 2001, "age": 95}, {"id": 1014}],
 "events": {"allNext": 5000, "next": {"YiShengTuiXiu": 101}}}
JSON
cat > "$work/zaiHai.json" <<'JSON'
{"slot": 2, "name": "仁济", "grade": "SanJiBingDeng", "day": 100, "doctors": [{"id": 1007}, {"id": 2001}],
 "events": {"allNext": 5000, "next": {"ZiRanZaiHai": 101}}}
JSON
cat > "$work/xunShi.json" <<'JSON'
{"slot": 3, "name": "济世", "grade": "ErJiYiDeng", "day": 100, "doctors": [{"id": 1007}],
 "departments": {"NeiKe": {"equipment": [{"id": 101, "count": 2, "keptPastScrap": true}]},
                 "WaiKe": {"equipment": [{"id": 201, "keptPastScrap": true}]}},
 "events": {"allNext": 5000, "next": {"WeiShengWeiXunShi": 101}}}
JSON
for f in hongBao tuiXiu zaiHai xunShi; do fixture $f; done

"$build/app/jcyl" --offscreen --data "$work/data" --today 2027-03-01 --seed 10 --script docs/screenshots/events.script \
    > "$work/answers"
cat "$work/answers" | grep -v "\"ok\":true" || true
