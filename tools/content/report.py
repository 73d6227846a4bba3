#!/usr/bin/env python3
"""Self-checks of the packaged resources and the balance model of 霁川医录.

    python3 tools/content/report.py            all checks and tables
    python3 tools/content/report.py --economy  only the economy tables

Reads the resource files as the game does (split at CR LF, then at ",") and
exits non-zero when a check fails.  The economy part is an expected-value
model of a careful director; docs/BALANCE.md quotes its tables.
"""
import math
import os
import sys
from decimal import Decimal
from itertools import product

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tables as T  # noqa: E402
import texts as X  # noqa: E402
from generate import ROOT, banned_word  # noqa: E402

FAILS = []


def check(ok, what):
    if not ok:
        FAILS.append(what)


def read(rel):
    raw = open(os.path.join(ROOT, rel), "rb").read()
    check(not raw.startswith(b"\xef\xbb\xbf"), rel + ": BOM")
    check(not raw.endswith(b"\n") and not raw.endswith(b"\r"), rel + ": trailing line break")
    text = raw.decode("utf-8")
    check("\n" not in text.replace("\r\n", ""), rel + ": bare LF")
    check("\r" not in text.replace("\r\n", ""), rel + ": bare CR")
    return [line.split(",") for line in text.split("\r\n")]


def g(name):
    return read("resources/GameDatas/%s.txt" % name)


# ---------------------------------------------------------------------------
# Format and content checks


def check_files():
    def cols(rows, n, name):
        for i, r in enumerate(rows):
            check(len(r) == n, "%s row %d has %d cells" % (name, i, len(r)))

    for name, n in (("ZhiYuLv", 40), ("KeYanChengGongLv", 40), ("JiBingDengJiDatas", 100),
                    ("YiYuanDengJiDatas", 10), ("ZhiYuShouYi", 10), ("ZhongJiDatas", 70)):
        check(len(g(name)) == n, "%s must have %d rows" % (name, n))
    for name in ("ZhiYuLv", "KeYanChengGongLv", "JiBingDengJiDatas", "ZhiYuShouYi"):
        cols(g(name), 1, name)
    jb = g("JiBingDengJiDatas")
    for gr in range(10):
        shares = [Decimal(r[0]) for r in jb[gr * 10:gr * 10 + 10]]
        check(sum(shares) == 100, "JiBingDengJiDatas grade %d sums to %s" % (gr + 1, sum(shares)))
        if gr:
            prev = [Decimal(r[0]) for r in jb[gr * 10 - 10:gr * 10]]
            mean = sum(i * s for i, s in enumerate(shares))
            check(mean > sum(i * s for i, s in enumerate(prev)), "grade %d mix not heavier" % (gr + 1))
    cols(g("YiYuanDengJiDatas"), 7, "YiYuanDengJiDatas")
    cols(g("XueLiLinChuangDatas"), 5, "XueLiLinChuangDatas")
    cols(g("JiaoXueZhiChengShengJi"), 3, "JiaoXueZhiChengShengJi")
    jx = {(int(r[0]), int(r[1])) for r in g("JiaoXueZhiChengShengJi")}
    check(jx == {(a, b) for a in range(4, 11) for b in range(3)}, "JiaoXueZhiChengShengJi coverage")
    lb = g("LiBaoJinEDatas")
    cols(lb, 2, "LiBaoJinEDatas")
    th = [int(r[0]) for r in lb]
    check(3 in th and th == sorted(th), "LiBaoJinEDatas thresholds")

    docs = g("YiShengDatas")
    cols(docs, 7, "YiShengDatas")
    ids = [int(r[0]) for r in docs]
    check(len(set(ids)) == len(ids) and len(ids) >= 300, "YiShengDatas ids")
    names = [r[1] for r in docs]
    check(len(set(names)) == len(names), "YiShengDatas duplicate names")
    check(all(2 <= len(n) <= 3 for n in names), "YiShengDatas name length")
    for r in docs:
        xl, lc, jt, ks, age = map(int, r[2:])
        young = {1: (20, 21, 23, 25, 28, 30), 2: (28, 28, 28, 29, 30, 31), 3: (42, 40, 36, 35, 34, 35),
                 4: (50, 45, 40, 40, 40, 40)}[lc][xl - 1]
        ok = 1 <= xl <= 6 and 1 <= lc <= 4 and 0 <= jt <= 3 and 1 <= ks <= 7 and young <= age <= 66
        if lc == 1 and xl == 3:
            ok = ok and 23 <= age <= 32
        if lc == 4:
            ok = ok and 40 <= age <= 65
        check(ok, "implausible doctor " + ",".join(r))
    for field, values in ((2, range(1, 7)), (3, range(1, 5)), (4, range(0, 4)), (5, range(1, 8))):
        check({int(r[field]) for r in docs} >= set(values), "YiShengDatas misses values in column %d" % field)
    # exam data for every title a doctor can reach with his education
    xd = {(r[0], r[1]) for r in g("XueLiLinChuangDatas")}
    title = {1: "ZhuYuanYiShi", 2: "ZhuZhiYiShi", 3: "FuZhuRenYiShi", 4: "ZhuRenYiShi"}
    edu = {1: "ZhongZhuan", 2: "DaZhuan", 3: "BenKe", 4: "ShuoShi", 5: "BoShi", 6: "BoShiHou"}
    for r in docs:
        for t in range(int(r[3]), 5):
            check((title[t], edu[int(r[2])]) in xd, "XueLiLinChuangDatas misses %s %s" % (title[t], edu[int(r[2])]))

    she = g("SheBeiDatas")
    cols(she, 6, "SheBeiDatas")
    check(len({r[0] for r in she}) == len(she), "SheBeiDatas ids")
    for ks in X.KE_SHI.values():
        for cls in ("YiXing", "ErXing", "SanXing", "SiXing"):
            check(sum(1 for r in she if r[4] == ks and r[5] == cls) >= 3, "SheBeiDatas %s %s" % (ks, cls))
    import re
    for r in she:
        check(not re.search(r"[xX×]\d", r[1]), "equipment name looks like a quantity: " + r[1])

    zj = g("ZhongJiDatas")
    cols(zj, 7, "ZhongJiDatas")
    for i, r in enumerate(zj):
        check(int(r[2]) == i % 10 + 1, "ZhongJiDatas row %d level" % i)
    yl = g("YiShengYanLun")
    cols(yl, 3, "YiShengYanLun")
    moods = {"NULL", "KangYaNengLiJiangDi", "ZhiYuLvJiangDi", "BuCanJiaKaoShi", "KaoShiLvJiangDi",
             "KangYaNengLiZengJia", "ZhiYuLvZengJia", "KaoShiLvZengJia", "PeiYangFanBei", "ZhiYuLvZengJia2"}
    for r in yl:
        check(len(r[0]) <= 40 and r[1] in set(X.KE_SHI.values()) | {"NULL"} and r[2] in moods, "remark " + r[0])
    check(len(yl) >= 60 and {r[2] for r in yl} == moods, "YiShengYanLun count or moods")
    pt = g("PromptText")
    check(len(pt) >= 40 and all(len(r) == 1 and r[0] for r in pt), "PromptText")
    pb = read("resources/PingBiCiKu.txt")
    words = [c for r in pb for c in r if c]
    check(len(words) >= 200 and len(set(words)) == len(words) and min(map(len, words)) >= 2, "PingBiCiKu")
    return docs, words


# ---------------------------------------------------------------------------
# Recruitment pool: survivors of the candidate draw


def survival(doc, kind, gr, extreme):
    """(passes the fixed exclusions, chance to survive the random ones)."""
    xl, lc, jt = doc
    if extreme and xl > 3:
        return False, 0.0
    p = 1.0
    if kind == "social":
        if xl > 3 or lc > 2 or (gr <= 3 and jt > 1) or (4 <= gr <= 6 and jt > 2):
            return False, 0.0
        if lc == 2:
            p *= {1: 0.2, 2: 0.5}.get(gr, 1.0)
        if gr >= 4 and jt <= 1:
            p *= 0.2
    elif kind == "elite":
        if xl < 3 or (gr <= 3 and (xl > 4 or jt > 1 or lc > 2)) or (4 <= gr <= 6 and (jt > 2 or lc > 3)):
            return False, 0.0
        table = {4: {3: 0.1}, 5: {3: 0.2}, 6: {3: 0.3}, 7: {3: 0.6, 4: 0.2}, 8: {3: 0.6, 4: 0.2, 5: 0.1},
                 9: {3: 0.7, 4: 0.3, 5: 0.2}, 10: {3: 0.7, 4: 0.3, 5: 0.2}}
        p *= 1 - table.get(gr, {}).get(xl, 0.0)
    else:  # head-hunter
        if lc == 1 or (gr <= 3 and lc > 2) or (4 <= gr <= 6 and lc == 4):
            return False, 0.0
        if lc == 2:
            p *= 0.7 if 4 <= gr <= 6 else (0.4 if gr >= 7 else 1.0)
        if xl == 6:
            p *= 0.1
    return True, p


def pool_report(docs):
    pool = [(int(r[5]), (int(r[2]), int(r[3]), int(r[4]))) for r in docs]
    lines = []
    minima = {}
    for extreme in (False, True):
        for kind in ("social", "elite", "headhunter"):
            det_min = exp_min = sure_min = None
            where = None
            for gr in range(1, 11):
                for ks in range(1, 8):
                    res = [survival(d, kind, gr, extreme) for k, d in pool if k == ks]
                    det = sum(1 for ok, _ in res if ok)
                    exp = sum(p for ok, p in res if ok)
                    sure = sum(1 for ok, p in res if ok and p == 1.0)
                    if det_min is None or det < det_min:
                        det_min, where = det, (gr, ks)
                    exp_min = exp if exp_min is None else min(exp_min, exp)
                    sure_min = sure if sure_min is None else min(sure_min, sure)
            minima[(extreme, kind)] = det_min
            lines.append("| %s | %s | %d (grade %d, %s) | %.1f | %d |" % (
                "极限" if extreme else "普通", {"social": "社会招聘", "elite": "名校招聘", "headhunter": "猎头招聘"}[kind],
                det_min, where[0], X.KE_SHI[where[1]], exp_min, sure_min))
            check(det_min >= 12, "pool too thin for %s %s" % (kind, extreme))
    return lines, minima


def pool_table(docs, extreme):
    """Deterministic survivors per kind and grade, minimum over departments."""
    pool = [(int(r[5]), (int(r[2]), int(r[3]), int(r[4]))) for r in docs]
    rows = []
    for kind in ("social", "elite", "headhunter"):
        cells = []
        for gr in range(1, 11):
            cells.append(min(sum(1 for k, d in pool if k == ks and survival(d, kind, gr, extreme)[0])
                             for ks in range(1, 8)))
        rows.append(cells)
    return rows


# ---------------------------------------------------------------------------
# Economy model (expected values)

DAYS = 30.4


def patients(k, gr, d):
    return 0.95 * ((k + gr) * 10 + d * 20 - 10)


def mix(gr, d):
    row = T.JI_BING_DENG_JI[gr + 1] if gr <= 9 and T.STANDARD_DEPT_LEVEL[gr - 1] < d else T.JI_BING_DENG_JI[gr]
    return [float(v) / 100 for v in row]


def rate(t, lv, k, d):
    v = T.ZHI_YU_LV[t][lv - 1] / 100.0
    cls = T.EQUIP_CLASS_OF_LEVEL[lv - 1]
    b = (0.2 if k >= lv else 0.0) + (T.EQUIP_ADD[cls] * 3 if cls < d else 0.0)
    return min(1.0, round(v * (1 + b), 2))


def dept_day(gr, d, k, staff, strategy, cured=None):
    """Expected income of one department-day with the given staff (title ->
    count), all on duty, no overload (staff capacity covers the patients).
    When cured is a list of ten zeros it receives the expected cured
    patients per disease level."""
    per = [patients(k, gr, d) * m for m in mix(gr, d)]
    n = sum(staff.values())
    cured = [0.0] * 10 if cured is None else cured
    if not strategy:
        inc = 0.0
        for t, c in staff.items():
            for lv in range(1, 11):
                x = per[lv - 1] * c / n * rate(t, lv, k, d)
                cured[lv - 1] += x
                inc += x * T.ZHI_YU_SHOU_YI[lv - 1]
        return inc
    rem, cap, inc = per[:], {t: 20 * c for t, c in staff.items()}, 0.0

    def take(t, lv):
        nonlocal inc
        x = min(rem[lv - 1], cap[t])
        rem[lv - 1] -= x
        cap[t] -= x
        cured[lv - 1] += x * rate(t, lv, k, d)
        inc += x * rate(t, lv, k, d) * T.ZHI_YU_SHOU_YI[lv - 1]

    for t in (4, 3, 2, 1):
        if t in staff:
            f, last = T.PREFERRED_LEVELS[t][0], T.PREFERRED_LEVELS[t][-1]
            for lv in list(range(f, last + 1)) + list(range(f - 1, 0, -1)):
                take(t, lv)
    for lv in range(10, 0, -1):
        for t in (4, 3, 2, 1):
            if t in staff:
                take(t, lv)
    return inc


def best_staff(gr, d, k, strategy, min_title, top_title):
    """Cheapest-to-run staffing that pays best: enough doctors for the peak
    day (capacity 20 each), titles up to what recruitment offers at the
    grade, at least one doctor of min_title."""
    n = math.ceil((k + gr) * 10 + d * 20 - 10) // 20 + (1 if ((k + gr) * 10 + d * 20 - 10) % 20 else 0)
    best = None
    for c4, c3, c2 in product(range(0, 3), range(0, 4), range(0, n + 1)):
        if (c4 and top_title < 4) or (c3 and top_title < 3) or c4 + c3 + c2 > n:
            continue
        staff = {t: c for t, c in ((4, c4), (3, c3), (2, c2), (1, n - c4 - c3 - c2)) if c}
        if max(staff) < min_title:
            continue
        value = dept_day(gr, d, k, staff, strategy) * DAYS - sum(T.SALARY[t] * c for t, c in staff.items())
        if best is None or value > best[0]:
            best = (value, staff)
    return best[1]


def tries(p0):
    """Expected number of research projects until success (each failure adds
    0.2 × the table rate)."""
    e, left, n = 0.0, 1.0, 1
    while left > 1e-12:
        p = min(1.0, p0 * (1 + 0.2 * (n - 1)))
        e += n * left * p
        left *= 1 - p
        n += 1
    return e


# The careful director's plan: the state at the end of each year at grade g,
# which meets the requirements of grade g + 1.  k research level of every
# department, d department levels, s departments with the admission strategy,
# lead the teaching title of each department's best teacher.
PLAN = {
    0: dict(k=0, d=[1] * 7, s=0, lead=0),
    1: dict(k=1, d=[1] * 7, s=0, lead=0),
    2: dict(k=2, d=[2, 2, 1, 1, 1, 1, 1], s=0, lead=1),
    3: dict(k=3, d=[2, 2, 2, 2, 2, 1, 1], s=2, lead=1),
    4: dict(k=3, d=[3, 3, 2, 2, 2, 2, 2], s=4, lead=2),
    5: dict(k=4, d=[3, 3, 3, 3, 3, 2, 2], s=7, lead=2),
    6: dict(k=5, d=[3] * 7, s=7, lead=2),
    7: dict(k=6, d=[4, 4, 4, 3, 3, 3, 3], s=7, lead=3),
    8: dict(k=7, d=[4] * 7, s=7, lead=3),
    9: dict(k=8, d=[5, 5, 5, 4, 4, 4, 4], s=7, lead=3),
}


def top_title(gr):
    return 2 if gr <= 3 else (3 if gr <= 6 else 4)


def state_month(gr, st, min_title):
    inc = wage = maint = docs = 0.0
    bonus = 0.0
    staffs = []
    for i, d in enumerate(st["d"]):
        staff = best_staff(gr, d, st["k"], i < st["s"], min_title, top_title(gr))
        staffs.append(staff)
        inc += dept_day(gr, d, st["k"], staff, i < st["s"]) * DAYS
        wage += sum(T.SALARY[t] * c for t, c in staff.items())
        bonus += sum(t * T.SALARY[t] * c for t, c in staff.items())
        maint += T.maintenance(d, gr)
        docs += sum(staff.values())
    return dict(inc=inc, wage=wage, maint=maint, profit=inc - wage - maint, docs=docs, bonus=bonus, staffs=staffs)


def class_price(dept, cls):
    return sum(p for (_, _, p) in X.SHE_BEI[dept][cls])


def economy():
    rows = []
    funds = float(T.loan(1) * 0 + 1000000)
    for gr in range(1, 10):
        start, end = PLAN[gr - 1], PLAN[gr]
        req = T.YI_YUAN_DENG_JI[gr]  # met at the start of the year
        nxt = T.YI_YUAN_DENG_JI[gr + 1]
        ms = state_month(gr, start, req[4])
        me = state_month(gr, end, nxt[4])
        research = sum(T.RESEARCH_COST[lv] * tries(T.KE_YAN_CHENG_GONG_LV[end["lead"]][lv] / 100.0)
                       for lv in range(start["k"], end["k"])) * 7
        equip = sum(class_price(i + 1, c) for i in range(7) for c in range(start["d"][i], end["d"][i]))
        strat = sum(200000 * (1 + n) for n in range(start["s"], end["s"]))
        ult_lv = nxt[5] if nxt[5] != req[5] else 0
        ult_cost = ult_reward = 0
        if ult_lv:
            for dept in range(1, 8):
                f = T.ZHONG_JI_KE_SHI_FACTOR[dept]
                ult_cost += int(round(T.ZHONG_JI_YAN_FA[ult_lv - 1] * f / 10000.0)) * 10000
                ult_reward += int(round(T.ZHONG_JI_JIANG_LI[ult_lv - 1] * f / 10000.0)) * 10000
        recruit = 60000 + (50000 * 2 ** (gr - 1) if gr >= 4 else 0)
        year_profit = 12 * (ms["profit"] + me["profit"]) / 2
        fixed = T.LOGISTICS[gr - 1] + me["bonus"] + recruit
        gifts = T.TASK_SUBSIDY[gr] + 3 * T.DEVELOPER_FUNDS[gr - 1]
        invest = research + equip + strat + ult_cost
        funds += year_profit - fixed - invest + ult_reward + gifts
        rows.append(dict(gr=gr, start=start, end=end, ms=ms, me=me, research=research, equip=equip, strat=strat,
                         ult_lv=ult_lv, ult_cost=ult_cost, ult_reward=ult_reward, recruit=recruit,
                         year_profit=year_profit, fixed=fixed, gifts=gifts, funds=funds, target=nxt[6]))
    return rows


def ultimate_run(gr, st, lv, min_title):
    """(days to cure the patients an ultimate project of level lv needs, the
    department's expected cure rate at that level, the required rate) for the
    plan's least developed department at that grade."""
    need_rate, need = T.ULTIMATE_CONFIG[lv]
    d, k = min(st["d"]), st["k"]
    staff = best_staff(gr, d, k, st["s"] > 0, min_title, top_title(gr))
    cured = [0.0] * 10
    dept_day(gr, d, k, staff, st["s"] > 0, cured)
    admitted = patients(k, gr, d) * mix(gr, d)[lv - 1]
    return need / cured[lv - 1], cured[lv - 1] / admitted, need_rate


def money(v):
    if abs(v) >= 1e6:
        return "%.2f 百万" % (v / 1e6)
    return "%d" % round(v)


def print_economy():
    print("\n## Per grade: one department at the plan's state (end of the year)\n")
    print("| 等级 | 科研 | 科室级别 | 病人/日 | 医生 | 每医生日收益 | 月工资 | 月维护 | 贷款 | 后勤预算/年 | 科研费(下一级) |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for gr in range(1, 11):
        st = PLAN[min(gr, 9)] if gr < 10 else PLAN[9]
        d = max(st["d"])
        k = st["k"]
        req_title = T.YI_YUAN_DENG_JI[min(gr + 1, 10)][4]
        staff = best_staff(gr, d, k, st["s"] > 0, req_title, top_title(gr))
        n = sum(staff.values())
        inc = dept_day(gr, d, k, staff, st["s"] > 0)
        wage = sum(T.SALARY[t] * c for t, c in staff.items())
        print("| %d | %d | %d | %.0f | %d (%s) | %.0f | %s | %s | %s | %s | %s |" % (
            gr, k, d, patients(k, gr, d), n, "/".join(str(staff.get(t, 0)) for t in (4, 3, 2, 1)),
            inc / n, money(wage), money(T.maintenance(d, gr)), money(T.loan(gr)), money(T.LOGISTICS[gr - 1]),
            money(T.RESEARCH_COST[k]) if k < 10 else "-"))
    rows = economy()
    print("\n## Year by year (careful director, expected values, whole hospital)\n")
    print("| 年 | 等级 | 月利润 年初→年末 | 晋级月利润目标 | 医生(年末) | 科研 | 设备 | 策略 | 重疾 投入/奖励 | 工资外固定支出 | 补助+开发者资金 | 年末资金 |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        print("| %d | %d | %s → %s | %s | %d | %s | %s | %s | %s / %s | %s | %s | %s |" % (
            r["gr"], r["gr"], money(r["ms"]["profit"]), money(r["me"]["profit"]), money(r["target"]),
            r["me"]["docs"], money(r["research"]), money(r["equip"]), money(r["strat"]),
            money(r["ult_cost"]), money(r["ult_reward"]), money(r["fixed"]), money(r["gifts"]), money(r["funds"])))
    # The plan climbs one grade a year; the tables are tuned so that a careful hospital needs longer (the
    # played run of tools/balance/run measures how long), so where the plan falls short is reported, not
    # failed.
    short = [r["gr"] for r in rows if r["me"]["profit"] < r["target"] * 1.15]
    broke = [r["gr"] for r in rows if r["funds"] <= 0]
    print("\nOne grade a year: the profit target of the next grade is out of reach in year%s %s; the money runs "
          "out in year%s %s." % ("s" if len(short) != 1 else "", ", ".join(map(str, short)) or "none",
                                  "s" if len(broke) != 1 else "", ", ".join(map(str, broke)) or "none"))
    print("\n## Ultimate research: days to cure the required patients (one department)\n")
    for gr, lv in ((6, 4), (7, 5), (8, 6), (9, 7)):
        days, got, need = ultimate_run(gr, PLAN[gr], lv, T.YI_YUAN_DENG_JI[gr + 1][4])
        print("- grade %d, level %d: %.0f days, cure rate %.2f (needs %.2f)" % (gr, lv, days, got, need))
        check(got >= need and days < 200, "ultimate research level %d not feasible at grade %d" % (lv, gr))
    return rows


def print_careless():
    print("\n## Careless choices\n")
    inc = dept_day(1, 1, 0, {2: 3}, False) * DAYS * 7
    cost = 7 * 3 * T.SALARY[2] + 7 * T.maintenance(1, 1)
    print("- grade 1, three 主治医师 in every department from the first month: income %s, wages and "
          "maintenance %s a month; 1,000,000 lasts %.1f months" % (money(inc), money(cost), 1e6 / (cost - inc)))
    for gr, k in ((3, 2), (6, 5), (9, 7)):
        costs = ["%s %s" % (n, money(T.RESEARCH_COST[k] * tries(T.KE_YAN_CHENG_GONG_LV[j][k] / 100.0)))
                 for j, n in ((0, "无"), (1, "讲师"), (2, "副教授"), (3, "教授"))]
        print("- expected cost of research level %d -> %d by the lead's teaching title: %s" % (k, k + 1, ", ".join(costs)))
    for gr, d, k, m in ((4, 2, 3, 1), (7, 4, 6, 2)):
        staff = best_staff(gr, d, k, True, 1, top_title(gr))
        n = sum(staff.values())
        short = dict(staff)
        for _ in range(m):
            low = min(short)
            short[low] -= 1
            short = {t: c for t, c in short.items() if c}
        load = patients(k, gr, d) / (n - m)
        pf = max(0.0, 1 - (load - 20) / 20) if load > 20 else 1.0
        full = dept_day(gr, d, k, staff, False)
        print("- grade %d, a department of %d doctors running %d short: load %.1f, pressure factor %.2f, income %.0f%% "
              "of a full staff; daily accident chance %.0f%%, compensation %s" % (
                  gr, n, m, load, pf, 100 * pf * dept_day(gr, d, k, short, False) / full,
                  100 * (0.01 if load <= 22 else (0.05 if load <= 26 else 0.1)), money(int(gr ** 2.6 * 10000))))


def main():
    only_economy = "--economy" in sys.argv[1:]
    if not only_economy:
        docs, words = check_files()
        lines, _ = pool_report(docs)
        print("## Recruitment pool (%d doctors)\n" % len(docs))
        print("| 模式 | 招聘 | 最少确定存活(等级,科室) | 最少期望存活 | 最少必然存活 |")
        print("|---|---|---|---|---|")
        print("\n".join(lines))
        for extreme in (False, True):
            print("\nDeterministic survivors, minimum over departments, grades 1..10 (%s):" % ("extreme" if extreme else "normal"))
            for kind, cells in zip(("social", "elite", "headhunter"), pool_table(docs, extreme)):
                print("  %-10s %s" % (kind, " ".join("%3d" % c for c in cells)))
        all_words = words + [","]
        hospital_fail = [n for base in X.HOSPITAL_NAMES_OK for n in (base, base + "医院") if banned_word(n, all_words)]
        doctor_fail = [r[1] for r in docs if banned_word(r[1], all_words)]
        print("\n## Banned words: %d words; %d hospital names tested (%d rejected), %d doctor names (%d rejected)"
              % (len(words), 2 * len(X.HOSPITAL_NAMES_OK), len(hospital_fail), len(docs), len(doctor_fail)))
        for bad in ("傻逼医院", "管理员", "官方客服", "赌场", "GM医院"):
            check(banned_word(bad, all_words), "banned word check misses " + bad)
        check(not hospital_fail, "ordinary hospital names rejected: %s" % hospital_fail)
        check(not doctor_fail, "doctor names rejected: %s" % doctor_fail)
    print_economy()
    print_careless()
    if FAILS:
        print("\nFAILED:\n  " + "\n  ".join(FAILS))
        return 1
    print("\nall checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
