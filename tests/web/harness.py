"""What the browser tests share: the site (the stand-in module's or the real web build's), its server on
127.0.0.1, and a page of the game in headless Chromium at a phone's viewport."""

import base64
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


class Answer:
    """What the site's server answers at a path of its own (Routes), beside the site's files."""

    def __init__(self, body=b"", status=200, headers=(), stream=0, stall=0):
        self.body, self.status, self.headers = body, status, list(headers)
        self.stream = stream  # bytes sent in chunks, with no length announced, until the client goes
        self.stall = stall  # seconds before the answer


class Routes(dict):
    """Answers by path for the site's server, and every request that reached one: (method, path, headers
    with lower-case names, body)."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.requests = []

    def handler(self):
        routes = self

        class Routed(serve.SiteHandler):
            def do_GET(self):
                self.routed() or super().do_GET()

            def do_POST(self):
                self.routed() or self.send_error(405)

            def routed(self):
                answer = routes.get(self.path.split("?")[0])
                if answer is None:
                    return False
                length = int(self.headers.get("Content-Length") or 0)
                routes.requests.append((self.command, self.path, {k.lower(): v for k, v in self.headers.items()},
                                        self.rfile.read(length)))
                time.sleep(answer.stall)
                self.send_response(answer.status)
                for name, value in answer.headers:
                    self.send_header(name, value)
                try:
                    if answer.stream:
                        # The client goes away in the middle; the connection is not read again.
                        self.close_connection = True
                        self.send_header("Connection", "close")
                        self.send_header("Transfer-Encoding", "chunked")
                        self.end_headers()
                        piece = b"x" * 16384
                        for _ in range(answer.stream // len(piece)):
                            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                        self.wfile.write(b"0\r\n\r\n")
                    else:
                        self.send_header("Content-Length", str(len(answer.body)))
                        self.end_headers()
                        self.wfile.write(answer.body)
                except (BrokenPipeError, ConnectionResetError):
                    self.close_connection = True
                return True

        return Routed


class SiteServer:
    """serve.py's server in a thread of the test, so that a test can take the site offline; ROUTES answer
    paths of their own beside the site's files."""

    def __init__(self, site, port=0, codings=("br", "gzip"), routes=None):
        self.site = site
        self.server = serve.make_server(site, port, codings=codings,
                                        handler=routes.handler() if routes is not None else serve.SiteHandler)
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


# A browser whose storage is full once window.jcylStorageFull is set: every IndexedDB put then fails with
# the QuotaExceededError a full storage gives (DevTools' quota override does not reach IndexedDB's writes
# in headless Chromium).
FULL_STORAGE = """(() => {
  window.jcylStorageFull = false;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.jcylStorageFull) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    return put.apply(this, args);
  };
})();"""


def wait_flushed(page, quiet=0.5, timeout=20):
    """Until the game's storage holds everything committed in IndexedDB (its own word: a flush may wait for
    the page's idle moment) and no IndexedDB write has been under way for QUIET seconds (FLUSH_PROBE)."""
    deadline = time.monotonic() + timeout
    since = None
    while True:
        idle = page.evaluate("window.jcylWritesUnderWay === 0 && "
                             "JSON.parse(jcylTest.command('get WebStorage.settled')).value === true")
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


def state_when_shown(page, path, timeout=60):
    """The driver's state, read in the page on the first animation frame that shows the item at PATH: on a
    hospital just opened, before its first day can pass, however slow the machine's round trips are."""
    look = ("new Promise((resolve) => { const look = () => jcylTest.itemRect(%s) ? "
            "resolve(jcylTest.command('state')) : requestAnimationFrame(look); look(); })" % json.dumps(path))
    return json.loads(page.evaluate(look, await_promise=True, timeout=timeout))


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


def import_folder(page, folder):
    """The files of a data folder (a jcyl-fixture's) become the page's saves through the game's own storage
    (jcylTest.importFolder); the page then starts again on them."""
    files = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(("-shm", "-wal", "-journal", ".lock")):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = base64.b64encode(f.read()).decode()
    page.wait_for("JSON.parse(jcylTest.command('get WebStorage.settled')).value", 30)
    answer = page.evaluate(f"jcylTest.importFolder({json.dumps(files)})", await_promise=True)
    if not answer.get("ok"):
        raise AssertionError(f"the folder was not imported: {answer}")
    page.reload()
    wait_ready(page, timeout=120)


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
