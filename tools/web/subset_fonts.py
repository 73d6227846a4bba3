#!/usr/bin/env python3
"""The browser build's faces, cut from Noto Sans CJK SC (Debian fonts-noto-cjk), the faces the desktop
draws with:
  NotoSansCJKsc-Regular.otf, NotoSansCJKsc-Bold.otf  the characters of the game's own texts (every
      character of its sources, views and resource tables) and the Latin ones, in both weights;
  NotoSansCJKsc-GB2312.otf  the rest of GB2312 in the Regular weight, under the family name
      "Noto Sans CJK SC GB2312", which the game's fonts list after Noto Sans CJK SC: a character a player
      types into a name that no text of the game has is drawn from it (in Regular even in a bold label).
Both weights of all GB2312 would be twice the download of the Regular one, for characters only names use.

usage: subset_fonts.py SOURCE_DIR OUT_DIR

The faces are remade only when the character sets or this script change (a stamp in OUT_DIR)."""

import hashlib
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FAMILY = "Noto Sans CJK SC"
GB2312_FAMILY = "Noto Sans CJK SC GB2312"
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


# The OpenType features Qt's shaping applies by default. Others (the localized forms of other languages,
# vertical forms, alternates) reach variant glyphs no text of the game draws, and would double the faces.
DEFAULT_FEATURES = ["ccmp", "liga", "clig", "calt", "rlig", "kern", "mark", "mkmk"]


def cut(collection, text, out, family=None):
    options = subset.Options()
    options.font_number = sc_face(collection)
    # Hinting is for small screens at low resolution; phones draw at two to three pixels a point.
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 16, 17]
    # Horizontal text only.
    options.drop_tables += ["vhea", "vmtx", "VORG"]
    options.layout_features = DEFAULT_FEATURES
    if family:
        # Names' characters are drawn one by one, without shaping.
        options.layout_features = []
        options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE"]
    font = subset.load_font(collection, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    if family:
        names = font["name"]
        for record in names.names:
            if record.nameID in (1, 16):
                record.string = family
            elif record.nameID == 4:
                record.string = family + " Regular"
            elif record.nameID == 6:
                record.string = family.replace(" ", "") + "-Regular"
    subset.save_font(font, str(out), options)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source_dir = pathlib.Path(sys.argv[1])
    out_dir = pathlib.Path(sys.argv[2])
    game = game_characters(source_dir)
    rest = "".join(sorted(gb2312() - set(game)))
    stamp = hashlib.sha256((game + rest + pathlib.Path(__file__).read_text()).encode()).hexdigest()
    faces = ["NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf", "NotoSansCJKsc-GB2312.otf"]
    stamp_file = out_dir / "stamp"
    if stamp_file.exists() and stamp_file.read_text() == stamp and all((out_dir / f).exists() for f in faces):
        return
    out_dir.mkdir(parents=True, exist_ok=True)
    cut(REGULAR, game, out_dir / faces[0])
    cut(BOLD, game, out_dir / faces[1])
    cut(REGULAR, rest, out_dir / faces[2], GB2312_FAMILY)
    stamp_file.write_text(stamp)
    print(f"subset fonts: {len(game)} characters of the game's texts, {len(rest)} more of GB2312, into {out_dir}")


if __name__ == "__main__":
    main()
