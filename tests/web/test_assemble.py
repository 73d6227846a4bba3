"""The site's assembly: every file once, beside its compressed forms, and a version that names exactly
the files' contents."""

import base64
import gzip
import hashlib
import json
import os
import re
import subprocess
import tempfile
import unittest

import harness


def worker_files(site):
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
        source = f.read()
    version = re.search(r'const VERSION = "([0-9a-f]+)";', source).group(1)
    files = json.loads(re.search(r"const FILES = (\[.*?\]);", source, re.S).group(1))
    return version, files


class AssembleTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.build = harness.standin_build(os.path.join(self.tmp.name, "build"))
        self.site = os.path.join(self.tmp.name, "site")

    def tearDown(self):
        self.tmp.cleanup()

    def test_site_holds_module_page_and_worker(self):
        version = harness.assemble(self.build, self.site)
        listed, files = worker_files(self.site)
        self.assertEqual(listed, version)
        on_disk = sorted(os.path.relpath(os.path.join(root, f), self.site).replace(os.sep, "/")
                         for root, _, names in os.walk(self.site) for f in names)
        plain = [n for n in on_disk if not n.endswith((".br", ".gz"))]
        self.assertEqual(sorted(f["url"] for f in files), [n for n in plain if n != "sw.js"])
        for must in ["index.html", "page.js", "page.css", "manifest.webmanifest", "sw.js", "icons/icon-192.png",
                     "icons/icon-512.png", "jcyl.js", "jcyl.wasm", "qtloader.js"]:
            self.assertIn(must, plain)
        for entry in files:
            with open(os.path.join(self.site, entry["url"]), "rb") as f:
                digest = base64.b64encode(hashlib.sha256(f.read()).digest()).decode()
            self.assertEqual(entry["integrity"], "sha256-" + digest, entry["url"])
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as f:
            self.assertIn(f'data-wasm-bytes="{os.path.getsize(os.path.join(self.site, "jcyl.wasm"))}"', f.read())

    def test_compressed_forms_decode_to_the_file(self):
        harness.assemble(self.build, self.site)
        for name in ["jcyl.wasm", "index.html", "sw.js", "manifest.webmanifest"]:
            with self.subTest(name=name):
                path = os.path.join(self.site, name)
                with open(path, "rb") as f:
                    raw = f.read()
                with open(path + ".gz", "rb") as f:
                    self.assertEqual(gzip.decompress(f.read()), raw)
                decoded = subprocess.run(["brotli", "-d", "-c", path + ".br"], capture_output=True, check=True).stdout
                self.assertEqual(decoded, raw)
        self.assertFalse(os.path.exists(os.path.join(self.site, "icons", "icon-192.png.br")))

    def test_version_follows_the_contents(self):
        first = harness.assemble(self.build, self.site)
        self.assertEqual(harness.assemble(self.build, self.site), first, "the same files, the same version")
        harness.standin_build(self.build, stamp="2")
        second = harness.assemble(self.build, self.site)
        self.assertNotEqual(second, first)
        with open(os.path.join(self.site, "jcyl.js"), encoding="utf-8") as f:
            self.assertIn('STANDIN_STAMP = "2"', f.read())

    def test_bad_listing_is_refused(self):
        for listing, message in [("jcyl.js\nmissing.data\n", "missing.data"), ("../outside.js\n", "outside.js")]:
            with self.subTest(listing=listing):
                with open(os.path.join(self.build, "web-files.txt"), "w") as f:
                    f.write(listing)
                result = subprocess.run(["python3", os.path.join(harness.REPO, "tools", "web", "assemble_site.py"),
                                         self.build, "--out", self.site], capture_output=True, text=True)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(self.site), "no half-written site")


if __name__ == "__main__":
    unittest.main()
