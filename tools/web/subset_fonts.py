#!/usr/bin/env python3
"""The browser build's two faces: Noto Sans CJK SC Regular and Bold (Debian fonts-noto-cjk), the faces the
desktop draws with, cut down to the characters the game can show: every character of its sources, views
and resource tables, plus the GB2312 set, so that hospital and doctor names a player types render too.

usage: subset_fonts.py SOURCE_DIR OUT_DIR

The faces are remade only when the character set or this script changes (a stamp in OUT_DIR)."""

import hashlib
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FACES = {
    "NotoSansCJKsc-Regular.otf": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "NotoSansCJKsc-Bold.otf": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
}
FAMILY = "Noto Sans CJK SC"
# What the game's texts are written in: its sources, its views and its resources.
TEXT_GLOBS = ["src/**/*.cpp", "src/**/*.h", "app/**/*.qml", "app/**/*.cpp", "resources/**/*.txt"]


def gb2312():
    chars = set()
    for high in range(0xA1, 0xF8):
        for low in range(0xA1, 0xFF):
            try:
                chars.add(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def game_characters(source_dir):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars |= set(chr(c) for c in range(0xA0, 0x100))
    # Full-width forms and the CJK punctuation a player's keyboard gives.
    chars |= set(chr(c) for c in range(0xFF01, 0xFF5F))
    chars |= set(chr(c) for c in range(0x3000, 0x3040))
    chars |= gb2312()
    for pattern in TEXT_GLOBS:
        for path in sorted(source_dir.glob(pattern)):
            chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))


def sc_face(collection_path):
    collection = TTCollection(collection_path)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == FAMILY:
            return index
    raise SystemExit(f"subset_fonts.py: no {FAMILY} face in {collection_path}")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source_dir = pathlib.Path(sys.argv[1])
    out_dir = pathlib.Path(sys.argv[2])
    text = game_characters(source_dir)
    stamp = hashlib.sha256((text + pathlib.Path(__file__).read_text()).encode()).hexdigest()
    stamp_file = out_dir / "stamp"
    if stamp_file.exists() and stamp_file.read_text() == stamp and all((out_dir / f).exists() for f in FACES):
        return
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, collection in FACES.items():
        options = subset.Options()
        options.font_number = sc_face(collection)
        # Hinting is for small screens at low resolution; phones draw at two to three pixels a point.
        options.hinting = False
        options.desubroutinize = True
        options.layout_features = ["*"]
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
        font = subset.load_font(collection, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, str(out_dir / name), options)
    stamp_file.write_text(stamp)
    print(f"subset fonts: {len(text)} characters into {out_dir}")


if __name__ == "__main__":
    main()
