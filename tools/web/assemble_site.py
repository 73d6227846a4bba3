#!/usr/bin/env python3
"""A minimal site for the web build: the files build-web/web-files.txt names and a page that starts the
game on a full-page canvas. (The page with its manifest, service worker and icons replaces this.)

usage: assemble_site.py BUILD_DIR   (writes BUILD_DIR/site/)"""

import pathlib
import shutil
import sys

PAGE = """<!doctype html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no">
<title>霁川医录</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden; background: #0b1220; }
canvas { display: block; width: 100%; height: 100%; touch-action: none; }</style>
</head>
<body>
<canvas id="screen"></canvas>
<script src="qtloader.js"></script>
<script>
const canvas = document.getElementById('screen');
const loader = QtLoader({ canvasElements: [canvas], showCanvas: function () {} });
loader.loadEmscriptenModule('jcyl');
</script>
</body>
</html>
"""


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    build = pathlib.Path(sys.argv[1])
    site = build / "site"
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in (build / "web-files.txt").read_text().split():
        shutil.copy2(build / name, site / name)
    (site / "index.html").write_text(PAGE, encoding="utf-8")


if __name__ == "__main__":
    main()
