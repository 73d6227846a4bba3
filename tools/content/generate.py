#!/usr/bin/env python3
"""Writes the packaged text resources of 霁川医录.

    python3 tools/content/generate.py          write the files
    python3 tools/content/generate.py --check  fail if a file differs from what this script writes

The output is fixed: the doctor pool is drawn with a fixed seed, and every
other table comes from tables.py and texts.py.  Lines are separated by CR LF,
files carry no BOM and no trailing line break.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tables as T  # noqa: E402
import texts as X  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SEED = 20240623

TITLE = {1: "ZhuYuanYiShi", 2: "ZhuZhiYiShi", 3: "FuZhuRenYiShi", 4: "ZhuRenYiShi"}
XUE_LI = {1: "ZhongZhuan", 2: "DaZhuan", 3: "BenKe", 4: "ShuoShi", 5: "BoShi", 6: "BoShiHou"}
CLASS = {1: "YiXing", 2: "ErXing", 3: "SanXing", 4: "SiXing"}

# Composition of each department's sixty-four doctors:
# (education, clinical title, teaching title, youngest age, oldest age, count).
POOL_CATEGORIES = [
    (1, 1, 0, 20, 30, 2),   # 中专 住院医师
    (2, 1, 0, 21, 32, 3),   # 大专 住院医师
    (3, 1, 0, 23, 32, 8),   # 本科 住院医师
    (3, 1, 1, 27, 32, 1),   # 本科 住院医师 讲师
    (2, 2, 0, 30, 48, 2),   # 大专 主治医师
    (3, 2, 0, 28, 46, 4),   # 本科 主治医师
    (3, 2, 1, 30, 46, 4),   # 本科 主治医师 讲师
    (1, 2, 0, 48, 58, 1),   # 中专 主治医师, a veteran
    (3, 2, 2, 38, 52, 2),   # 本科 主治医师 副教授
    (2, 2, 2, 45, 56, 1),   # 大专 主治医师 副教授
    (3, 2, 3, 48, 60, 1),   # 本科 主治医师 教授
    (4, 1, 0, 25, 32, 4),   # 硕士 住院医师
    (4, 1, 1, 27, 33, 1),   # 硕士 住院医师 讲师
    (4, 2, 0, 29, 42, 2),   # 硕士 主治医师
    (4, 2, 1, 30, 44, 2),   # 硕士 主治医师 讲师
    (5, 1, 0, 28, 34, 2),   # 博士 住院医师
    (5, 2, 1, 31, 40, 2),   # 博士 主治医师 讲师
    (5, 2, 0, 30, 38, 1),   # 博士 主治医师
    (3, 3, 1, 38, 52, 3),   # 本科 副主任医师 讲师
    (2, 3, 0, 45, 58, 1),   # 大专 副主任医师
    (4, 3, 2, 37, 50, 2),   # 硕士 副主任医师 副教授
    (5, 3, 2, 36, 48, 2),   # 博士 副主任医师 副教授
    (4, 3, 1, 36, 50, 1),   # 硕士 副主任医师 讲师
    (6, 3, 2, 36, 46, 1),   # 博士后 副主任医师 副教授
    (3, 4, 2, 48, 62, 1),   # 本科 主任医师 副教授
    (3, 4, 3, 52, 65, 1),   # 本科 主任医师 教授
    (4, 4, 3, 45, 60, 1),   # 硕士 主任医师 教授
    (5, 4, 3, 43, 58, 2),   # 博士 主任医师 教授
    (5, 4, 2, 42, 55, 1),   # 博士 主任医师 副教授
    (6, 4, 3, 42, 60, 1),   # 博士后 主任医师 教授
    (6, 2, 1, 31, 38, 1),   # 博士后 主治医师 讲师
    (6, 1, 0, 30, 34, 1),   # 博士后 住院医师
    (1, 4, 1, 57, 65, 1),   # 中专 主任医师 讲师, a veteran of the old school
    (4, 4, 2, 45, 58, 1),   # 硕士 主任医师 副教授
]

# Share of women among each department's doctors.
FEMALE_SHARE = {1: 0.45, 2: 0.25, 3: 0.6, 4: 0.5, 5: 0.45, 6: 0.85, 7: 0.5}

# The four hidden-bonus doctors, the last four rows of the pool:
# (id, name, education, clinical title, teaching title, department, age).
HIDDEN_BONUS = [
    (9001, "林霁川", 3, 1, 0, 1, 26),
    (9002, "苏念慈", 4, 2, 1, 3, 33),
    (9003, "陆怀瑾", 5, 3, 2, 2, 44),
    (9004, "沈知微", 6, 4, 3, 5, 52),
]


def banned_word(name, words):
    """The banned-word check of the game: a word matches when each of its
    characters (UTF-16 units) occurs somewhere in the name."""
    units = name.encode("utf-16-le")
    units = [units[i:i + 2] for i in range(0, len(units), 2)]
    for w in words:
        wu = w.encode("utf-16-le")
        if all(wu[i:i + 2] in units for i in range(0, len(wu), 2)):
            return w
    return ""


def make_pool():
    rng = random.Random(SEED)
    used = {row[1] for row in HIDDEN_BONUS}
    words = X.PING_BI_CI + [","]
    rows = []
    for dept in range(1, 8):
        doctors = []
        for (xl, lc, jx, amin, amax, count) in POOL_CATEGORIES:
            for _ in range(count):
                age = rng.randint(amin, amax)
                gen = "young" if age < 35 else ("middle" if age < 50 else "senior")
                sex = "f" if rng.random() < FEMALE_SHARE[dept] else "m"
                while True:
                    given = X.GIVEN[(gen, sex)]
                    if rng.random() < 0.02:
                        surname = rng.choice(X.COMPOUND_SURNAMES)
                        given = [n for n in given if len(n) == 1]
                    else:
                        surname = rng.choice(X.SURNAMES)
                    name = surname + rng.choice(given)
                    if name in used or name in X.FAMOUS or banned_word(name, words):
                        continue
                    used.add(name)
                    break
                doctors.append((name, xl, lc, jx, dept, age))
        rng.shuffle(doctors)
        for i, d in enumerate(doctors):
            rows.append((dept * 1000 + i + 1,) + d)
    rows.extend(HIDDEN_BONUS)
    return rows


def fmt(v):
    return str(v)


def build():
    """Returns {relative path: list of lines}."""
    out = {}
    g = "resources/GameDatas/"
    out[g + "ZhiYuLv.txt"] = [fmt(v) for t in range(1, 5) for v in T.ZHI_YU_LV[t]]
    out[g + "ZhiYuShouYi.txt"] = [fmt(v) for v in T.ZHI_YU_SHOU_YI]
    out[g + "KeYanChengGongLv.txt"] = [fmt(v) for t in range(0, 4) for v in T.KE_YAN_CHENG_GONG_LV[t]]
    out[g + "YiShengDatas.txt"] = [",".join(map(str, r)) for r in make_pool()]
    out[g + "JiBingDengJiDatas.txt"] = [v for gr in range(1, 11) for v in T.JI_BING_DENG_JI[gr]]
    out[g + "YiYuanDengJiDatas.txt"] = [",".join(map(str, T.YI_YUAN_DENG_JI[gr])) for gr in range(1, 11)]
    out[g + "XueLiLinChuangDatas.txt"] = [
        "%s,%s,%d,%d,%d" % ((TITLE[t], XUE_LI[e]) + T.XUE_LI_LIN_CHUANG[t][e])
        for t in range(1, 5) for e in range(1, 7)]
    out[g + "JiaoXueZhiChengShengJi.txt"] = [
        "%d,%d,%d" % (gr, jx, T.JIAO_XUE_SHENG_JI[jx][i])
        for i, gr in enumerate(T.JIAO_XUE_GRADES) for jx in range(0, 3)]
    out[g + "LiBaoJinEDatas.txt"] = ["%d,%d" % r for r in T.LI_BAO_JIN_E]
    out[g + "YiShengYanLun.txt"] = [",".join(r) for r in X.YAN_LUN]
    she_bei = []
    for dept in range(1, 8):
        n = 0
        for cls in range(1, 5):
            for (name, qty, price) in X.SHE_BEI[dept][cls]:
                n += 1
                she_bei.append("%d,%s,%d,%d,%s,%s" % (dept * 100 + n, name, qty, price, X.KE_SHI[dept], CLASS[cls]))
    out[g + "SheBeiDatas.txt"] = she_bei
    zhong_ji = []
    for dept in range(1, 8):
        f = T.ZHONG_JI_KE_SHI_FACTOR[dept]
        for lv in range(1, 11):
            name, desc = X.ZHONG_JI[dept][lv - 1]
            money = [int(round(v * f / 10000.0)) * 10000 for v in
                     (T.ZHONG_JI_YAN_FA[lv - 1], T.ZHONG_JI_JIANG_LI[lv - 1], T.ZHONG_JI_ZHUAN_LI[lv - 1])]
            zhong_ji.append("%s,%s,%d,%d,%d,%d,%d" % (name, desc, lv, money[0], money[1], money[2],
                                                      T.ZHONG_JI_NIAN_XIAN[lv - 1]))
    out[g + "ZhongJiDatas.txt"] = zhong_ji
    out[g + "PromptText.txt"] = list(X.PROMPT_TEXT)
    out["resources/PingBiCiKu.txt"] = list(X.PING_BI_CI)
    return out


def encode(lines):
    for line in lines:
        if "\r" in line or "\n" in line:
            raise ValueError("line break inside a row: %r" % line)
    return "\r\n".join(lines).encode("utf-8")


def main():
    check = "--check" in sys.argv[1:]
    bad = []
    for rel, lines in build().items():
        data = encode(lines)
        path = os.path.join(ROOT, rel)
        if check:
            old = open(path, "rb").read() if os.path.exists(path) else None
            if old != data:
                bad.append(rel)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            print("%-45s %4d rows" % (rel, len(lines)))
    if check:
        if bad:
            print("differs from the generator: " + ", ".join(bad))
            return 1
        print("all resource files match the generator")
    return 0


if __name__ == "__main__":
    sys.exit(main())
