#!/usr/bin/env python3
"""Draws the screens' pictures as SVG: grade emblems, department emblems and level badges, the main
screen's background and its building for each grade, frames, round buttons, state icons, the speed-up
switch, the pause and the gift, the framed buttons of every screen (with their label contrast checked) and
the slot screen's sound and music icons.
One palette for all: jade faces, gold rims, night-blue frames, cream discs and the red cross. Run from the
repository root; the outputs under resources/images/ are committed."""

import math
import os

OUT = os.path.join("resources", "images")

JADE = ("#3fae9c", "#23806f", "#175a4f")
GOLD = ("#f6dc9c", "#ca8f43", "#8a5a22")
NIGHT = ("#26344f", "#172036")
CREAM = ("#fdf6e6", "#e9dcc0")
RED = "#c73a3a"
RED_DARK = "#7c1f1f"


def write(name, body, w, h):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(body)
        f.write("</svg>\n")


def lin(id_, stops, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def rad(id_, stops, cx=0.5, cy=0.4, r=0.6):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def star(cx, cy, r, fill, stroke="#7a4e1c", sw=1.5):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def cross(cx, cy, s, fill=RED, stroke=RED_DARK):
    a, b = s * 0.18, s * 0.5
    d = (f"M{cx - a} {cy - b} h{2 * a} v{b - a} h{b - a} v{2 * a} h{-(b - a)} v{b - a} h{-2 * a} "
         f"v{-(b - a)} h{-(b - a)} v{-2 * a} h{b - a} z")
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="3" stroke-linejoin="round"/>'


# ---- grade emblems: bronze, silver and gold medallions for 一级, 二级, 三级 with one to three stars for
# 丙等, 乙等, 甲等; 三级特等 is a jade-and-gold medallion with a laurel and a crown of stars.
METALS = {
    1: ("#f2c79a", "#b8743e", "#6e3f1c"),
    2: ("#f4f6fa", "#aab3c2", "#5d6677"),
    3: ("#fbe7a8", "#d9a441", "#8a5a22"),
}


def laurel(cx, cy, r, color):
    out = []
    for side in (-1, 1):
        for i in range(7):
            a = math.radians(200 + i * 20) if side < 0 else math.radians(340 - i * 20)
            x, y = cx + r * math.cos(a), cy - r * math.sin(a)
            rot = math.degrees(a) + (90 if side < 0 else -90)
            out.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="9" ry="20" fill="{color}" '
                       f'transform="rotate({-rot:.1f} {x:.1f} {y:.1f})" opacity="0.95"/>')
    return "".join(out)


def grade_emblem(n):
    if n == 10:
        rim = ("#fbe7a8", "#d9a441", "#8a5a22")
        face = ("#7fd6c4", "#23806f")
    else:
        rim = METALS[(n - 1) // 3 + 1]
        face = CREAM
    stars = 3 if n == 10 else (n - 1) % 3 + 1
    tier = 3 if n == 10 else (n - 1) // 3 + 1
    defs = "<defs>" + lin("rim", [(0, rim[0]), (0.55, rim[1]), (1, rim[2])]) + rad("face", [(0, face[0]), (1, face[1])]) + "</defs>"
    b = defs
    b += '<circle cx="100" cy="104" r="92" fill="#000" opacity="0.35"/>'
    if n == 10:
        b += laurel(100, 100, 86, "#93f279")
    # scalloped rim
    pts = []
    for i in range(48):
        a = i * math.pi / 24
        r = 90 if i % 2 == 0 else 84
        pts.append(f"{100 + r * math.cos(a):.1f},{100 + r * math.sin(a):.1f}")
    b += f'<polygon points="{" ".join(pts)}" fill="url(#rim)" stroke="{rim[2]}" stroke-width="2"/>'
    b += f'<circle cx="100" cy="100" r="70" fill="url(#face)" stroke="{rim[2]}" stroke-width="3"/>'
    b += f'<circle cx="100" cy="100" r="62" fill="none" stroke="{JADE[1] if n != 10 else "#fdf6e6"}" stroke-width="3" opacity="0.8"/>'
    b += cross(100, 92, 62, RED if n != 10 else "#fdf6e6", RED_DARK if n != 10 else "#175a4f")
    # tier bars under the cross: one to three
    for i in range(tier):
        w = 40 - i * 0
        y = 132 + i * 0
        x = 100 - (tier * 16 + (tier - 1) * 6) / 2 + i * 22
        b += f'<rect x="{x:.1f}" y="{y}" width="16" height="8" rx="3" fill="{rim[2]}"/>'
    # stars on a ribbon across the top
    b += f'<path d="M40 26 Q100 6 160 26 L154 46 Q100 28 46 46 Z" fill="{RED}" stroke="{RED_DARK}" stroke-width="2"/>'
    for i in range(stars):
        x = 100 + (i - (stars - 1) / 2) * 30
        b += star(x, 30 + abs(i - (stars - 1) / 2) * 4, 11, "#fbe7a8")
    if n == 10:
        b += star(100, 170, 16, "#fbe7a8")
    write(f"YiYuanDengJi/{n}", b, 200, 200)


# ---- department emblems: a coloured disc in a gold ring with the department's sign.
KESHI = {
    1: ("#3f7fbf", "stethoscope"),   # 内科
    2: ("#2f8f6f", "scalpel"),       # 外科
    3: ("#e08a3c", "bear"),          # 儿科
    4: ("#5b6fd6", "eye"),           # 眼科
    5: ("#b4558f", "ribbon"),        # 肿瘤科
    6: ("#d9607a", "mother"),        # 妇产科
    7: ("#3aa3b8", "tooth"),         # 口腔科
}


def sign(kind):
    c = CREAM[0]
    if kind == "stethoscope":
        return (f'<path d="M66 50 v38 a34 34 0 0 0 68 0 v-38" fill="none" stroke="{c}" stroke-width="10" stroke-linecap="round"/>'
                f'<path d="M100 122 v18 a22 22 0 0 0 44 0 v-10" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>'
                f'<circle cx="144" cy="120" r="13" fill="{c}"/><circle cx="144" cy="120" r="5" fill="#3f7fbf"/>'
                f'<circle cx="66" cy="48" r="7" fill="{c}"/><circle cx="134" cy="48" r="7" fill="{c}"/>')
    if kind == "scalpel":
        return (f'<path d="M58 150 L118 80 Q140 52 150 50 Q150 74 124 96 L70 160 Z" fill="{c}"/>'
                f'<path d="M58 150 L70 160 L54 172 L46 162 Z" fill="#f6dc9c"/>'
                f'<path d="M118 80 L124 96" stroke="#2f8f6f" stroke-width="3"/>')
    if kind == "bear":
        return (f'<circle cx="70" cy="66" r="18" fill="{c}"/><circle cx="130" cy="66" r="18" fill="{c}"/>'
                f'<circle cx="100" cy="104" r="46" fill="{c}"/>'
                f'<circle cx="84" cy="96" r="6" fill="#5a3a1a"/><circle cx="116" cy="96" r="6" fill="#5a3a1a"/>'
                f'<ellipse cx="100" cy="120" rx="16" ry="12" fill="#f6dc9c"/><circle cx="100" cy="115" r="5" fill="#5a3a1a"/>')
    if kind == "eye":
        return (f'<path d="M40 100 Q100 40 160 100 Q100 160 40 100 Z" fill="{c}"/>'
                f'<circle cx="100" cy="100" r="26" fill="#5b6fd6"/><circle cx="100" cy="100" r="12" fill="#1a2040"/>'
                f'<circle cx="108" cy="92" r="5" fill="#ffffff"/>')
    if kind == "ribbon":
        return (f'<path d="M100 54 C74 54 74 92 88 110 L62 154 L80 160 L100 124 L120 160 L138 154 L112 110 C126 92 126 54 100 54 Z M100 70 C112 70 112 88 100 100 C88 88 88 70 100 70 Z" '
                f'fill="{c}" fill-rule="evenodd"/>')
    if kind == "mother":
        return (f'<circle cx="92" cy="62" r="16" fill="{c}"/>'
                f'<path d="M66 150 Q62 96 92 84 Q124 90 128 120 Q134 150 120 152 Z" fill="{c}"/>'
                f'<circle cx="118" cy="110" r="14" fill="#f6dc9c"/>')
    if kind == "tooth":
        return (f'<path d="M70 60 Q100 48 130 60 Q150 70 142 102 Q136 126 130 150 Q124 162 116 150 L106 116 Q100 108 94 116 L84 150 Q76 162 70 150 Q64 126 58 102 Q50 70 70 60 Z" fill="{c}"/>'
                f'<path d="M80 72 Q94 66 104 72" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    return ""


def keshi_emblem(n):
    color, kind = KESHI[n]
    defs = "<defs>" + lin("rim", [(0, GOLD[0]), (0.55, GOLD[1]), (1, GOLD[2])]) + rad("disc", [(0, color), (1, color)], 0.5, 0.35, 0.7) + "</defs>"
    b = defs
    b += '<circle cx="100" cy="104" r="94" fill="#000" opacity="0.35"/>'
    b += '<circle cx="100" cy="100" r="94" fill="url(#rim)"/>'
    b += '<circle cx="100" cy="100" r="82" fill="url(#disc)" stroke="#8a5a22" stroke-width="2"/>'
    b += '<circle cx="100" cy="100" r="74" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>'
    b += '<ellipse cx="100" cy="58" rx="60" ry="26" fill="#ffffff" opacity="0.12"/>'
    b += sign(kind)
    write(f"KeShiFlg/{n}", b, 200, 200)


# ---- department level badges: 县级 to 世界级 as shields of rising metal with one to five stars.
LEVELS = {
    1: ("#e9b98a", "#a8683a", "#603414"),
    2: ("#eef1f6", "#a3acbb", "#545d6e"),
    3: ("#fbe7a8", "#d9a441", "#8a5a22"),
    4: ("#ff9b8a", "#c73a3a", "#6e1414"),
    5: ("#a8f0dc", "#23806f", "#0f3d35"),
}


def level_badge(n):
    hi, mid, lo = LEVELS[n]
    defs = "<defs>" + lin("face", [(0, hi), (0.6, mid), (1, lo)]) + lin("rim", [(0, GOLD[0]), (1, GOLD[2])]) + "</defs>"
    b = defs
    shield = "M100 10 L178 38 Q178 128 100 190 Q22 128 22 38 Z"
    b += f'<path d="{shield}" transform="translate(0 4)" fill="#000" opacity="0.35"/>'
    b += f'<path d="{shield}" fill="url(#rim)"/>'
    b += f'<path d="M100 24 L166 48 Q166 124 100 174 Q34 124 34 48 Z" fill="url(#face)" stroke="{lo}" stroke-width="2"/>'
    b += '<path d="M100 24 L166 48 Q166 70 160 84 Q100 60 40 84 Q34 70 34 48 Z" fill="#ffffff" opacity="0.18"/>'
    if n == 5:
        b += ('<circle cx="100" cy="96" r="30" fill="none" stroke="#fdf6e6" stroke-width="5"/>'
              '<ellipse cx="100" cy="96" rx="13" ry="30" fill="none" stroke="#fdf6e6" stroke-width="4"/>'
              '<path d="M70 96 h60 M76 80 h48 M76 112 h48" stroke="#fdf6e6" stroke-width="4"/>')
    else:
        b += cross(100, 92, 54, "#fdf6e6", lo)
    positions = {1: [(100, 148)], 2: [(84, 146), (116, 146)], 3: [(72, 140), (100, 150), (128, 140)],
                 4: [(64, 134), (88, 148), (112, 148), (136, 134)],
                 5: [(58, 128), (79, 144), (100, 152), (121, 144), (142, 128)]}[n]
    for x, y in positions:
        b += star(x, y, 11, "#fbe7a8", lo)
    write(f"KeShiDengJiImage/{n}", b, 200, 200)


# ---- the main screen's background: a hospital in a courtyard under an evening sky.
def background():
    defs = ("<defs>" + lin("sky", [(0, "#1b3550"), (0.45, "#2b5a6a"), (1, "#3d7a74")]) +
            lin("wall", [(0, "#f3ead6"), (1, "#d9c9a6")]) + lin("roof", [(0, "#2f8f7c"), (1, "#175a4f")]) +
            lin("ground", [(0, "#4f8a5c"), (1, "#2e5a3e")]) + lin("glass", [(0, "#9fd7e6"), (1, "#4f94b0")]) +
            lin("path", [(0, "#d9c9a6"), (1, "#b8a27a")]) +
            rad("glow", [(0, "#f6dc9c"), (1, "#f6dc9c")], 0.7, 0.2, 0.4) + "</defs>")
    b = defs
    b += '<rect width="1080" height="1920" fill="url(#sky)"/>'
    b += '<circle cx="820" cy="520" r="260" fill="#f6dc9c" opacity="0.12"/>'
    b += '<circle cx="820" cy="520" r="90" fill="#f8e7bd" opacity="0.55"/>'
    b += '<g fill="#ffffff" opacity="0.10"><path d="M80 560 q70 -50 140 0 q50 -36 104 0 z"/><path d="M600 440 q80 -50 160 0 q40 -26 90 0 z"/></g>'
    b += '<path d="M0 930 L150 800 L300 900 L470 760 L640 890 L820 780 L1080 930 L1080 1300 L0 1300 Z" fill="#24485a" opacity="0.9"/>'
    b += '<path d="M0 1010 L220 920 L420 990 L640 900 L860 1000 L1080 950 L1080 1400 L0 1400 Z" fill="#1f4150"/>'
    # ground and path
    b += '<path d="M0 1200 Q540 1130 1080 1200 L1080 1920 L0 1920 Z" fill="url(#ground)"/>'
    b += '<path d="M470 1250 L610 1250 L800 1920 L280 1920 Z" fill="url(#path)" opacity="0.9"/>'
    b += '<path d="M540 1260 L540 1920" stroke="#fdf6e6" stroke-width="6" stroke-dasharray="40 40" opacity="0.5"/>'
    # trees
    for x, y, s in ((90, 1240, 1.0), (990, 1250, 1.1), (200, 1330, 0.8), (880, 1340, 0.85)):
        b += f'<rect x="{x - 8 * s:.0f}" y="{y - 20 * s:.0f}" width="{16 * s:.0f}" height="{70 * s:.0f}" fill="#5a3a1a"/>'
        b += f'<circle cx="{x}" cy="{y - 70 * s:.0f}" r="{62 * s:.0f}" fill="#2f7a4a"/>'
        b += f'<circle cx="{x - 30 * s:.0f}" cy="{y - 40 * s:.0f}" r="{40 * s:.0f}" fill="#3a8f58"/>'
        b += f'<circle cx="{x + 28 * s:.0f}" cy="{y - 46 * s:.0f}" r="{42 * s:.0f}" fill="#2a6a42"/>'
    # flower beds
    for x in (330, 750):
        b += f'<ellipse cx="{x}" cy="1300" rx="90" ry="26" fill="#2e5a3e"/>'
        for i in range(7):
            b += f'<circle cx="{x - 66 + i * 22}" cy="{1292 + (i % 2) * 8}" r="7" fill="{("#f6dc9c", "#ff9b8a", "#fdf6e6")[i % 3]}"/>'
    # a soft veil at top and bottom keeps the bars readable
    b += ('<defs><linearGradient id="veilTop" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#0b1220" stop-opacity="0.55"/><stop offset="1" stop-color="#0b1220" stop-opacity="0"/>'
          '</linearGradient><linearGradient id="veilBottom" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#0b1220" stop-opacity="0"/><stop offset="1" stop-color="#0b1220" stop-opacity="0.6"/>'
          '</linearGradient></defs>')
    b += '<rect width="1080" height="420" fill="url(#veilTop)"/>'
    b += '<rect y="1500" width="1080" height="420" fill="url(#veilBottom)"/>'
    write("MainPanel/BeiJing", b, 1080, 1920)


# ---- the hospital building on the main screen, over the courtyard of the background. It grows with the
# grade: a small clinic for 一级, the hospital with its tower and two wings for 二级, and for 三级 a
# taller block with a helipad. Each stands between the side columns of buttons (x 190 to 890), on the
# same 1080 x 1920 canvas as the background, so the two line up however the screen crops them.
def building(level):
    defs = ("<defs>" + lin("wall", [(0, "#f3ead6"), (1, "#d9c9a6")]) + lin("roof", [(0, "#2f8f7c"), (1, "#175a4f")]) +
            lin("glass", [(0, "#9fd7e6"), (1, "#4f94b0")]) + "</defs>")
    b = defs

    def block(x, y, w, h):
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#wall)" stroke="#8a7a5a" stroke-width="3"/>'

    def roof(x0, x1, y, rise, sw=4):
        return (f'<path d="M{x0} {y} L{(x0 + x1) / 2} {y - rise} L{x1} {y} Z" fill="url(#roof)" stroke="#0f3d35" '
                f'stroke-width="{sw}"/>')

    def window(x, y, w=60, h=60):
        return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="5" fill="url(#glass)" stroke="#6a5a3a" '
                f'stroke-width="2"/>')

    def door(cx, w, h):
        return (f'<rect x="{cx - w / 2}" y="{1260 - h}" width="{w}" height="{h}" rx="8" fill="#2b5a6a" stroke="#ca8f43" '
                f'stroke-width="4"/><path d="M{cx} {1260 - h} v{h}" stroke="#ca8f43" stroke-width="3"/>'
                f'<rect x="{cx - w / 2 - 30}" y="{1260 - h - 34}" width="{w + 60}" height="26" rx="6" fill="#23806f" '
                f'stroke="#ca8f43" stroke-width="2"/>')

    def front(rows, top, dy, h):
        # five windows a floor; the door takes the middle three of the lowest floor
        out = ""
        for r in range(rows):
            for c in range(5):
                if r == rows - 1 and c in (1, 2, 3):
                    continue
                out += window(334 + c * 88, top + r * dy, 60, h)
        return out

    def sign(cx, cy, r):
        return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#fdf6e6" stroke="#ca8f43" stroke-width="6"/>' +
                cross(cx, cy, r * 1.35))

    if level == 1:
        # a clinic of two floors with a porch
        b += block(380, 1030, 320, 230) + roof(356, 724, 1040, 96)
        b += sign(540, 985, 34)
        for x in (404, 632):
            b += window(x, 1070, 44, 56)
        b += window(480, 1070, 120, 52)
        b += door(540, 110, 110)
    elif level == 2:
        # the hospital: main block, tower with the sign and two wings
        b += block(300, 860, 480, 400) + roof(272, 808, 870, 120)
        b += block(470, 640, 140, 180) + roof(450, 630, 650, 50)
        b += sign(540, 720, 52)
        for x in (204, 780):
            b += block(x, 960, 96, 300) + roof(x - 10, x + 106, 968, 44, 3)
            for r in range(3):
                b += window(x + 22, 1000 + r * 80, 52, 48)
        b += front(3, 900, 100, 60)
        b += door(540, 140, 140)
    else:
        # a large hospital: a tall block of five floors, wings of four, the tower with a helipad above
        b += block(300, 700, 480, 560) + '<rect x="292" y="690" width="496" height="18" fill="#175a4f" stroke="#0f3d35" stroke-width="3"/>'
        b += block(460, 500, 160, 190)
        b += '<rect x="444" y="488" width="192" height="16" fill="#175a4f" stroke="#0f3d35" stroke-width="3"/>'
        b += '<ellipse cx="540" cy="470" rx="84" ry="16" fill="#3a4a5a" stroke="#fdf6e6" stroke-width="3"/>'
        b += '<path d="M528 462 v16 M552 462 v16 M528 470 h24" stroke="#fdf6e6" stroke-width="4" stroke-linecap="round"/>'
        b += sign(540, 590, 56)
        for x in (196, 784):
            b += block(x, 860, 100, 400) + f'<rect x="{x - 6}" y="852" width="112" height="14" fill="#175a4f" stroke="#0f3d35" stroke-width="3"/>'
            for r in range(4):
                b += window(x + 24, 890 + r * 90, 52, 52)
        b += front(5, 730, 96, 56)
        b += door(540, 160, 150)
        # flags on the roof
        for x in (320, 760):
            b += f'<path d="M{x} 690 v-70" stroke="#8a7a5a" stroke-width="4"/><path d="M{x} 620 l38 12 l-38 12 z" fill="{RED}"/>'
    write(f"MainPanel/JianZhu/{level}", b, 1080, 1920)


# The disc of the time switches (speed-up and pause): a shadow, a gold rim and a face of two colours.
def switch_disc(top, bottom):
    defs = "<defs>" + lin("rim", [(0, GOLD[0]), (1, GOLD[2])]) + lin("face", [(0, top), (1, bottom)]) + "</defs>"
    return defs + ('<circle cx="80" cy="84" r="74" fill="#000" opacity="0.45"/><circle cx="80" cy="80" r="74" '
                   'fill="url(#rim)"/><circle cx="80" cy="80" r="66" fill="url(#face)"/>')


# ---- the pause beside the speed-up switch: two bars while time runs, a lit triangle while paused.
def pause_looks():
    def disc(paused):
        b = switch_disc(*(("#caa24a", "#8a5a22") if paused else ("#2b3f5e", "#172036")))
        if paused:
            b += '<path d="M62 46 L112 80 L62 114 Z" fill="#fdf6e6" stroke="#5a3a12" stroke-width="4" stroke-linejoin="round"/>'
        else:
            b += '<rect x="52" y="46" width="20" height="68" rx="6" fill="#fdf6e6"/><rect x="88" y="46" width="20" height="68" rx="6" fill="#fdf6e6"/>'
        b += '<ellipse cx="80" cy="40" rx="46" ry="18" fill="#ffffff" opacity="0.12"/>'
        return b
    write("MainPanel/ZanTing/0", disc(False), 160, 160)
    write("MainPanel/ZanTing/1", disc(True), 160, 160)


def frame(name, w, h, r, fill, rim_opacity=1.0):
    defs = "<defs>" + lin("fill", [(0, fill[0]), (1, fill[1])]) + lin("rim", [(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]) + "</defs>"
    b = defs
    b += f'<rect x="3" y="6" width="{w - 6}" height="{h - 6}" rx="{r}" fill="#000" opacity="0.4"/>'
    b += f'<rect x="3" y="3" width="{w - 6}" height="{h - 7}" rx="{r}" fill="url(#fill)"/>'
    b += f'<rect x="5" y="5" width="{w - 10}" height="{h - 11}" rx="{r - 2}" fill="none" stroke="url(#rim)" stroke-width="4" opacity="{rim_opacity}"/>'
    write(name, b, w, h)


def round_button(name, face):
    defs = ("<defs>" + lin("face", [(0, face[0]), (0.5, face[1]), (1, face[2])]) +
            lin("rim", [(0, GOLD[0]), (1, GOLD[2])]) + lin("gloss", [(0, "#ffffff"), (1, "#ffffff")]) + "</defs>")
    b = defs
    b += '<circle cx="80" cy="84" r="74" fill="#000" opacity="0.45"/>'
    b += '<circle cx="80" cy="80" r="74" fill="url(#rim)"/>'
    b += '<circle cx="80" cy="80" r="66" fill="url(#face)"/>'
    b += '<ellipse cx="80" cy="48" rx="48" ry="24" fill="#ffffff" opacity="0.22"/>'
    write(name, b, 160, 160)


def icon(name, body):
    write(name, body, 120, 120)


def icons():
    c = CREAM[0]
    g = GOLD[0]
    icon("MainPanel/Icon/KeShi", f'<rect x="22" y="34" width="76" height="64" rx="6" fill="{c}"/><path d="M14 40 L60 12 L106 40 Z" fill="{g}"/>' + cross(60, 66, 40))
    icon("MainPanel/Icon/ZhaoPin", f'<circle cx="50" cy="40" r="18" fill="{c}"/><path d="M18 98 Q20 64 50 62 Q80 64 82 98 Z" fill="{c}"/>'
         f'<circle cx="88" cy="76" r="20" fill="{g}" stroke="#8a5a22" stroke-width="3"/><path d="M88 64 v24 M76 76 h24" stroke="#8a5a22" stroke-width="6" stroke-linecap="round"/>')
    icon("MainPanel/Icon/RenYuan", f'<circle cx="40" cy="44" r="15" fill="{g}"/><path d="M14 96 Q16 66 40 64 Q64 66 66 96 Z" fill="{g}"/>'
         f'<circle cx="76" cy="38" r="18" fill="{c}"/><path d="M44 100 Q46 62 76 60 Q106 62 108 100 Z" fill="{c}"/>')
    icon("MainPanel/Icon/GongNeng", "".join(f'<rect x="{18 + (i % 2) * 46}" y="{18 + (i // 2) * 46}" width="38" height="38" rx="9" fill="{(c, g, g, c)[i]}"/>' for i in range(4)))
    icon("MainPanel/Icon/RenWu", f'<rect x="24" y="18" width="72" height="88" rx="8" fill="{c}"/><rect x="42" y="10" width="36" height="18" rx="6" fill="{g}"/>'
         f'<path d="M36 52 l8 8 l14 -16 M36 80 l8 8 l14 -16" fill="none" stroke="#23806f" stroke-width="6" stroke-linecap="round"/><path d="M66 56 h20 M66 84 h20" stroke="#8a96a6" stroke-width="6" stroke-linecap="round"/>')
    icon("MainPanel/Icon/MuBiao", f'<circle cx="60" cy="60" r="44" fill="{c}"/><circle cx="60" cy="60" r="30" fill="{RED}"/><circle cx="60" cy="60" r="16" fill="{c}"/><circle cx="60" cy="60" r="6" fill="{RED}"/>'
         f'<path d="M60 60 L100 20" stroke="#8a5a22" stroke-width="6" stroke-linecap="round"/><path d="M92 14 L106 14 L106 28" fill="none" stroke="#8a5a22" stroke-width="6" stroke-linecap="round"/>')
    icon("MainPanel/Icon/PaiHang", f'<path d="M34 20 h52 v28 a26 26 0 0 1 -52 0 Z" fill="{g}" stroke="#8a5a22" stroke-width="3"/>'
         f'<path d="M34 28 h-14 q0 24 18 26 M86 28 h14 q0 24 -18 26" fill="none" stroke="{g}" stroke-width="6"/><rect x="52" y="72" width="16" height="16" fill="{g}"/><rect x="36" y="88" width="48" height="14" rx="4" fill="{c}"/>'
         + star(60, 42, 10, c, "#8a5a22", 1))
    # a closed padlock: the next feature is still locked
    icon("MainPanel/Icon/DaiKaiFang", f'<path d="M40 58 v-20 a20 20 0 0 1 40 0 v20" fill="none" stroke="{c}" stroke-width="9" stroke-linecap="round"/>'
         f'<rect x="26" y="52" width="68" height="54" rx="10" fill="{g}" stroke="#8a5a22" stroke-width="3"/><circle cx="60" cy="76" r="8" fill="#8a5a22"/><rect x="56" y="78" width="8" height="16" rx="3" fill="#8a5a22"/>')
    icon("MainPanel/Icon/DiaoCha", f'<rect x="24" y="16" width="72" height="90" rx="8" fill="{c}"/><path d="M38 42 h44 M38 60 h44 M38 78 h28" stroke="#8a96a6" stroke-width="6" stroke-linecap="round"/>'
         + star(88, 88, 16, g, "#8a5a22", 2))
    # state indicators
    icon("MainPanel/ZhuangTai/JiXian", f'<circle cx="60" cy="60" r="50" fill="#5a1a1a" stroke="{g}" stroke-width="5"/>'
         f'<path d="M60 20 Q84 48 74 64 Q88 58 86 44 Q100 70 84 92 Q72 104 60 104 Q40 104 32 88 Q24 70 40 54 Q40 68 50 72 Q40 44 60 20 Z" fill="#ff7a3c"/>'
         f'<path d="M60 58 Q72 74 66 90 Q60 98 54 90 Q48 78 60 58 Z" fill="#f6dc9c"/>')
    icon("MainPanel/ZhuangTai/TingYe", f'<circle cx="60" cy="60" r="50" fill="#2b3446" stroke="{g}" stroke-width="5"/>'
         f'<path d="M40 30 L60 18 L80 30" fill="none" stroke="{c}" stroke-width="4"/><rect x="26" y="34" width="68" height="46" rx="6" fill="{c}"/>'
         f'<path d="M36 46 L84 70 M84 46 L36 70" stroke="{RED}" stroke-width="8" stroke-linecap="round"/><path d="M40 92 h40" stroke="{g}" stroke-width="6" stroke-linecap="round"/>')
    icon("MainPanel/ZhuangTai/ShengWang", f'<circle cx="60" cy="60" r="50" fill="#2b3446" stroke="{g}" stroke-width="5"/>'
         + star(52, 52, 28, g, "#8a5a22", 2) +
         f'<path d="M84 52 v32 M72 72 l12 14 l12 -14" fill="none" stroke="#ff6b6b" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    icon("MainPanel/ZhuangTai/PoChan", f'<circle cx="60" cy="60" r="50" fill="#3a1414" stroke="#ff6b6b" stroke-width="5"/>'
         f'<circle cx="60" cy="60" r="30" fill="{g}" stroke="#8a5a22" stroke-width="3"/><path d="M56 26 L66 52 L52 66 L64 94" fill="none" stroke="#3a1414" stroke-width="7" stroke-linejoin="round"/>')
    # coin beside the funds
    write("MainPanel/JinBi", f'<circle cx="40" cy="42" r="34" fill="#8a5a22"/><circle cx="40" cy="38" r="34" fill="{g}" stroke="#8a5a22" stroke-width="3"/>'
          f'<circle cx="40" cy="38" r="24" fill="none" stroke="#ca8f43" stroke-width="3"/><path d="M28 24 L40 38 L52 24 M40 38 v22 M30 42 h20 M30 52 h20" fill="none" stroke="#8a5a22" stroke-width="5" stroke-linecap="round"/>', 80, 80)


def speed_looks():
    # A switch, not a button: off is a night disc with one dim chevron and a grey track whose knob sits
    # left; on is a jade disc whose three chevrons light up in turn, its green track's knob right. A
    # disabled button is grey all over with a faded picture, so off never reads as disabled.
    def disc(lit, on):
        b = switch_disc(*(("#3fae9c", "#175a4f") if on else ("#2b3f5e", "#172036")))
        for i in range(3):
            x = 46 + i * 24
            col = "#f6dc9c" if (on and i <= lit) else ("#fdf6e6" if (not on and i == 0) else "#ffffff")
            op = 1.0 if (on and i <= lit) or (not on and i == 0) else 0.22
            b += f'<path d="M{x} 36 L{x + 22} 62 L{x} 88" fill="none" stroke="{col}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round" opacity="{op}"/>'
        track = "#57c84a" if on else "#5d6677"
        knob = 100 if on else 60
        b += f'<rect x="42" y="102" width="76" height="32" rx="16" fill="{track}" stroke="#0b1220" stroke-width="3"/>'
        b += f'<circle cx="{knob}" cy="118" r="13" fill="#fdf6e6" stroke="#0b1220" stroke-width="2"/>'
        b += '<ellipse cx="80" cy="40" rx="46" ry="18" fill="#ffffff" opacity="0.12"/>'
        return b
    write("MainPanel/JiaSu/0", disc(0, False), 160, 160)
    for f in range(1, 4):
        write(f"MainPanel/JiaSu/{f}", disc(f - 1, True), 160, 160)


def gift():
    defs = "<defs>" + lin("box", [(0, "#e05a5a"), (1, "#9c2626")]) + lin("lid", [(0, "#ff7a7a"), (1, "#c73a3a")]) + lin("rib", [(0, GOLD[0]), (1, GOLD[1])]) + "</defs>"
    b = defs
    b += '<ellipse cx="80" cy="146" rx="58" ry="10" fill="#000" opacity="0.35"/>'
    b += '<rect x="28" y="68" width="104" height="76" rx="8" fill="url(#box)" stroke="#6e1414" stroke-width="3"/>'
    b += '<rect x="20" y="52" width="120" height="28" rx="8" fill="url(#lid)" stroke="#6e1414" stroke-width="3"/>'
    b += '<rect x="70" y="52" width="20" height="92" fill="url(#rib)" stroke="#8a5a22" stroke-width="2"/>'
    b += '<path d="M80 52 C60 20 34 30 46 46 C52 54 70 54 80 52 Z M80 52 C100 20 126 30 114 46 C108 54 90 54 80 52 Z" fill="url(#rib)" stroke="#8a5a22" stroke-width="2.5"/>'
    b += star(126, 30, 10, "#fdf6e6", "#ca8f43", 1) + star(30, 34, 7, "#fdf6e6", "#ca8f43", 1)
    write("MainPanel/LiBao", b, 160, 160)


# ---- the framed buttons of every screen. The face behind the label is dark enough for every label colour
# the game writes on a button (cream, the chooser's beige and green, gold) to stand out at least 4.5:1;
# the gloss stays above the label. Deletion has its own red face.
JADE_FACE = ("#217063", "#1b6458", "#124840")
JADE_PRESSED = ("#124840", "#1b6458", "#185c51")
DANGER_FACE = ("#9c3434", "#8a2a2a", "#661c1c")
DANGER_PRESSED = ("#661c1c", "#8a2a2a", "#7c2424")
LABEL_COLOURS = ("#fdf6e6", "#dcd7bb", "#50ff3e", "#f6dc9c")


def luminance(colour):
    def channel(v):
        c = int(v, 16) / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    h = colour.lstrip("#")
    r, g, b = (channel(h[i:i + 2]) for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def framed_button(name, face, pressed):
    # The label band (the middle of the face) lies between the second and third stops.
    for colour in LABEL_COLOURS:
        for stop in face[1:]:
            assert contrast(colour, stop) >= 4.5, (name, colour, stop)
    rim = (GOLD[2], GOLD[0]) if pressed else (GOLD[0], "#b07a34")
    top = 7 if pressed else 3
    defs = ("<defs>" + lin("face", [(0, face[0]), (0.25, face[1]), (1, face[2])]) + lin("rim", [(0, rim[0]), (1, rim[1])]) +
            '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.30"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>' + "</defs>")
    b = defs
    if not pressed:
        b += '<rect x="3" y="8" width="122" height="90" rx="24" fill="#05110f" opacity="0.55"/>'
    b += f'<rect x="3" y="{top}" width="122" height="90" rx="24" fill="url(#face)"/>'
    b += f'<rect x="4.5" y="{top + 1.5}" width="119" height="87" rx="22.5" fill="none" stroke="url(#rim)" stroke-width="3"/>'
    if not pressed:
        b += '<rect x="12" y="7" width="104" height="16" rx="8" fill="url(#gloss)"/>'
    write(name, b, 128, 100)


def buttons():
    framed_button("ui/button", JADE_FACE, False)
    framed_button("ui/button_pressed", JADE_PRESSED, True)
    framed_button("ui/button_danger", DANGER_FACE, False)
    framed_button("ui/button_danger_pressed", DANGER_PRESSED, True)


def sound_icons():
    c = CREAM[0]
    speaker = f'<path d="M20 46 H40 L66 24 V96 L40 74 H20 Z" fill="{c}"/>'
    write("cundang/sound", speaker + f'<g fill="none" stroke="{c}" stroke-width="7" stroke-linecap="round">'
          '<path d="M80 42 Q92 60 80 78"/><path d="M92 30 Q112 60 92 90"/></g>', 120, 120)
    # switched off: no waves, a cross where they were
    write("cundang/sound_off", speaker + '<path d="M80 46 L104 74 M104 46 L80 74" stroke="#ff8a8a" stroke-width="8" stroke-linecap="round"/>', 120, 120)
    note = (f'<path d="M44 26 L98 16 V82" fill="none" stroke="{c}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M44 26 V92" fill="none" stroke="{c}" stroke-width="8"/>'
            f'<ellipse cx="32" cy="92" rx="16" ry="12" fill="{c}"/><ellipse cx="86" cy="82" rx="16" ry="12" fill="{c}"/>')
    write("cundang/music", note, 120, 120)
    write("cundang/music_off", f'<g opacity="0.55">{note}</g>' + '<path d="M16 16 L104 104" stroke="#ff8a8a" stroke-width="9" stroke-linecap="round"/>', 120, 120)


def bubble():
    defs = "<defs>" + lin("fill", [(0, "#fdf6e6"), (1, "#efe3c6")]) + "</defs>"
    b = defs + '<rect x="4" y="8" width="152" height="96" rx="28" fill="#000" opacity="0.3"/>'
    b += '<rect x="4" y="4" width="152" height="96" rx="28" fill="url(#fill)" stroke="#ca8f43" stroke-width="4"/>'
    write("MainPanel/QiPao", b, 160, 110)


def tab_art():
    frame("MainPanel/YeQian", 96, 96, 18, ("#26344f", "#172036"), 0.7)
    defs = "<defs>" + lin("fill", [(0, JADE_FACE[0]), (0.3, JADE_FACE[1]), (1, JADE_FACE[2])]) + "</defs>"
    b = defs + '<rect x="3" y="3" width="90" height="90" rx="18" fill="url(#fill)" stroke="#f6dc9c" stroke-width="4"/>'
    write("MainPanel/YeQianXuanZhong", b, 96, 96)


if __name__ == "__main__":
    for n in range(1, 11):
        grade_emblem(n)
    for n in range(1, 8):
        keshi_emblem(n)
    for n in range(1, 6):
        level_badge(n)
    background()
    for level in range(1, 4):
        building(level)
    frame("MainPanel/DingLan", 192, 192, 34, NIGHT)
    frame("MainPanel/DiLan", 192, 192, 34, ("#1d2a42", "#0e1626"))
    frame("MainPanel/RiQi", 128, 128, 26, ("#172036", "#0b1220"))
    round_button("MainPanel/YuanAnNiu", JADE)
    round_button("MainPanel/YuanAnNiuHui", ("#6a7486", "#4a5566", "#2b3446"))
    icons()
    speed_looks()
    pause_looks()
    gift()
    bubble()
    tab_art()
    buttons()
    sound_icons()
