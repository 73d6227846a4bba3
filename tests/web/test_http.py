"""The game's HTTP service in the browser (the page's fetch) against the site's own server, which is the
online features' server by default: answers, the size limits, no redirect followed, the picture's checks,
plain paths only, the form as sent, no cookie or referrer, completions never inside the call; and the
settings kept in the browser's storage: a server set empty sends nothing, the timeout. run.py --site SITE
runs it."""

import json
import os
import struct
import tempfile
import unittest
import zlib

import harness

SITE = os.environ.get("JCYL_WEB_SITE")
FORM_TYPE = "application/x-www-form-urlencoded; charset=utf-8"
SURVEY = "/SaveGameDatas/SaveGameDatas.aspx"


def png(width, height):
    """A grey PNG picture of WIDTH x HEIGHT."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"\x80\x80\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


@unittest.skipUnless(SITE, "no web build's site given (run.py --site)")
class HttpTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        A = harness.Answer
        cls.routes = harness.Routes({
            "/jcylqq.txt": A("123456\r\n654321".encode()),
            "/TuiJian/jcyl.txt": A("推荐游戏".encode()),
            "/moved.txt": A(status=302, headers=[("Location", "/elsewhere.txt")]),
            "/elsewhere.txt": A(b"99999"),
            "/missing.txt": A(status=404),
            "/big.txt": A(b"x" * (64 * 1024 + 1)),
            "/stream.txt": A(stream=5 * 1024 * 1024),
            "/stall.txt": A(b"late", stall=3),
            "/TuiJian/a.png": A(png(8, 4), headers=[("Content-Type", "image/png")]),
            "/TuiJian/wide.png": A(png(5000, 1), headers=[("Content-Type", "image/png")]),
            "/TuiJian/b.png": A(b"not a picture"),
            SURVEY: A(b"ok"),
        })
        cls.server = harness.SiteServer(SITE, routes=cls.routes)
        cls.addClassCleanup(cls.server.stop)

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.browser = harness.Browser()
        self.addCleanup(self.browser.close)
        self.page = self.browser.new_page(self.server.url)
        harness.wait_ready(self.page, timeout=120)
        self.routes.requests.clear()

    def http(self, kind, path, server="groupNumber", fields=None):
        args = ", ".join(json.dumps(a) for a in (kind, server, path, fields or []))
        return self.page.evaluate(f"jcylTest.http({args})", await_promise=True)

    def requested(self, path):
        return [r for r in self.routes.requests if r[1] == path]

    def test_answers_limits_redirects_pictures_and_paths(self):
        # (kind, path, ok, what the reply holds: its text, its picture's size, or a part of its error)
        cases = [
            ("text", "/jcylqq.txt", True, "123456\r\n654321"),
            ("text", "TuiJian/jcyl.txt", True, "推荐游戏"),
            ("text", "moved.txt", False, "redirect is not followed"),
            ("text", "missing.txt", False, "HTTP 404"),
            ("text", "big.txt", False, "larger than 65536 bytes"),
            ("text", "stream.txt", False, "larger than 65536 bytes"),
            ("image", "TuiJian/a.png", True, (8, 4)),
            ("image", "TuiJian/wide.png", False, "4096 x 4096"),
            ("image", "TuiJian/b.png", False, "not a picture"),
            ("text", "TuiJian/../jcylqq.txt", False, "not a plain path"),
            ("text", "jcylqq.txt?a=b", False, "not a plain path"),
            ("text", "//10.0.0.1:80/x", False, "not a plain path"),
        ]
        for kind, path, ok, expected in cases:
            with self.subTest(path=path):
                reply = self.http(kind, path)
                self.assertEqual(reply["ok"], ok, reply)
                self.assertFalse(reply["inCall"], "the completion ran inside the call")
                if ok and kind == "text":
                    self.assertEqual(reply["text"], expected)
                elif ok:
                    self.assertEqual((reply["width"], reply["height"]), expected)
                else:
                    self.assertIn(expected, reply["error"])
        self.assertEqual(self.requested("/elsewhere.txt"), [], "the redirect was followed")
        self.assertEqual([r[1] for r in self.routes.requests if "10.0.0.1" in r[1] or "?" in r[1]], [])

    def test_a_form_carries_only_its_type_and_no_cookie_or_referrer(self):
        self.page.evaluate("document.cookie = 'seen=1; path=/'")
        reply = self.http("form", SURVEY, "survey", [["SelectText", "医院 & 排行=榜"], ["a", ""]])
        self.assertTrue(reply["ok"], reply)
        self.assertEqual(reply["text"], "ok")
        [(method, _, headers, body)] = self.requested(SURVEY)
        self.assertEqual(method, "POST")
        self.assertEqual(body, b"SelectText=%E5%8C%BB%E9%99%A2%20%26%20%E6%8E%92%E8%A1%8C%3D%E6%A6%9C&a=")
        self.assertEqual(headers["content-type"], FORM_TYPE)
        self.assertNotIn("cookie", headers)
        self.assertNotIn("referer", headers)

    def test_settings_kept_in_the_browser_set_the_timeout_and_an_empty_server(self):
        folder = os.path.join(self.tmp.name, "data")
        os.makedirs(folder)
        with open(os.path.join(folder, "jcyl.ini"), "w") as f:
            f.write("[http]\ntimeoutMs=300\n\n[servers]\nsurvey=\n")
        harness.import_folder(self.page, folder)
        reply = self.http("text", "stall.txt")
        self.assertFalse(reply["ok"])
        self.assertIn("no answer within 300 ms", reply["error"])
        reply = self.http("form", SURVEY, "survey", [["SelectIndex", "0"]])
        self.assertFalse(reply["ok"])
        self.assertIn("servers/survey", reply["error"])
        self.assertEqual(self.requested(SURVEY), [])


if __name__ == "__main__":
    unittest.main()
