#!/usr/bin/env python3
"""Writes the web game's site: the module the web build made, the page around it, the service worker
with this version's file list, and every compressible file beside its brotli and gzip forms.

    python3 tools/web/assemble_site.py BUILD_DIR [--out SITE_DIR]

BUILD_DIR/web-files.txt names the module's files (one a line, relative to BUILD_DIR); the page comes
from web/ beside this tool's folder. The site goes to BUILD_DIR/site unless --out says otherwise, and is
replaced whole. The version is a hash of every file's contents, so the service worker's cache name changes
exactly when a file does, and each file is cached with its hash as fetch integrity: a new version is
installed only when every one of its files arrived as this assembly wrote it.
"""

import argparse
import base64
import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHELL = os.path.join(REPO, "web")
# Files whose bytes compress; pictures and woff2 fonts are compressed already.
COMPRESSIBLE = {".html", ".js", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".txt", ".ttf", ".otf", ".data"}
TEMPLATES = {"index.html", "sw.js"}
WORKER = "sw.js"


def fail(message):
    sys.exit(f"assemble_site.py: {message}")


def module_files(build):
    listing = os.path.join(build, "web-files.txt")
    if not os.path.isfile(listing):
        fail(f"{listing} is missing (the web build writes it)")
    names = []
    with open(listing, encoding="utf-8") as f:
        for line in f:
            name = line.strip()
            if not name or name.startswith("#"):
                continue
            if os.path.isabs(name) or ".." in name.split("/"):
                fail(f"{listing}: {name} is not a path inside the build folder")
            path = os.path.join(build, name)
            if os.path.isdir(path):
                for root, _, files in os.walk(path):
                    for file in sorted(files):
                        names.append(os.path.relpath(os.path.join(root, file), build).replace(os.sep, "/"))
            elif os.path.isfile(path):
                names.append(name)
            else:
                fail(f"{listing} names {name}, which the build did not write")
    return names


def shell_files():
    names = []
    for root, _, files in os.walk(SHELL):
        for file in sorted(files):
            names.append(os.path.relpath(os.path.join(root, file), SHELL).replace(os.sep, "/"))
    return sorted(names)


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).digest()


def compress(path, cache):
    """Writes PATH.br and PATH.gz when they are smaller than PATH; reuses both from CACHE for contents
    compressed before, since brotli's best quality takes seconds on the module."""
    digest = sha256(path).hex()
    size = os.path.getsize(path)
    for suffix, make in ((".gz", _gzip), (".br", _brotli)):
        cached = os.path.join(cache, digest + suffix)
        if not os.path.isfile(cached):
            make(path, cached + ".part")
            os.replace(cached + ".part", cached)
        if os.path.getsize(cached) < size:
            shutil.copyfile(cached, path + suffix)
    return digest


def _gzip(src, dst):
    with open(src, "rb") as f, open(dst, "wb") as out:
        # mtime 0: the same contents give the same bytes.
        with gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0, filename="") as z:
            shutil.copyfileobj(f, z)


def _brotli(src, dst):
    subprocess.run(["brotli", "-q", "11", "-w", "24", "-f", "-o", dst, src], check=True)


def assemble(build, out):
    if shutil.which("brotli") is None:
        fail("Debian's brotli is needed to compress the site (apt-get install brotli)")
    modules = module_files(build)
    shell = shell_files()
    clash = set(modules) & set(shell)
    if clash:
        fail(f"the module and the page both have {', '.join(sorted(clash))}")
    staging = out + ".part"
    shutil.rmtree(staging, ignore_errors=True)
    for name in modules:
        _copy(os.path.join(build, name), os.path.join(staging, name))
    for name in shell:
        if name not in TEMPLATES:
            _copy(os.path.join(SHELL, name), os.path.join(staging, name))

    wasm = os.path.join(staging, "jcyl.wasm")
    page = _read(os.path.join(SHELL, "index.html"))
    page = page.replace("@WASM_BYTES@", str(os.path.getsize(wasm)) if os.path.isfile(wasm) else "0")
    _write(os.path.join(staging, "index.html"), page)

    cached = sorted(set(modules) | (set(shell) - {WORKER}))
    digests = {name: sha256(os.path.join(staging, name)) for name in cached}
    version = hashlib.sha256("".join(f"{n}\0{digests[n].hex()}\n" for n in cached).encode()).hexdigest()[:16]
    entries = [{"url": n, "integrity": "sha256-" + base64.b64encode(digests[n]).decode()} for n in cached]
    worker = _read(os.path.join(SHELL, WORKER))
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(entries, indent=1))
    _write(os.path.join(staging, WORKER), worker)

    cache = os.path.join(build, "site-compressed")
    os.makedirs(cache, exist_ok=True)
    targets = [os.path.join(staging, n) for n in cached + [WORKER] if os.path.splitext(n)[1] in COMPRESSIBLE]
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        used = {future.result() for future in [pool.submit(compress, t, cache) for t in targets]}
    for name in os.listdir(cache):
        if name.split(".")[0] not in used:
            os.remove(os.path.join(cache, name))
    shutil.rmtree(out, ignore_errors=True)
    os.replace(staging, out)
    return version


def _copy(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src, dst)


def _read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description="Assemble the web game's site from the web build.")
    parser.add_argument("build", help="the web build folder, with web-files.txt")
    parser.add_argument("--out", help="the site folder (default BUILD/site)")
    args = parser.parse_args()
    out = os.path.abspath(args.out or os.path.join(args.build, "site"))
    version = assemble(os.path.abspath(args.build), out)
    print(f"site {version} in {out}")


if __name__ == "__main__":
    main()
