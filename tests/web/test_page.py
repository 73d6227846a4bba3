"""The page around the module, in headless Chromium with the stand-in module: a phone's screen filled and
held still, taps delivered as touches, the landscape notice, the loading and failure views, the
installable app and its service worker (offline start, a new version taken whole or not at all)."""

import os
import shutil
import tempfile
import time
import unittest

import harness

PHONES = [(360, 640, 2), (390, 844, 3), (430, 932, 3)]

LAYOUT = """(() => {
    const box = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                          return [r.left, r.top, r.width, r.height]; };
    const style = (id, p) => getComputedStyle(document.getElementById(id))[p];
    const root = document.scrollingElement;
    return { stage: box("stage"), screen: box("screen"), viewport: [innerWidth, innerHeight],
             scroll: [root.scrollWidth, root.scrollHeight, scrollX, scrollY], scale: visualViewport.scale,
             notice: style("portrait-only", "display"), loading: document.getElementById("loading").hidden,
             touchAction: [getComputedStyle(document.body).touchAction, style("screen", "touchAction")],
             userSelect: getComputedStyle(document.body).userSelect,
             bodyColour: getComputedStyle(document.body).backgroundColor, marker: window.pageMarker || null };
})()"""


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.build = harness.standin_build(os.path.join(cls.tmp.name, "build"))
        cls.site = os.path.join(cls.tmp.name, "site")
        harness.assemble(cls.build, cls.site)
        cls.server = harness.SiteServer(cls.site)
        cls.browser = harness.Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        cls.tmp.cleanup()

    def open(self, phone=(390, 844, 3)):
        page = self.browser.new_page(self.server.url, phone=phone)
        self.addCleanup(page.close)
        harness.wait_ready(page)
        return page

    def test_fills_a_portrait_phone_and_holds_still(self):
        for width, height, dpr in PHONES:
            with self.subTest(phone=f"{width}x{height}@{dpr}"):
                page = self.open((width, height, dpr))
                page.evaluate("window.pageMarker = 'kept'")
                # A pinch, a double tap and a pull down: no zoom, no scroll, no reload.
                page.session.call("Input.synthesizePinchGesture", x=width / 2, y=height / 2, scaleFactor=2.5,
                                  gestureSourceType="touch")
                page.tap(width / 2, height * 0.7)
                page.tap(width / 2, height * 0.7)
                page.session.call("Input.synthesizeScrollGesture", x=width / 2, y=height / 4, yDistance=height / 2,
                                  gestureSourceType="touch", speed=2000)
                time.sleep(0.3)
                layout = page.evaluate(LAYOUT)
                self.assertEqual(layout["viewport"], [width, height])
                self.assertEqual(layout["stage"], [0, 0, width, height])
                self.assertEqual(layout["screen"], [0, 0, width, height])
                self.assertEqual(layout["scroll"], [width, height, 0, 0])
                self.assertEqual(layout["scale"], 1)
                self.assertEqual(layout["marker"], "kept")
                self.assertEqual(layout["notice"], "none")
                self.assertTrue(layout["loading"], "the loading view is gone once the module drew")
                self.assertEqual(layout["touchAction"], ["none", "none"])
                self.assertEqual(layout["userSelect"], "none")

    def test_wide_screen_shows_a_portrait_column(self):
        page = self.open(phone=None)
        page.session.call("Emulation.setDeviceMetricsOverride", width=1280, height=800, deviceScaleFactor=1,
                          mobile=False)
        time.sleep(0.2)
        layout = page.evaluate(LAYOUT)
        self.assertEqual(layout["stage"], [340, 0, 600, 800])
        self.assertEqual(layout["notice"], "none", "a computer's wide window is no phone held sideways")
        self.assertEqual(layout["bodyColour"], "rgb(11, 18, 32)")

    def test_landscape_phone_asks_for_portrait(self):
        page = self.open()
        page.emulate_phone(844, 390, 3, landscape=True)
        page.wait_for("getComputedStyle(document.getElementById('portrait-only')).display === 'flex'", 5)
        self.assertEqual(page.evaluate("document.getElementById('portrait-only').innerText.trim()"), "请竖屏游玩")
        page.emulate_phone(390, 844, 3)
        page.wait_for("getComputedStyle(document.getElementById('portrait-only')).display === 'none'", 5)

    def test_tap_reaches_the_module_as_touches_where_the_item_is(self):
        page = self.open()
        self.assertIn("width=device-width", page.evaluate("document.querySelector('meta[name=viewport]').content"))
        rect = harness.tap_item(page, "CunDangPanel/PreCunDangItem0")
        page.wait_for("JSON.parse(jcylTest.command('state')).touches.length === 2", 5)
        touches = harness.command(page, "state")["touches"]
        centre = {"x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2}
        self.assertEqual([t["type"] for t in touches], ["touchstart", "touchend"])
        for t in touches:
            self.assertAlmostEqual(t["x"], centre["x"], delta=1)
            self.assertAlmostEqual(t["y"], centre["y"], delta=1)

    def test_module_downloads_once_with_its_progress_shown(self):
        tab = self.browser.new_page(phone=(390, 844, 3))
        self.addCleanup(tab.close)
        tab.session.call("Network.setCacheDisabled", cacheDisabled=True)
        tab.session.call("Network.setBypassServiceWorker", bypass=True)
        tab.session.call("Network.emulateNetworkConditions", offline=False, latency=50,
                         downloadThroughput=80_000, uploadThroughput=80_000)
        mark = tab.session.mark()
        tab.session.call("Page.navigate", url=self.server.url + "?slow")
        tab.wait_for("document.getElementById('progress').style.width !== ''", 10)
        widths = set()
        while not tab.evaluate("!!(window.jcylTest && jcylTest.ready)"):
            widths.add(tab.evaluate("document.getElementById('progress').style.width"))
            time.sleep(0.02)
        self.assertTrue(any(w not in ("0%", "100%") for w in widths), widths)
        wasm = [e for e in tab.session.events("Network.requestWillBeSent", since=mark)
                if e["request"]["url"].endswith("/jcyl.wasm")]
        self.assertEqual(len(wasm), 1, "the preload and the loader's fetch are one download")

    def test_failed_download_says_so(self):
        broken = os.path.join(self.tmp.name, "broken")
        shutil.copytree(self.site, broken)
        for name in ("jcyl.wasm", "jcyl.wasm.br", "jcyl.wasm.gz"):
            os.remove(os.path.join(broken, name))
        with harness.SiteServer(broken) as server:
            page = self.browser.new_page(server.url)
            self.addCleanup(page.close)
            page.wait_for("!document.getElementById('failure').hidden", 10)
            self.assertEqual(page.evaluate("document.getElementById('failure-text').textContent"),
                             "游戏加载失败，请重新加载")
            self.assertTrue(page.evaluate("document.getElementById('loading').hidden"))

    def test_installable(self):
        page = self.open()
        harness.wait_worker(page, lambda s: s["active"] == "activated")
        self.assertEqual(page.session.call("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = page.session.call("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        parsed = manifest["manifest"] if "manifest" in manifest else None
        if parsed:
            self.assertEqual(parsed.get("name"), "霁川医录")
        sizes = page.evaluate("""Promise.all(['icons/icon-192.png', 'icons/icon-512.png'].map((src) =>
            new Promise((ok) => { const i = new Image(); i.onload = () => ok([i.naturalWidth, i.naturalHeight]);
                                  i.src = src; })))""", await_promise=True)
        self.assertEqual(sizes, [[192, 192], [512, 512]])


class WorkerTest(unittest.TestCase):
    """The service worker across visits, each test with its own site and browser profile."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.build = harness.standin_build(os.path.join(self.tmp.name, "build"), stamp="1")
        self.site = os.path.join(self.tmp.name, "site")
        self.profile = os.path.join(self.tmp.name, "profile")
        os.makedirs(self.profile)
        self.versions = [harness.assemble(self.build, self.site)]

    def start(self, server):
        browser = harness.Browser(profile=self.profile)
        self.addCleanup(browser.close)
        page = browser.new_page(server.url)
        harness.wait_ready(page)
        return browser, page

    def stamp(self, page):
        return harness.command(page, "state")["stamp"]

    def test_second_start_needs_no_network(self):
        server = harness.SiteServer(self.site)
        browser, page = self.start(server)
        harness.wait_worker(page, lambda s: s["active"] == "activated")
        browser.close()
        port = server.port
        server.stop()
        offline = harness.Browser(profile=self.profile)
        self.addCleanup(offline.close)
        page = offline.new_page(f"http://127.0.0.1:{port}/")
        harness.wait_ready(page)
        self.assertEqual(self.stamp(page), "1")
        self.assertTrue(harness.worker_state(page)["controlled"])

    def test_new_version_is_taken_whole_at_the_next_start(self):
        with harness.SiteServer(self.site) as server:
            _, page = self.start(server)
            harness.wait_worker(page, lambda s: s["active"] == "activated")
            # A new version on the server: this start still runs the old one whole, and installs the new.
            harness.standin_build(self.build, stamp="2")
            self.versions.append(harness.assemble(self.build, self.site))
            page.reload()
            harness.wait_ready(page)
            self.assertEqual(self.stamp(page), "1")
            harness.wait_worker(page, lambda s: s["waiting"] == "installed")
            # The next start: the new version and only its cache.
            page.reload()
            harness.wait_ready(page)
            page.wait_for("JSON.parse(jcylTest.command('state')).stamp === '2'", 20)
            state = harness.wait_worker(page, lambda s: s["caches"] == ["jcyl-" + self.versions[1]])
            self.assertEqual((state["active"], state["waiting"]), ("activated", None))

    def test_half_published_version_is_never_taken(self):
        with harness.SiteServer(self.site) as server:
            _, page = self.start(server)
            harness.wait_worker(page, lambda s: s["active"] == "activated")
            # The worker of a new version is published, but one file is still the old one's.
            harness.standin_build(self.build, stamp="3")
            old_script = os.path.join(self.tmp.name, "jcyl.js")
            shutil.copyfile(os.path.join(self.site, "jcyl.js"), old_script)
            self.versions.append(harness.assemble(self.build, self.site))
            for suffix in ("", ".br", ".gz"):
                path = os.path.join(self.site, "jcyl.js" + suffix)
                if os.path.exists(path):
                    os.remove(path)
            shutil.copyfile(old_script, os.path.join(self.site, "jcyl.js"))
            mark = page.session.mark()
            page.evaluate("navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => 0)",
                          await_promise=True)
            time.sleep(1)
            state = harness.wait_worker(page, lambda s: s["installing"] is None)
            self.assertIsNone(state["waiting"], "a version whose file does not match its hash is not installed")
            self.assertEqual(state["caches"], ["jcyl-" + self.versions[0]])
            page.reload()
            harness.wait_ready(page)
            self.assertEqual(self.stamp(page), "1")
            del mark


if __name__ == "__main__":
    unittest.main()
