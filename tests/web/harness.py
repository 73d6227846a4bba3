"""What the browser tests share: the site (the stand-in module's or the real web build's), its server on
127.0.0.1, and a page of the game in headless Chromium at a phone's viewport."""

import json
import os
import random
import shutil
import struct
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tools", "web"))

import assemble_site  # noqa: E402
import serve  # noqa: E402
from browser import Browser, find_chromium  # noqa: E402,F401
from cdp import CdpError  # noqa: E402,F401


def standin_build(folder, stamp="1", wasm_bytes=65536):
    """A build folder holding the stand-in module: its script with STAMP, Qt's loader's stand-in and a
    valid wasm of about WASM_BYTES (one custom section of filler), listed in web-files.txt."""
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(HERE, "standin")
    for name in ("qtloader.js", "web-files.txt"):
        shutil.copyfile(os.path.join(source, name), os.path.join(folder, name))
    with open(os.path.join(source, "jcyl.js"), encoding="utf-8") as f:
        script = f.read().replace("@STAMP@", stamp)
    with open(os.path.join(folder, "jcyl.js"), "w", encoding="utf-8") as f:
        f.write(script)
    # Half of it incompressible, so that it downloads at a size of its own, and half compressible.
    filler = random.Random(1).randbytes(wasm_bytes // 2) + bytes(wasm_bytes - wasm_bytes // 2)
    section = b"\x04fill" + filler
    with open(os.path.join(folder, "jcyl.wasm"), "wb") as f:
        f.write(b"\0asm\x01\0\0\0" + b"\x00" + _leb128(len(section)) + section)
    return folder


def _leb128(n):
    out = b""
    while True:
        byte, n = n & 0x7F, n >> 7
        out += struct.pack("B", byte | (0x80 if n else 0))
        if not n:
            return out


def assemble(build, site):
    return assemble_site.assemble(os.path.abspath(build), os.path.abspath(site))


class SiteServer:
    """serve.py's server in a thread of the test, so that a test can take the site offline."""

    def __init__(self, site, port=0, codings=("br", "gzip")):
        self.site = site
        self.server = serve.make_server(site, port, codings=codings)
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self._thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


# Counts the page's IndexedDB write transactions under way, so that a test can wait for the game's last
# flush to end before it reloads or kills the browser.
FLUSH_PROBE = """(() => {
  window.jcylWritesUnderWay = 0;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, options) {
    const tx = transaction.call(this, names, mode, options);
    if (mode === "readwrite") {
      ++window.jcylWritesUnderWay;
      const done = () => --window.jcylWritesUnderWay;
      tx.addEventListener("complete", done);
      tx.addEventListener("abort", done);
    }
    return tx;
  };
})();"""


def wait_flushed(page, quiet=0.5, timeout=20):
    """Until no IndexedDB write has been under way for QUIET seconds (FLUSH_PROBE in the page)."""
    deadline = time.monotonic() + timeout
    since = None
    while True:
        idle = page.evaluate("window.jcylWritesUnderWay === 0")
        now = time.monotonic()
        if not idle:
            since = None
        elif since is None:
            since = now
        elif now - since >= quiet:
            return
        if now > deadline:
            raise AssertionError(f"the game's writes to IndexedDB did not end in {timeout} s")
        time.sleep(0.05)


def command(page, line):
    """The driver's answer to LINE (state, get, key, dialog) through the page's test hook."""
    return json.loads(page.evaluate(f"jcylTest.command({json.dumps(line)})"))


def item_rect(page, path):
    return page.evaluate(f"jcylTest.itemRect({json.dumps(path)})")


def wait_ready(page, timeout=60):
    page.wait_for("!!(window.jcylTest && jcylTest.ready)", timeout)


def tap_item(page, path, timeout=10):
    """A finger's tap on the centre of the one visible item at PATH, once it shows."""
    deadline = time.monotonic() + timeout
    while True:
        rect = item_rect(page, path)
        if rect:
            break
        if time.monotonic() > deadline:
            raise AssertionError(f"no visible item at {path}")
        time.sleep(0.05)
    page.tap(rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)
    return rect


def worker_state(page):
    """The service worker's registration as the page sees it: each worker's state and the caches."""
    return page.evaluate("""(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        const s = (w) => w ? w.state : null;
        return { installing: r ? s(r.installing) : null, waiting: r ? s(r.waiting) : null,
                 active: r ? s(r.active) : null, controlled: !!navigator.serviceWorker.controller,
                 caches: await caches.keys() };
    })()""", await_promise=True)


def wait_worker(page, predicate, timeout=30):
    deadline = time.monotonic() + timeout
    while True:
        state = worker_state(page)
        if predicate(state):
            return state
        if time.monotonic() > deadline:
            raise AssertionError(f"the service worker stayed {state}")
        time.sleep(0.1)
