"""Headless Chromium for the browser tests and benchmarks: a fresh profile (or a kept one), a phone's
viewport and touch, and the taps of a player's finger through the DevTools protocol."""

import base64
import os
import shutil
import signal
import subprocess
import tempfile
import time

from cdp import CdpError, Connection, Session

# A phone's browser, so that the game's input method and layout take the phone's paths.
ANDROID_UA = ("Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
              "Chrome/120.0.0.0 Mobile Safari/537.36")


def find_chromium():
    for name in (os.environ.get("JCYL_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def _read_words(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().split()
    except FileNotFoundError:
        return []


class Browser:
    """One Chromium process. `profile` keeps the user data folder across processes (a kill and a reopen)."""

    def __init__(self, profile=None, extra_args=()):
        self.chromium = find_chromium()
        if not self.chromium:
            raise RuntimeError("no Chromium found (install Debian's chromium or set JCYL_CHROMIUM)")
        self._own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="jcyl-chromium-")
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        args = [self.chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-default-browser-check", "--disable-features=Translate,MediaRouter",
                "--enable-unsafe-swiftshader", f"--user-data-dir={self.profile}",
                "--remote-debugging-port=0", *extra_args]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")
        args.append("about:blank")
        self._log = open(os.path.join(self.profile, "chromium.log"), "ab")
        self.process = subprocess.Popen(args, stdout=self._log, stderr=self._log, start_new_session=True)
        deadline = time.monotonic() + 30
        while len(_read_words(port_file)) < 2:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.kill()
                raise RuntimeError(f"Chromium did not start (see {self._log.name})")
            time.sleep(0.05)
        port, path = _read_words(port_file)[:2]
        self.connection = Connection(f"ws://127.0.0.1:{port}{path}")

    def new_page(self, url="about:blank", phone=(390, 844, 3), scripts=()):
        """A new tab with a phone's viewport (CSS width, height, device pixel ratio) and touch; SCRIPTS run
        in every document it opens, before the document's own."""
        target = self.connection.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        page = Page(Session(self.connection, target))
        if phone:
            page.emulate_phone(*phone)
        for source in scripts:
            page.session.call("Page.addScriptToEvaluateOnNewDocument", source=source)
        if url != "about:blank":
            page.navigate(url)
        return page

    def kill(self):
        """The browser killed at once, as a phone's system ends it: nothing of it runs afterwards."""
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        self._finish()

    def _finish(self):
        if hasattr(self, "connection"):
            self.connection.close()
        self._log.close()

    def close(self, keep_profile=False):
        try:
            self.connection.call("Browser.close", timeout=10)
            self.process.wait(timeout=10)
        except (CdpError, subprocess.TimeoutExpired, OSError):
            pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        self._finish()
        if self._own_profile and not keep_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    def __init__(self, session):
        self.session = session
        for domain in ("Page", "Runtime", "Network"):
            session.call(f"{domain}.enable")

    def emulate_phone(self, width, height, dpr, landscape=False):
        s = self.session
        s.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=dpr, mobile=True,
               screenOrientation={"type": "landscapePrimary" if landscape else "portraitPrimary",
                                  "angle": 90 if landscape else 0})
        s.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        s.call("Emulation.setUserAgentOverride", userAgent=ANDROID_UA, platform="Linux armv8l")

    def navigate(self, url, wait_load=True, timeout=60):
        mark = self.session.mark()
        answer = self.session.call("Page.navigate", url=url)
        if answer.get("errorText"):
            raise CdpError(f"navigating to {url}: {answer['errorText']}")
        if wait_load:
            self.session.wait_event("Page.loadEventFired", since=mark, timeout=timeout)

    def reload(self, timeout=60):
        mark = self.session.mark()
        self.session.call("Page.reload", ignoreCache=False)
        self.session.wait_event("Page.loadEventFired", since=mark, timeout=timeout)

    def evaluate(self, expression, await_promise=False, timeout=60):
        return self.session.evaluate(expression, await_promise, timeout)

    def wait_for(self, expression, timeout=30):
        return self.session.wait_for(expression, timeout)

    def tap(self, x, y, hold=0.05):
        """A finger's tap at (x, y) in CSS pixels of the viewport."""
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
        self.session.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        time.sleep(hold)
        self.session.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        data = self.session.call("Page.captureScreenshot", format="png", captureBeyondViewport=False)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def logs(self):
        """The page's console lines and uncaught exceptions so far, for a failing test's message."""
        lines = []
        for e in self.session.events("Runtime.consoleAPICalled"):
            lines.append(e["type"] + ": " + " ".join(str(a.get("value", a.get("description", ""))) for a in e["args"]))
        for e in self.session.events("Runtime.exceptionThrown"):
            d = e["exceptionDetails"]
            lines.append("exception: " + (d.get("exception", {}).get("description") or d.get("text", "")))
        return "\n".join(lines)

    def close(self):
        self.session.connection.call("Target.closeTarget", {"targetId": self.session.target_id})
