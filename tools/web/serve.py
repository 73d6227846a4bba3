#!/usr/bin/env python3
"""Serves the web game's site folder on 127.0.0.1 only.

    python3 tools/web/serve.py build-web/site [--port N]

Prints the address on its first line. A file written beside its precompressed forms (NAME.br, NAME.gz,
by tools/web/assemble_site.py) is sent in the smallest one the browser accepts. Every answer carries a
strong ETag and `Cache-Control: no-cache`, so the browser revalidates cheaply and the service worker,
not the HTTP cache, is what makes a second start fast and offline.
"""

import argparse
import hashlib
import http.server
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
    ".woff2": "font/woff2",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".data": "application/octet-stream",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        q = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "jcyl-serve"
    sys_version = ""
    protocol_version = "HTTP/1.1"
    root = "."
    quiet = True
    codings = ("br", "gzip")
    _etags = {}
    # Bytes of the bodies sent, for the download benchmark.
    sent = None

    def log_message(self, fmt, *args):
        if not self.quiet:
            sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    def resolve(self):
        """The file a request names inside the site, or None: nothing outside it, no hidden or
        precompressed file by its own name, no folder listing."""
        path = urllib.parse.urlsplit(self.path).path
        path = urllib.parse.unquote(path, errors="strict")
        if "\0" in path or "\\" in path:
            return None
        parts = [p for p in posixpath.normpath("/" + path).split("/") if p]
        if any(p.startswith(".") for p in parts) or path.endswith((".br", ".gz")):
            return None
        if not parts or path.endswith("/"):
            parts.append("index.html")
        full = os.path.join(self.root, *parts)
        real = os.path.realpath(full)
        if os.path.commonpath([real, self.root]) != self.root or not os.path.isfile(real):
            return None
        return real

    def representation(self, path):
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in self.codings and coding in accepted and os.path.isfile(path + suffix):
                return path + suffix, coding
        return path, None

    def etag(self, path):
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        if key not in self._etags:
            with open(path, "rb") as f:
                self._etags[key] = '"%s"' % hashlib.sha256(f.read()).hexdigest()[:32]
        return self._etags[key]

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        try:
            path = self.resolve()
        except UnicodeDecodeError:
            path = None
        if path is None:
            self.send_error(404)
            return
        body_path, coding = self.representation(path)
        etag = self.etag(body_path)
        kind = TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")
        matches = [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        status = 304 if etag in matches or "*" in matches else 200
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("ETag", etag)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        if coding:
            self.send_header("Content-Encoding", coding)
        if status == 304:
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        size = os.path.getsize(body_path)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if with_body:
            with open(body_path, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)
            self.sent.add(self.path, size)


class Tally:
    """What the server sent: each path's body bytes and count, for the download benchmark."""

    def __init__(self):
        self._lock = threading.Lock()
        self.files = {}

    def add(self, path, size):
        with self._lock:
            count, total = self.files.get(path, (0, 0))
            self.files[path] = (count + 1, total + size)

    def total(self):
        with self._lock:
            return sum(total for _, total in self.files.values())

    def clear(self):
        with self._lock:
            self.files.clear()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def make_server(root, port=0, quiet=True, codings=("br", "gzip"), handler=SiteHandler):
    """A server of the site at ROOT on 127.0.0.1; CODINGS are the precompressed forms it may send; HANDLER
    a SiteHandler of the caller's (the tests' answers beside the site's files)."""
    attributes = {"root": os.path.realpath(root), "quiet": quiet, "codings": tuple(codings), "_etags": {},
                  "sent": Tally()}
    server = Server(("127.0.0.1", port), type("Handler", (handler,), attributes))
    server.sent = attributes["sent"]
    return server


def main():
    parser = argparse.ArgumentParser(description="Serve the web game's site on 127.0.0.1.")
    parser.add_argument("site", help="the site folder (build-web/site)")
    parser.add_argument("--port", type=int, default=8000, help="0 picks a free port (default 8000)")
    parser.add_argument("--log", action="store_true", help="print every request on stderr")
    parser.add_argument("--codings", default="br,gzip", help="the precompressed forms to send (default br,gzip)")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve.py: {args.site} holds no index.html (run tools/web/assemble_site.py first)")
    codings = [c for c in args.codings.split(",") if c]
    if any(c not in dict(ENCODINGS) for c in codings):
        sys.exit(f"serve.py: --codings takes br and gzip, not {args.codings}")
    server = make_server(args.site, args.port, quiet=not args.log, codings=codings)
    print(f"霁川医录 at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
