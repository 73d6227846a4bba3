#!/usr/bin/env python3
"""Draws the equipment pictures as SVG: one tile "SheBeiFlg/<id>" for every item of the equipment catalogue
(resources/GameDatas/SheBeiDatas.txt), and the mark of an installed kind. A tile is a night-blue card in a
gold rim with the class's colour as its inner ring and one to four stars for 型 Ⅰ to Ⅳ; on it the device,
chosen by what its name says it is (monitor, scanner, microscope …), in the main screen's palette with the
department's colour as accent. Run from the repository root; the outputs under resources/images/ are
committed."""

import os

from draw_screen_art import CREAM, GOLD, JADE, KESHI, NIGHT, lin, rad, star, write

CATALOGUE = os.path.join("resources", "GameDatas", "SheBeiDatas.txt")
SIZE = 240

KESHI_INDEX = {"NeiKe": 1, "WaiKe": 2, "ErKe": 3, "YanKe": 4, "ZhongLiuKe": 5, "FuChanKe": 6, "KouQiangKe": 7}
# The class colours of the full names: Ⅰ grey-blue, Ⅱ green, Ⅲ blue, Ⅳ red.
CLASSES = {"YiXing": (1, "#cbd5e1"), "ErXing": (2, "#93f279"), "SanXing": (3, "#0388c8"), "SiXing": (4, "#db414d")}

C = CREAM[0]
C2 = CREAM[1]
STEEL = ("#e8edf3", "#aab3c2", "#5d6677")
SCREEN = "#0f2a3a"
GLOW = "#93f279"


def rect(x, y, w, h, r, fill, stroke="#2b3446", sw=3):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def circle(cx, cy, r, fill, stroke="#2b3446", sw=3):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def path(d, fill="none", stroke="#2b3446", sw=3):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"/>'


def wheels(x1, x2, y):
    return circle(x1, y, 8, "#2b3446", "#172036", 2) + circle(x2, y, 8, "#2b3446", "#172036", 2)


def screen(x, y, w, h, accent, trace=True):
    b = rect(x, y, w, h, 8, "url(#metal)")
    b += rect(x + 8, y + 8, w - 16, h - 16, 4, SCREEN, "#172036", 2)
    if trace:
        mid = y + h / 2
        step = (w - 28) / 8
        pts = [f"M{x + 14} {mid}"]
        for i, dy in enumerate((0, 0, -18, 16, -6, 0, 0, 0)):
            pts.append(f"L{x + 14 + (i + 1) * step:.1f} {mid + dy:.1f}")
        b += path(" ".join(pts), stroke=GLOW, sw=3)
        b += f'<rect x="{x + 14}" y="{y + h - 24}" width="{w * 0.3:.0f}" height="6" rx="3" fill="{accent}"/>'
    return b


# ---- the devices, each drawn into the middle of the tile (about 40 to 200) ----

def monitor(a):
    return (rect(110, 168, 20, 22, 3, "url(#metal)") + rect(80, 186, 80, 12, 5, "url(#metal)") +
            screen(46, 62, 148, 108, a) + circle(176, 78, 5, a, "none", 0))


def scanner(a, big):
    r = 74 if big else 64
    b = f'<ellipse cx="120" cy="196" rx="90" ry="10" fill="#000" opacity="0.25"/>'
    b += circle(120, 118, r, "url(#metal)", STEEL[2], 4)
    b += circle(120, 118, r * 0.48, SCREEN, STEEL[2], 4)
    b += f'<circle cx="120" cy="118" r="{r * 0.48 + 9:.0f}" fill="none" stroke="{a}" stroke-width="6"/>'
    b += rect(30, 150, 180, 18, 8, C, STEEL[2]) + rect(60, 168, 16, 26, 3, "url(#metal)") + rect(164, 168, 16, 26, 3, "url(#metal)")
    if big:
        b += f'<path d="M80 70 Q120 40 160 70" fill="none" stroke="{C}" stroke-width="5" opacity="0.6"/>'
    return b


def linac(a):
    b = rect(40, 60, 70, 130, 14, "url(#metal)", STEEL[2])
    b += path("M100 70 L170 70 Q196 70 196 96 L196 126 L150 126 L150 100 L100 100 Z", "url(#metal)", STEEL[2])
    b += rect(156, 122, 34, 20, 4, a)
    b += path("M173 146 L173 168", stroke=GLOW, sw=4) + path("M163 160 L173 172 L183 160", stroke=GLOW, sw=4)
    b += rect(112, 176, 96, 14, 6, C, STEEL[2])
    return b


def ultrasound(a):
    b = rect(70, 120, 90, 64, 10, "url(#metal)", STEEL[2]) + wheels(82, 148, 192)
    b += rect(92, 112, 46, 10, 3, STEEL[2], "none", 0)
    b += screen(62, 40, 106, 74, a, False)
    b += f'<path d="M80 96 Q115 50 150 96 Z" fill="{GLOW}" opacity="0.35"/>'
    b += path("M160 140 Q196 140 192 104", stroke="#2b3446", sw=4)
    b += rect(180, 84, 22, 24, 6, a, STEEL[2])
    for i in range(4):
        b += rect(80 + i * 18, 132, 12, 10, 2, C, "none", 0)
    return b


def xray(a):
    b = path("M68 52 Q68 180 172 180", stroke="url(#metal)", sw=18)
    b += path("M68 52 Q68 180 172 180", stroke=STEEL[2], sw=2)
    b += rect(48, 36, 50, 34, 6, a, STEEL[2]) + rect(150, 162, 50, 34, 6, "url(#metal)", STEEL[2])
    b += path("M84 80 L160 156", stroke=GLOW, sw=3) + path("M96 78 L164 144", stroke=GLOW, sw=2)
    b += rect(120, 60, 74, 74, 6, SCREEN, STEEL[2])
    b += (f'<path d="M146 74 q-12 20 0 44 M168 74 q12 20 0 44 M146 90 h22 M146 104 h22" fill="none" '
          f'stroke="{C}" stroke-width="4" stroke-linecap="round"/>')
    return b


def microscope(a):
    b = rect(60, 180, 120, 16, 6, "url(#metal)", STEEL[2])
    b += path("M150 180 L150 110 Q150 80 124 74", stroke=STEEL[2], sw=12)
    b += f'<g transform="rotate(-28 104 96)">' + rect(92, 40, 26, 96, 8, "url(#metal)", STEEL[2]) + rect(88, 30, 34, 18, 5, a) + "</g>"
    b += rect(70, 146, 70, 10, 3, C, STEEL[2]) + circle(158, 140, 10, a, STEEL[2])
    return b


def endoscope(a):
    b = rect(66, 70, 80, 118, 10, "url(#metal)", STEEL[2]) + wheels(78, 134, 196)
    b += screen(60, 34, 92, 60, a, False)
    b += circle(106, 64, 14, "#c73a3a", "none", 0) + circle(106, 64, 7, "#ff9b8a", "none", 0)
    b += path("M146 120 C190 120 196 170 166 178 C140 186 140 150 176 146", stroke=a, sw=6)
    for i in range(3):
        b += rect(78, 110 + i * 22, 56, 12, 4, C2, "none", 0)
    return b


def ventilator(a):
    b = rect(68, 84, 104, 100, 12, "url(#metal)", STEEL[2]) + wheels(80, 160, 194)
    b += screen(78, 94, 84, 48, a)
    b += circle(98, 162, 10, a, STEEL[2]) + circle(142, 162, 10, C, STEEL[2])
    b += path("M172 110 C206 110 200 60 170 56 C140 52 120 46 120 36", stroke=C, sw=7)
    b += path("M172 110 C206 110 200 60 170 56 C140 52 120 46 120 36", stroke=a, sw=2)
    return b


def incubator(a):
    b = rect(50, 140, 140, 46, 8, "url(#metal)", STEEL[2]) + wheels(64, 176, 194)
    b += f'<path d="M56 140 L56 100 Q56 70 90 70 L150 70 Q184 70 184 100 L184 140 Z" fill="#9fd7e6" fill-opacity="0.45" stroke="{STEEL[2]}" stroke-width="4"/>'
    b += f'<path d="M70 96 Q90 80 112 88" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.7" stroke-linecap="round"/>'
    b += circle(86, 122, 9, "#f6dc9c", "none", 0) + f'<ellipse cx="120" cy="126" rx="28" ry="12" fill="{C}"/>'
    b += rect(70, 152, 60, 18, 4, SCREEN, "#172036", 2) + circle(160, 162, 9, a, STEEL[2])
    return b


def bed(a):
    b = rect(34, 112, 172, 24, 10, C, STEEL[2])
    b += path("M44 112 L70 84 L104 84 L104 112", "url(#metal)", STEEL[2])
    b += rect(50, 136, 140, 14, 4, "url(#metal)", STEEL[2])
    b += rect(110, 150, 20, 30, 3, STEEL[2], "none", 0) + rect(76, 178, 88, 12, 5, "url(#metal)", STEEL[2])
    b += rect(150, 96, 46, 16, 6, a)
    return b


def laser(a):
    b = rect(44, 132, 120, 56, 10, "url(#metal)", STEEL[2]) + wheels(58, 150, 196)
    b += screen(56, 142, 60, 34, a, False)
    b += path("M140 132 L140 96 L186 70", stroke=STEEL[2], sw=12)
    b += rect(172, 54, 34, 26, 6, a, STEEL[2])
    b += path("M196 80 L206 130", stroke="#ff6b6b", sw=4) + circle(207, 134, 6, "#ff9b8a", "none", 0)
    return b


def pump(a):
    b = path("M120 30 L120 196", stroke=STEEL[2], sw=6)
    b += rect(72, 74, 96, 90, 12, "url(#metal)", STEEL[2])
    b += rect(84, 86, 72, 34, 4, SCREEN, "#172036", 2)
    b += f'<text x="120" y="112" font-family="monospace" font-size="22" font-weight="bold" text-anchor="middle" fill="{GLOW}">120</text>'
    for i in range(3):
        b += circle(94 + i * 26, 140, 8, (a, C, C)[i], STEEL[2], 2)
    b += f'<path d="M150 36 h22 v30 q-11 10 -22 0 Z" fill="#9fd7e6" stroke="{STEEL[2]}" stroke-width="3"/>'
    b += path("M161 66 L161 80 Q161 90 150 92", stroke=STEEL[2], sw=3)
    return b


def analyzer(a):
    b = rect(40, 76, 160, 112, 12, "url(#metal)", STEEL[2])
    b += rect(54, 90, 64, 44, 4, SCREEN, "#172036", 2)
    b += path("M60 124 L74 108 L88 116 L104 98 L112 104", stroke=GLOW, sw=3)
    b += rect(128, 90, 58, 60, 6, "#9fd7e6", STEEL[2])
    for i in range(4):
        b += rect(134 + i * 12, 104, 8, 36, 3, (a, "#ff9b8a", a, "#f6dc9c")[i], "none", 0)
    b += rect(54, 150, 64, 24, 4, C2, STEEL[2], 2) + circle(172, 168, 8, a, STEEL[2])
    return b


def printer(a):
    b = rect(50, 60, 140, 130, 10, "url(#metal)", STEEL[2])
    b += rect(64, 74, 112, 80, 6, "#9fd7e6", STEEL[2])
    b += rect(100, 78, 40, 12, 3, a, "none", 0) + path("M120 90 L120 116", stroke=STEEL[2], sw=4)
    b += f'<path d="M104 146 L108 122 Q120 114 132 122 L136 146 Z" fill="{C}" stroke="{STEEL[2]}" stroke-width="2"/>'
    b += rect(64, 164, 60, 14, 4, SCREEN, "#172036", 2) + circle(168, 171, 7, a, STEEL[2])
    return b


def navigation(a):
    b = screen(40, 48, 110, 84, a, False)
    b += circle(95, 90, 26, "none", GLOW, 3) + path("M95 60 L95 120 M65 90 L125 90", stroke=GLOW, sw=2)
    b += circle(95, 90, 6, "#ff6b6b", "none", 0)
    b += rect(88, 132, 14, 40, 3, STEEL[2], "none", 0) + rect(60, 170, 70, 14, 6, "url(#metal)", STEEL[2])
    b += path("M160 180 L160 100 L190 70", stroke=STEEL[2], sw=8)
    for dx, dy in ((-14, -10), (10, -16), (16, 8)):
        b += circle(190 + dx, 70 + dy, 6, C, STEEL[2], 2)
    return b


def knife(a):
    b = rect(44, 110, 110, 76, 10, "url(#metal)", STEEL[2])
    b += rect(56, 122, 54, 30, 4, SCREEN, "#172036", 2)
    b += f'<text x="83" y="145" font-family="monospace" font-size="20" font-weight="bold" text-anchor="middle" fill="{GLOW}">40W</text>'
    b += circle(130, 136, 10, a, STEEL[2]) + circle(130, 166, 8, C, STEEL[2]) + rect(56, 164, 54, 10, 3, C2, "none", 0)
    b += path("M154 150 C190 150 176 96 196 70", stroke=a, sw=4)
    b += f'<g transform="rotate(32 196 66)">' + rect(190, 30, 12, 44, 5, C, STEEL[2]) + "</g>"
    return b


def scaler(a):
    b = rect(52, 120, 96, 66, 12, "url(#metal)", STEEL[2])
    b += circle(100, 150, 18, a, STEEL[2]) + circle(100, 150, 6, C, "none", 0)
    b += path("M148 150 C186 150 176 100 184 74", stroke=STEEL[2], sw=4)
    b += f'<g transform="rotate(20 186 60)">' + rect(180, 34, 12, 48, 5, C, STEEL[2]) + path("M186 34 L186 22 Q186 16 192 16", stroke=C, sw=3) + "</g>"
    b += f'<path d="M70 100 q10 -26 30 -20 q20 -6 30 20 q-6 22 -30 20 q-24 2 -30 -20 Z" fill="{C}" stroke="{STEEL[2]}" stroke-width="3"/>'
    return b


def lamp(a):
    b = path("M120 30 L120 70 M120 70 L70 96 M120 70 L170 96", stroke=STEEL[2], sw=8)
    for cx in (70, 170):
        b += f'<ellipse cx="{cx}" cy="104" rx="38" ry="18" fill="url(#metal)" stroke="{STEEL[2]}" stroke-width="3"/>'
        b += f'<ellipse cx="{cx}" cy="108" rx="26" ry="10" fill="#fbe7a8"/>'
    b += f'<path d="M40 118 L20 190 L220 190 L200 118 Z" fill="#fbe7a8" opacity="0.18"/>'
    b += rect(60, 150, 120, 20, 8, C, STEEL[2]) + rect(110, 170, 20, 20, 3, STEEL[2], "none", 0)
    b += rect(100, 186, 40, 8, 3, a, "none", 0)
    return b


def robot(a):
    b = rect(40, 170, 80, 22, 8, "url(#metal)", STEEL[2])
    b += rect(66, 120, 28, 52, 6, "url(#metal)", STEEL[2])
    b += path("M80 124 L112 78 L164 70", stroke=STEEL[2], sw=14) + path("M80 124 L112 78 L164 70", stroke=a, sw=4)
    b += circle(80, 124, 10, C, STEEL[2]) + circle(112, 78, 10, C, STEEL[2]) + circle(164, 70, 9, C, STEEL[2])
    b += path("M164 70 L186 96 M164 70 L196 74", stroke=STEEL[2], sw=5)
    b += path("M186 96 L190 112 M196 74 L208 84", stroke=C, sw=3)
    b += rect(140, 150, 70, 40, 6, SCREEN, STEEL[2]) + path("M150 172 L166 162 L180 176 L200 158", stroke=GLOW, sw=3)
    return b


def holter(a):
    b = rect(70, 96, 100, 70, 14, "url(#metal)", STEEL[2])
    b += rect(82, 108, 76, 30, 4, SCREEN, "#172036", 2)
    b += path("M88 124 L104 124 L110 112 L118 134 L124 124 L152 124", stroke=GLOW, sw=3)
    b += circle(96, 152, 6, a, STEEL[2], 2) + circle(144, 152, 6, C, STEEL[2], 2)
    for i, (x, y) in enumerate(((60, 56), (98, 44), (142, 44), (180, 56))):
        b += path(f"M{100 + i * 14} 96 Q{x + 6} {y + 30} {x} {y}", stroke=(a, C, C, a)[i], sw=3)
        b += circle(x, y, 8, C, STEEL[2], 2)
    b += path("M90 166 Q120 196 150 166", stroke=STEEL[2], sw=5)
    return b


def cuff(a):
    b = rect(40, 100, 96, 84, 12, "url(#metal)", STEEL[2])
    b += rect(52, 112, 72, 40, 4, SCREEN, "#172036", 2)
    b += f'<text x="88" y="140" font-family="monospace" font-size="20" font-weight="bold" text-anchor="middle" fill="{GLOW}">120</text>'
    b += circle(70, 168, 7, a, STEEL[2], 2) + circle(106, 168, 7, C, STEEL[2], 2)
    b += path("M136 140 C170 140 168 90 160 80", stroke=STEEL[2], sw=4)
    b += rect(148, 44, 50, 40, 12, a, STEEL[2]) + path("M156 64 h34", stroke=C, sw=4)
    b += f'<ellipse cx="186" cy="150" rx="16" ry="22" fill="{C}" stroke="{STEEL[2]}" stroke-width="3"/>'
    b += path("M160 80 Q186 100 186 128", stroke=STEEL[2], sw=3)
    return b


def spirometer(a):
    b = rect(92, 86, 92, 100, 12, "url(#metal)", STEEL[2])
    b += rect(104, 98, 68, 40, 4, SCREEN, "#172036", 2)
    b += path("M110 130 Q126 104 140 114 Q156 126 166 106", stroke=GLOW, sw=3)
    b += rect(104, 150, 30, 20, 4, a, "none", 0) + circle(160, 160, 8, C, STEEL[2], 2)
    b += path("M92 150 C60 150 56 110 66 80", stroke="#9fd7e6", sw=10) + path("M92 150 C60 150 56 110 66 80", stroke=STEEL[2], sw=2)
    b += rect(54, 50, 26, 34, 8, C, STEEL[2])
    return b


def optic(a):
    b = rect(50, 176, 140, 16, 6, "url(#metal)", STEEL[2])
    b += rect(70, 120, 70, 56, 10, "url(#metal)", STEEL[2])
    b += rect(140, 86, 44, 34, 8, SCREEN, STEEL[2])
    b += path("M148 104 h28", stroke=GLOW, sw=3)
    b += rect(56, 84, 64, 34, 10, "url(#metal)", STEEL[2])
    b += circle(56, 101, 14, a, STEEL[2]) + circle(56, 101, 6, SCREEN, "none", 0)
    b += path("M170 176 L170 56 M154 56 h32", stroke=STEEL[2], sw=6)
    b += rect(158, 60, 24, 10, 4, C, "none", 0)
    return b


def chair(a):
    b = path("M50 110 L112 140 L186 128", stroke=C, sw=22)
    b += path("M50 110 L40 70", stroke=C, sw=18)
    b += path("M50 110 L112 140 L186 128", stroke=STEEL[2], sw=2)
    b += rect(104, 150, 18, 32, 3, STEEL[2], "none", 0) + rect(74, 180, 80, 12, 5, "url(#metal)", STEEL[2])
    b += path("M170 40 L170 76 M150 40 h40", stroke=STEEL[2], sw=5)
    b += f'<ellipse cx="170" cy="88" rx="22" ry="12" fill="#fbe7a8" stroke="{STEEL[2]}" stroke-width="3"/>'
    b += rect(176, 120, 34, 14, 5, a, STEEL[2], 2)
    return b


def device(a):
    b = rect(52, 70, 136, 116, 14, "url(#metal)", STEEL[2])
    b += rect(66, 84, 108, 50, 6, SCREEN, "#172036", 2)
    b += path("M74 116 L96 100 L114 112 L140 92 L166 104", stroke=GLOW, sw=3)
    b += circle(84, 160, 10, a, STEEL[2]) + circle(120, 160, 10, C, STEEL[2]) + circle(156, 160, 10, C, STEEL[2])
    return b


# The first rule whose words occur in the name draws the item.
RULES = [
    (("机器人",), robot),
    (("洁牙",), scaler),
    (("动态心电",), holter),
    (("血压",), cuff),
    (("肺功能",), spirometer),
    (("验光", "眼压", "视野", "眼底"), optic),
    (("治疗台",), chair),
    (("磁共振",), lambda a: scanner(a, True)),
    (("CT", "断层", "PET"), lambda a: scanner(a, False)),
    (("加速器", "放射治疗", "后装"), linac),
    (("超声", "AB超"), ultrasound),
    (("显微镜",), microscope),
    (("X射线", "牙片", "摄影", "造影", "C形臂"), xray),
    (("镜",), endoscope),
    (("呼吸机", "麻醉", "膜肺"), ventilator),
    (("培养箱", "蓝光", "胚胎", "安全柜", "亚低温"), incubator),
    (("心电", "监护", "监测"), monitor),
    (("床",), bed),
    (("激光",), laser),
    (("泵",), pump),
    (("打印", "切削", "修复", "建模"), printer),
    (("导航",), navigation),
    (("电刀",), knife),
    (("手术系统", "手术室", "热疗"), lamp),
    (("分析", "检测", "扫描", "验光", "眼压", "视野", "照相", "流式", "病理", "仪"), analyzer),
]


def draw_device(name, accent):
    for words, draw in RULES:
        if any(w in name for w in words):
            return draw(accent)
    return device(accent)


def tile(sheBeiId, name, keshi, jibie):
    n, ring = CLASSES[jibie]
    accent = KESHI[KESHI_INDEX[keshi]][0]
    defs = ("<defs>" + lin("rim", [(0, GOLD[0]), (0.55, GOLD[1]), (1, GOLD[2])]) +
            lin("face", [(0, NIGHT[0]), (1, NIGHT[1])]) +
            rad("glow", [(0, accent), (1, NIGHT[1])], 0.5, 0.45, 0.6) +
            lin("metal", [(0, STEEL[0]), (0.6, STEEL[1]), (1, STEEL[2])]) + "</defs>")
    b = defs
    b += f'<rect x="6" y="10" width="{SIZE - 12}" height="{SIZE - 12}" rx="30" fill="#000" opacity="0.4"/>'
    b += f'<rect x="6" y="6" width="{SIZE - 12}" height="{SIZE - 12}" rx="30" fill="url(#rim)"/>'
    b += f'<rect x="14" y="14" width="{SIZE - 28}" height="{SIZE - 28}" rx="24" fill="url(#face)"/>'
    b += f'<rect x="14" y="14" width="{SIZE - 28}" height="{SIZE - 28}" rx="24" fill="url(#glow)" opacity="0.35"/>'
    b += f'<rect x="20" y="20" width="{SIZE - 40}" height="{SIZE - 40}" rx="20" fill="none" stroke="{ring}" stroke-width="4" opacity="0.9"/>'
    b += '<ellipse cx="120" cy="44" rx="84" ry="22" fill="#ffffff" opacity="0.07"/>'
    b += draw_device(name, accent)
    for i in range(n):
        b += star(38 + i * 24, 38, 10, "#fbe7a8", GOLD[2], 1.5)
    write(f"SheBeiFlg/{sheBeiId}", b, SIZE, SIZE)


def installed_mark():
    defs = "<defs>" + lin("rim", [(0, GOLD[0]), (1, GOLD[2])]) + lin("face", [(0, JADE[0]), (1, JADE[2])]) + "</defs>"
    b = defs + '<circle cx="48" cy="51" r="42" fill="#000" opacity="0.35"/>'
    b += '<circle cx="48" cy="48" r="42" fill="url(#rim)"/><circle cx="48" cy="48" r="35" fill="url(#face)"/>'
    b += path("M30 49 L43 62 L67 36", stroke=C, sw=10)
    write("operations/YiPeiBei", b, 96, 96)


def catalogue():
    with open(CATALOGUE, encoding="utf-8") as f:
        rows = [line.split(",") for line in f.read().splitlines() if line]
    return [(int(r[0]), r[1], r[4], r[5]) for r in rows]


if __name__ == "__main__":
    for sheBeiId, name, keshi, jibie in catalogue():
        tile(sheBeiId, name, keshi, jibie)
    installed_mark()
