"""The site's server: the right file in the smallest coding the browser accepts, the right type, and
nothing outside the site."""

import gzip
import http.client
import os
import tempfile
import unittest

import harness


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.site = os.path.join(cls.tmp.name, "site")
        harness.assemble(harness.standin_build(os.path.join(cls.tmp.name, "build")), cls.site)
        with open(os.path.join(cls.tmp.name, "secret.txt"), "w") as f:
            f.write("outside")
        os.symlink(os.path.join(cls.tmp.name, "secret.txt"), os.path.join(cls.site, "link.txt"))
        cls.server = harness.SiteServer(cls.site)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.tmp.cleanup()

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.port, timeout=10)
        connection.request("GET", path, headers=headers or {})
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def raw(self, name):
        with open(os.path.join(self.site, name), "rb") as f:
            return f.read()

    def test_listens_on_loopback_only(self):
        self.assertEqual(self.server.server.server_address[0], "127.0.0.1")

    def test_files_by_type_and_coding(self):
        cases = [  # path, Accept-Encoding, file, type, coding
            ("/", "br, gzip", "index.html", "text/html; charset=utf-8", "br"),
            ("/jcyl.wasm", "gzip, deflate, br", "jcyl.wasm", "application/wasm", "br"),
            ("/jcyl.wasm", "gzip", "jcyl.wasm", "application/wasm", "gzip"),
            ("/jcyl.wasm", "br;q=0, gzip;q=0.5", "jcyl.wasm", "application/wasm", "gzip"),
            ("/jcyl.wasm", "", "jcyl.wasm", "application/wasm", None),
            ("/jcyl.js", "identity", "jcyl.js", "text/javascript; charset=utf-8", None),
            ("/manifest.webmanifest", "br", "manifest.webmanifest", "application/manifest+json", "br"),
            ("/icons/icon-192.png", "br, gzip", "icons/icon-192.png", "image/png", None),
            ("/sw.js?v=2", "gzip", "sw.js", "text/javascript; charset=utf-8", "gzip"),
        ]
        for path, accept, name, kind, coding in cases:
            with self.subTest(path=path, accept=accept):
                response, body = self.get(path, {"Accept-Encoding": accept})
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                if coding == "gzip":
                    body = gzip.decompress(body)
                elif coding == "br":
                    self.assertEqual(body, self.raw(name + ".br"))
                    continue
                self.assertEqual(body, self.raw(name))

    def test_revalidation_answers_not_modified(self):
        first, _ = self.get("/jcyl.wasm", {"Accept-Encoding": "br"})
        again, body = self.get("/jcyl.wasm", {"Accept-Encoding": "br", "If-None-Match": first.getheader("ETag")})
        self.assertEqual((again.status, body), (304, b""))
        other, _ = self.get("/jcyl.wasm", {"Accept-Encoding": "gzip", "If-None-Match": first.getheader("ETag")})
        self.assertEqual(other.status, 200, "each coding has its own tag")
        self.assertEqual(first.getheader("Cache-Control"), "no-cache")

    def test_nothing_outside_the_site(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/icons/../../secret.txt", "/link.txt",
                     "/jcyl.wasm.br", "/.hidden", "/icons/", "/nothing.js", "/%ff", "/a%00b"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)


if __name__ == "__main__":
    unittest.main()
