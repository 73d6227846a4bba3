"""The balance report of the full run: docs/BALANCE-REPORT.md, the money curves as CSV and one SVG chart
per director, all drawn from the games' results."""
import csv
import io
import math
import os

from screens import GRADE_NAME

FOUNDED_YEAR = 2027  # the year jcyl-cli's --today gives the hospitals
GOALS = {
    "careful_top_min": 16,  # seeds reaching 三级特等 within the years below
    "careful_years": (12, 25),
    "careful_bankrupt_max": 1,
    "careless_bankrupt_min": 18,
}


def percentile(values, q):
    """The q-quantile (0 < q <= 1) by nearest rank, so that it is one of the values; None for none."""
    if not values:
        return None
    v = sorted(values)
    return v[max(0, math.ceil(q * len(v)) - 1)]


def grade_years(result):
    """{grade: game year} of every grade the hospital reached after its founding grade: the year of the
    hospital's life (第N年) whose evaluation raised it."""
    return {g: y for g, y, m, d in result.get("grades", []) if g > 1}


def years_table(results):
    """Per grade 2..10: (reached, median, p10, p90) over the seeds; unreached seeds count as never."""
    rows = []
    n = len(results)
    for g in range(2, 11):
        reached = [grade_years(r)[g] for r in results if g in grade_years(r)]
        # A seed that never reached the grade is later than every seed that did.
        padded = sorted(reached) + [math.inf] * (n - len(reached))
        stats = [percentile(padded, q) for q in (0.5, 0.1, 0.9)]
        rows.append((g, len(reached), stats))
    return rows


def fmt_years(v):
    if v is None or math.isinf(v) or math.isnan(v):
        return "–"
    return ("%.1f" % v).rstrip("0").rstrip(".")


def fmt_money(v):
    return "{:,}".format(v) if v is not None else "–"


def fmt_date(y, m, d):
    return "%d年%d月%d日" % (y, m, d)


def goals_check(careful, careless):
    lo, hi = GOALS["careful_years"]
    on_time = sum(1 for r in careful if r.get("top") and lo <= grade_years(r).get(10, 99) <= hi)
    careful_bankrupt = sum(1 for r in careful if r.get("bankrupt"))
    careless_bankrupt = sum(1 for r in careless if r.get("bankrupt"))
    faults = sum(1 for r in careful + careless if r.get("fault"))
    return [
        ("careful reaches 三级特等 within %d–%d game years" % (lo, hi),
         "at least %d of %d" % (GOALS["careful_top_min"], len(careful)), on_time,
         on_time >= GOALS["careful_top_min"]),
        ("careful goes bankrupt", "at most %d" % GOALS["careful_bankrupt_max"], careful_bankrupt,
         careful_bankrupt <= GOALS["careful_bankrupt_max"]),
        ("careless goes bankrupt", "at least %d of %d" % (GOALS["careless_bankrupt_min"], len(careless)),
         careless_bankrupt, careless_bankrupt >= GOALS["careless_bankrupt_min"]),
        ("runs that failed (driver error, unknown dialog, stuck day)", "0", faults, faults == 0),
    ]


def outcome(r):
    if r.get("fault"):
        return "failed: %s" % r["fault"]["kind"]
    if r.get("top"):
        return "三级特等"
    if r.get("bankrupt"):
        return "bankrupt"
    return "cap (%s)" % GRADE_NAME[r.get("grade", 1)]


def seed_table(results):
    out = ["| seed | outcome | grades reached (year of life, date) | bankruptcy | loans | final funds | "
           "wall (s) |", "|---|---|---|---|---|---|---|"]
    for r in sorted(results, key=lambda r: r["seed"]):
        grades = ", ".join("%d: %s" % (g, fmt_date(y, m, d)) for g, y, m, d in r.get("grades", []) if g > 1)
        b = r.get("bankrupt")
        bankrupt = "%s %s" % (b["date"], b["cause"].rstrip("，")) if b else "–"
        if r.get("fault"):
            bankrupt = "%s at %s" % (r["fault"]["message"][:120].replace("|", "/"), r["fault"]["date"])
        out.append("| %d | %s | %s | %s | %s | %s | %.1f |" % (
            r["seed"], outcome(r), grades or "–", bankrupt, r.get("loans", "–"), fmt_money(r.get("funds")),
            r.get("wall", 0)))
    return "\n".join(out)


def grade_stats_table(careful, careless):
    out = ["| grade | careful: reached | median | p10 | p90 | careless: reached | median | p10 | p90 |",
           "|---|---|---|---|---|---|---|---|---|"]
    a, b = years_table(careful), years_table(careless)
    for (g, n1, s1), (_, n2, s2) in zip(a, b):
        out.append("| %s (%d) | %d | %s | %s | %s | %d | %s | %s | %s |" % (
            GRADE_NAME[g], g, n1, *(fmt_years(x) for x in s1), n2, *(fmt_years(x) for x in s2)))
    return "\n".join(out)


def months(results):
    """All (year, month) keys of the curves, in order."""
    keys = sorted({(y, m) for r in results for y, m, _ in r.get("curve", [])})
    return keys


def curve_csv(results):
    keys = months(results)
    seeds = sorted(r["seed"] for r in results)
    by_seed = {r["seed"]: {(y, m): f for y, m, f in r.get("curve", [])} for r in results}
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(["year", "month"] + ["seed%d" % s for s in seeds])
    for y, m in keys:
        w.writerow([y, m] + [by_seed[s].get((y, m), "") for s in seeds])
    return buf.getvalue()


def curve_svg(results, title):
    """Funds on every 1st of the month, one line per seed, on a logarithmic scale."""
    width, height, left, right, top, bottom = 960, 540, 70, 20, 40, 50
    lo, hi = 4, 10  # 10,000 to 10,000,000,000 yuan
    keys = months(results)
    span = max(12, (keys[-1][0] - 1) * 12 + keys[-1][1]) if keys else 12

    def x(y, m):
        return left + ((y - 1) * 12 + m - 1) / span * (width - left - right)

    def yv(funds):
        v = math.log10(max(funds, 10 ** lo))
        return top + (hi - v) / (hi - lo) * (height - top - bottom)

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
           'font-family="sans-serif" font-size="12">' % (width, height, width, height),
           '<rect width="100%" height="100%" fill="white"/>',
           '<text x="%d" y="22" font-size="16">%s</text>' % (left, title)]
    for e in range(lo, hi + 1):
        yy = yv(10 ** e)
        out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#ddd"/>' % (left, yy, width - right, yy))
        label = {4: "10 thousand", 5: "100 thousand", 6: "1 million", 7: "10 million", 8: "100 million",
                 9: "1 billion", 10: "10 billion"}[e]
        out.append('<text x="%d" y="%.1f" text-anchor="end" font-size="10">%s</text>' % (left - 4, yy + 3, label))
    years = max(1, span // 12)
    stepy = 1 if years <= 15 else 5
    for yr in range(1, years + 2, stepy):
        xx = x(yr, 1)
        if xx > width - right:
            break
        out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#eee"/>' % (xx, top, xx, height - bottom))
        out.append('<text x="%.1f" y="%d" text-anchor="middle">%d</text>' % (xx, height - bottom + 16, yr))
    out.append('<text x="%d" y="%d" text-anchor="middle">year of the hospital\'s life (1st of each month)'
               '</text>' % ((left + width - right) // 2, height - 10))
    out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#888"/>' % (
        left, top, width - left - right, height - top - bottom))
    for n, r in enumerate(sorted(results, key=lambda r: r["seed"])):
        pts = r.get("curve", [])
        if not pts:
            continue
        hue = n * 360 // max(1, len(results))
        path = " ".join("%.1f,%.1f" % (x(y, m), yv(f)) for y, m, f in pts)
        out.append('<polyline fill="none" stroke="hsl(%d,70%%,45%%)" stroke-width="1.2" points="%s">'
                   '<title>seed %d</title></polyline>' % (hue, path, r["seed"]))
        if r.get("bankrupt"):
            y, m, _ = pts[-1]
            out.append('<text x="%.1f" y="%d" fill="#c00" text-anchor="middle">✕</text>'
                       % (x(y, m), height - bottom - 4))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def write(root, careful, careless, before=None, wall=None, jobs=None):
    os.makedirs(os.path.join(root, "docs", "balance"), exist_ok=True)
    for name, results in (("careful", careful), ("careless", careless)):
        with open(os.path.join(root, "docs", "balance", name + "-funds.csv"), "w", encoding="utf-8") as f:
            f.write(curve_csv(results))
        with open(os.path.join(root, "docs", "balance", name + "-funds.svg"), "w", encoding="utf-8") as f:
            f.write(curve_svg(results, "%s director: funds on the 1st of every month, %d seeds"
                              % (name, len(results))))
    lines = ["# 霁川医录 — balance report", "",
             "Written by `tools/balance/run`: the careful and the careless director (their rules are the header "
             "of `tools/balance/director.py`) each play 20 hospitals through jcyl-cli, seeds 1 to 20, founded "
             "on %d-03-01, from founding to 三级特等, bankruptcy or 40 game years. A grade's game year is the year "
             "of the hospital's life (第N年) whose evaluation on 12/20 raised it: a hospital raised to 一级乙等 "
             "at its first evaluation reached it in game year 1. docs/BALANCE.md argues the numbers and records "
             "the tuning." % FOUNDED_YEAR, "", "## Goals", "",
             "| goal | wanted | result | |", "|---|---|---|---|"]
    for name, wanted, got, ok in goals_check(careful, careless):
        lines.append("| %s | %s | %d | %s |" % (name, wanted, got, "met" if ok else "**not met**"))
    lines += ["", "## Game years to each grade", "",
              "Median and 10th/90th percentile over the 20 seeds; a seed that never reached a grade counts as "
              "later than all that did (– where that decides the figure).", "",
              grade_stats_table(careful, careless), ""]
    if before:
        lines += ["### Before the tuning", "",
                  "The same run on the content as it stood before the tuning of docs/BALANCE.md (its whole report: "
                  "[before-tuning](balance/before-tuning/BALANCE-REPORT.md)):", "",
                  grade_stats_table(before["careful"], before["careless"]), ""]
    walls = [r.get("wall", 0) for r in careful + careless]
    lines += ["## Time", "",
              "Wall time per game: median %.1f s, longest %.1f s (careful: median %.1f s; careless: median %.1f s)."
              % (percentile(walls, 0.5), max(walls), percentile([r["wall"] for r in careful], 0.5),
                 percentile([r["wall"] for r in careless], 0.5))]
    if wall is not None:
        lines[-1] += " The full run of %d games took %.0f s with %d games in parallel." % (
            len(walls), wall, jobs)
    lines += ["", "## Money", "",
              "Funds on every 1st of the month, after the month's settlement: "
              "[careful](balance/careful-funds.csv), [careless](balance/careless-funds.csv).", "",
              "![careful](balance/careful-funds.svg)", "", "![careless](balance/careless-funds.svg)", "",
              "## Careful director, per seed", "", seed_table(careful), "",
              "## Careless director, per seed", "", seed_table(careless), ""]
    with open(os.path.join(root, "docs", "BALANCE-REPORT.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
