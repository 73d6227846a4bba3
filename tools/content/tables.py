"""Balance tables of 霁川医录 (numbers only).

Everything the packaged numeric resources contain is defined here once, so that
generate.py (which writes the resource files) and report.py (the balance model
and the self-checks) read the same values.
"""

# Disease levels 1..10 (index 0 is level 1).

# Base cure rate in percent by clinical title (1 住院医师 .. 4 主任医师).
ZHI_YU_LV = {
    1: [90, 85, 78, 60, 50, 40, 28, 20, 12, 6],
    2: [95, 92, 88, 75, 68, 60, 45, 35, 25, 15],
    3: [98, 96, 93, 85, 80, 74, 70, 62, 45, 32],
    4: [99, 98, 96, 92, 88, 84, 80, 74, 66, 55],
}

# Income in yuan for one cured patient of each disease level.
ZHI_YU_SHOU_YI = [12, 22, 40, 80, 125, 215, 375, 630, 1020, 1700]

# Research success rate in percent by teaching title of the research lead
# (0 none, 1 讲师, 2 副教授, 3 教授) and target research level 1..10.
KE_YAN_CHENG_GONG_LV = {
    0: [80, 60, 45, 30, 20, 12, 8, 5, 3, 2],
    1: [95, 85, 70, 55, 42, 30, 20, 12, 8, 5],
    2: [100, 95, 85, 72, 60, 48, 36, 26, 18, 12],
    3: [100, 100, 95, 88, 80, 70, 60, 50, 42, 35],
}

# Share of new patients (percent) by hospital grade 1..10 and disease level.
# Every row sums to exactly 100; the mix grows heavier with the grade.
JI_BING_DENG_JI = {
    1: ["45", "28", "15", "7", "3", "1.5", "0.5", "0", "0", "0"],
    2: ["38", "27", "17", "9", "5", "2.5", "1", "0.5", "0", "0"],
    3: ["32", "25", "18", "11", "7", "4", "2", "1", "0", "0"],
    4: ["26", "22", "18", "13", "9", "6", "3.5", "1.5", "0.7", "0.3"],
    5: ["21", "20", "17", "14", "11", "8", "5", "2.5", "1", "0.5"],
    6: ["17", "18", "16", "14", "12", "9", "7", "4", "2", "1"],
    7: ["14", "15", "15", "14", "12", "10", "8", "6", "4", "2"],
    8: ["11", "13", "13", "13", "12", "11", "10", "8", "5.5", "3.5"],
    9: ["9", "11", "12", "12", "12", "11", "11", "9", "7", "6"],
    10: ["7", "9", "10", "11", "11", "11", "12", "11", "9", "9"],
}

# Requirements for being rated at grade 1..10 (row for grade 1 is never
# checked: a hospital is founded at that grade).  Columns: department level
# (1 县级 .. 5 世界级), how many departments at that level or above, research
# level of every department, highest clinical title in the hospital, clinical
# title of every department's best doctor, ultimate research completed up to
# this disease level (0 none), monthly profit target in yuan (0 none).
YI_YUAN_DENG_JI = {
    1: (1, 7, 0, 1, 1, 0, 0),
    2: (1, 7, 1, 2, 1, 0, 40000),
    3: (2, 2, 2, 2, 1, 0, 150000),
    4: (2, 5, 3, 2, 2, 0, 350000),
    5: (3, 2, 3, 3, 2, 0, 550000),
    6: (3, 5, 4, 3, 2, 0, 1400000),
    7: (3, 7, 5, 3, 3, 4, 2400000),
    8: (4, 3, 6, 4, 3, 5, 4200000),
    9: (4, 7, 7, 4, 3, 6, 7000000),
    10: (5, 3, 8, 4, 4, 7, 10000000),
}

# Title exam data: (clinical title, education) -> (pass chance added per
# training period in percent, years in the title before the exam, base pass
# chance in percent).  Education 1 中专 .. 6 博士后.  A 主任医师 takes no exam;
# his row only serves the training screen and keeps one-key training running
# through all ten periods (0 + 0 × periods never reaches 1).
XUE_LI_LIN_CHUANG = {
    1: {1: (10, 5, 20), 2: (10, 4, 30), 3: (10, 3, 45), 4: (10, 2, 60), 5: (10, 1, 70), 6: (10, 1, 80)},
    2: {1: (8, 6, 15), 2: (8, 5, 20), 3: (8, 4, 30), 4: (8, 3, 40), 5: (8, 2, 50), 6: (8, 2, 60)},
    3: {1: (6, 7, 10), 2: (6, 6, 12), 3: (6, 5, 20), 4: (6, 4, 30), 5: (6, 3, 40), 6: (6, 2, 50)},
    4: {e: (0, 99, 0) for e in range(1, 7)},
}

# Chance in percent that a completed teaching raises the teaching title, by
# hospital grade (4..10) and current teaching title (0 none, 1 讲师, 2 副教授).
JIAO_XUE_SHENG_JI = {
    0: [50, 55, 60, 65, 70, 75, 80],
    1: [30, 35, 40, 45, 50, 55, 60],
    2: [15, 18, 22, 26, 30, 35, 40],
}
JIAO_XUE_GRADES = list(range(4, 11))

# Gift money: (grade threshold, amount in yuan), ascending thresholds.
LI_BAO_JIN_E = [(3, 300000), (6, 1500000), (10, 6000000)]

# Ultimate research by disease level 1..10: research funds, one-time reward
# for free sharing, yearly licence income and licence years.  Each department
# scales the money by its own factor (ZHONG_JI_KE_SHI_FACTOR).
ZHONG_JI_YAN_FA = [150000, 300000, 600000, 1200000, 2500000, 4000000, 6500000, 10000000, 16000000, 25000000]
ZHONG_JI_JIANG_LI = [200000, 400000, 800000, 1600000, 3200000, 5200000, 8500000, 13000000, 21000000, 33000000]
ZHONG_JI_ZHUAN_LI = [50000, 100000, 180000, 360000, 750000, 1200000, 2000000, 3000000, 4800000, 7500000]
ZHONG_JI_NIAN_XIAN = [3, 3, 4, 6, 6, 7, 7, 8, 8, 10]
ZHONG_JI_KE_SHI_FACTOR = {1: 1.0, 2: 1.05, 3: 0.95, 4: 0.9, 5: 1.15, 6: 1.0, 7: 0.9}

# ---------------------------------------------------------------------------
# Built-in values of the program that the balance model needs (not written to
# any resource; they are listed here only so the model can use them).

SALARY = {1: 5000, 2: 10000, 3: 30000, 4: 100000}
RESEARCH_COST = [10000, 80000, 300000, 1000000, 2000000, 3500000, 6000000, 10000000, 15000000, 30000000]
LOGISTICS = [10000, 30000, 50000, 100000, 300000, 500000, 1000000, 3000000, 5000000, 10000000]
STANDARD_DEPT_LEVEL = [1, 1, 1, 2, 2, 2, 3, 3, 4, 4]
EQUIP_CLASS_OF_LEVEL = [1, 1, 1, 2, 2, 2, 3, 3, 4, 4]
EQUIP_ADD = {1: 0.10, 2: 0.15, 3: 0.20, 4: 0.25}
PREFERRED_LEVELS = {1: [1, 2, 3], 2: [4, 5, 6], 3: [7, 8], 4: [9, 10]}
TASK_SUBSIDY = {1: 250000, 2: 900000, 3: 1800000, 4: 1800000, 5: 2700000, 6: 3000000, 7: 5000000, 8: 7000000, 9: 10000000}
DEVELOPER_FUNDS = [100000, 150000, 200000, 400000, 700000, 1000000, 2000000, 3000000, 4000000, 4000000]
ULTIMATE_CONFIG = {4: (0.95, 2000), 5: (0.9, 2000), 6: (0.8, 2000), 7: (0.95, 2500), 8: (0.8, 2500), 9: (0.9, 3000), 10: (0.7, 3000)}


def loan(grade):
    return int(round(1.7999999523162842 ** (grade - 1), 2) * 120000)


def maintenance(dept_level, grade):
    return int(dept_level ** 2.5 * 2000 + (grade // 2) ** 2.5 * 1000)
