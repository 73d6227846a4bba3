#!/bin/sh
# Pictures of the year's calendar and of the statistics and record screens for docs/screenshots, from the
# real window offscreen, each on a hospital written by jcyl-fixture just before its day.
#   docs/screenshots/year.sh [BUILD_DIR]
# The charts need two years of reports: jcyl-cli lives them first, with speed-up on and every question
# answered with its first button.
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fixture() { "$build/fixture/jcyl-fixture" "docs/screenshots/$1.json" --data "$tmp/$1" --today 2027-03-01 > /dev/null; }
window() {
    "$build/app/jcyl" --offscreen --data "$tmp/$1" --today 2027-03-01 --seed 3 \
        --script "docs/screenshots/$2.script" > /dev/null
}

for f in year-registration year-scrapping year-statistics year-charts; do fixture $f; done
mkdir -p "$tmp/sanjijiadeng"
"$build/fixture/jcyl-fixture" tests/fixtures/sanjijiadeng.json --data "$tmp/sanjijiadeng" --today 2027-03-01 > /dev/null

window year-registration year-registration
window year-scrapping year-scrapping
window year-statistics year-statistics
window sanjijiadeng year-completion
# A top hospital late in the game: the statistics in 万 and 亿, thirty years of charts, the record's title.
mkdir -p "$tmp/top-hospital"
"$build/fixture/jcyl-fixture" tests/fixtures/late-game.json --data "$tmp/top-hospital" --today 2027-03-01 > /dev/null
window top-hospital year-top-hospital
{
    printf 'start\ncall PreCunDangItem[0].OnCunDangClick\ncall CunDangPanel.OnJinRuCunDangClick\n'
    printf 'call MainPanel.OnJiaSuButtonClick\n'
    i=0
    while [ $i -lt 760 ]; do printf 'days 1\npress 0\n'; i=$((i + 1)); done
    printf 'quit\n'
} | "$build/jcyl-cli" --data "$tmp/year-charts" --today 2027-03-01 --seed 3 > /dev/null
window year-charts year-charts
