#!/usr/bin/env python3
"""Checks the includes of src/, app/ and cli/ against the layers of docs/ARCHITECTURE.md.

platform <- ui <- core <- data <- model <- store <- {events, staff, operations, screens, services}
<- driver <- {app, cli}

- A header includes only its own layer and lower ones; layers of the same rank (the five subsystems,
  app and cli) do not include each other's headers from headers.
- A .cpp may also include a same-rank layer, and a higher layer only for the headers listed in the
  `layer-exceptions` block of docs/ARCHITECTURE.md, which this script reads so that the two cannot drift.

Prints every offending include as FILE:LINE and exits 1; exits 0 when all agree.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "ARCHITECTURE.md"
SCANNED = ("src", "app", "cli")
RANKS = [
    ("platform",),
    ("ui",),
    ("core",),
    ("data",),
    ("model",),
    ("store",),
    ("events", "staff", "operations", "screens", "services"),
    ("driver",),
    ("app", "cli"),
]
RANK = {layer: rank for rank, layers in enumerate(RANKS) for layer in layers}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
EXCEPTIONS = re.compile(r"^```layer-exceptions[ \t]*\n(.*?)^```", re.MULTILINE | re.DOTALL)


def layer_of(path):
    """The layer of a file of the tree (a path relative to ROOT), or None outside the layers."""
    parts = path.parts
    if parts[0] == "src" and len(parts) > 2:
        return parts[1] if parts[1] in RANK else None
    return parts[0] if parts[0] in RANK else None


def resolve(including, name):
    """The file an include names, relative to ROOT, or None when it is not one of ours."""
    for base in (including.parent, ROOT / "src", ROOT):
        candidate = (base / name).resolve()
        if candidate.is_file() and ROOT in candidate.parents:
            return candidate.relative_to(ROOT)
    return None


def read_exceptions():
    """The headers a .cpp of a lower layer may include, from the fenced block of ARCHITECTURE.md."""
    blocks = EXCEPTIONS.findall(DOC.read_text(encoding="utf-8"))
    if len(blocks) != 1:
        sys.exit(f"{DOC.relative_to(ROOT)}: expected one ```layer-exceptions block, found {len(blocks)}")
    headers = set()
    problems = []
    for line in blocks[0].splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        header = line.split()[0]
        if not (ROOT / "src" / header).is_file():
            problems.append(f"{DOC.relative_to(ROOT)}: layer exception names no file: src/{header}")
        headers.add(pathlib.PurePath("src", header))
    return headers, problems


def main():
    exceptions, problems = read_exceptions()
    for top in SCANNED:
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            rel = path.relative_to(ROOT)
            own = layer_of(rel)
            if own is None:
                continue
            is_header = path.suffix == ".h"
            for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                target = resolve(path, match.group(1))
                other = layer_of(target) if target else None
                if other is None or other == own or RANK[other] < RANK[own]:
                    continue
                if RANK[other] == RANK[own]:
                    if not is_header:
                        continue
                    why = f"a header of {own}/ includes a header of its peer {other}/"
                elif is_header:
                    why = f"a header of {own}/ includes the higher layer {other}/"
                elif target in exceptions:
                    continue
                else:
                    why = f"{own}/ includes the higher layer {other}/ outside the layer exceptions"
                problems.append(f'{rel}:{number}: #include "{match.group(1)}": {why}')
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the layers of docs/ARCHITECTURE.md (Layers)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
