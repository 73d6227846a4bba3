#!/usr/bin/env python3
"""The web game's figures in headless Chromium, each beside the desktop's where one exists, measured in
the same run. A benchmark prints figures; it never fails on them.

    python3 bench/web/web_bench.py SITE [--desktop BUILD_DIR] [--runs N] [--only download,start,...]

- download: the bytes the server sent for a first visit (the page, the module, and the service worker's
  install, which only revalidates), once with brotli and once with gzip only; goal at most 6 MB.
- start: a first visit on a throttled phone (10 Mbit/s, 150 ms latency, the CPU 4 times slower) to the
  first frame, and a repeat visit (a later start of the browser, the service worker's cache) with the
  same CPU; goals 8 s and 1.5 s. Beside them the desktop window offscreen to the slot screen's first frame.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

import harness  # noqa: E402

MB = 1_000_000
PHONE_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 10_000_000 / 8,
                 "uploadThroughput": 10_000_000 / 8}
CPU_SLOWDOWN = 4
# Set before the page's own scripts: the moment of the first frame, on the page's clock (0 = navigation).
FIRST_FRAME_PROBE = """(() => {
  const look = () => {
    if (window.jcylTest && window.jcylTest.ready) window.jcylFirstFrameAt = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();"""


def spread(values, unit="ms", digits=0):
    values = sorted(values)
    fmt = f"{{:.{digits}f}}"
    if len(values) == 1:
        return f"{fmt.format(values[0])} {unit}"
    return (f"median {fmt.format(statistics.median(values))} {unit} (min {fmt.format(values[0])}, "
            f"max {fmt.format(values[-1])}, {len(values)} runs)")


def download(site):
    print("== download: bytes sent for a first visit (page, module, the service worker's install)")
    for codings in (("br", "gzip"), ("gzip",)):
        with harness.SiteServer(site, codings=codings) as server, harness.Browser() as browser:
            page = browser.new_page(server.url)
            harness.wait_ready(page, timeout=120)
            harness.wait_worker(page, lambda s: s["active"] == "activated", timeout=120)
            time.sleep(0.5)
            files = dict(server.server.sent.files)
        total = sum(size for _, size in files.values())
        name = "brotli" if "br" in codings else "gzip"
        print(f"{name}: {total / MB:.2f} MB in {sum(c for c, _ in files.values())} answers (goal 6 MB)")
        for path, (count, size) in sorted(files.items(), key=lambda item: -item[1][1])[:6]:
            print(f"  {path}: {size / MB:.3f} MB" + (f" ({count} answers)" if count > 1 else ""))
    raw = sum(os.path.getsize(os.path.join(root, f)) for root, _, names in os.walk(site) for f in names
              if not f.endswith((".br", ".gz")))
    print(f"the site's files uncompressed: {raw / MB:.2f} MB")


def visit(browser, url, network):
    page = browser.new_page()
    s = page.session
    s.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME_PROBE)
    s.call("Emulation.setCPUThrottlingRate", rate=CPU_SLOWDOWN)
    if network:
        s.call("Network.emulateNetworkConditions", **network)
    page.navigate(url, wait_load=False)
    at = page.wait_for("window.jcylFirstFrameAt", timeout=180)
    return page, at


def start(site, runs, desktop):
    print(f"== start: a phone's first and repeat visit (CPU {CPU_SLOWDOWN}x slower; first visit at 10 Mbit/s, "
          "150 ms latency)")
    first, repeat = [], []
    with harness.SiteServer(site) as server:
        for _ in range(runs):
            with tempfile.TemporaryDirectory() as profile:
                browser = harness.Browser(profile=profile)
                page, at = visit(browser, server.url, PHONE_NETWORK)
                first.append(at)
                page.session.call("Emulation.setCPUThrottlingRate", rate=1)
                harness.wait_worker(page, lambda s: s["active"] == "activated", timeout=180)
                browser.close()
                browser = harness.Browser(profile=profile)
                _, at = visit(browser, server.url, PHONE_NETWORK)
                repeat.append(at)
                browser.close()
    print(f"first visit to the first frame: {spread(first)} (goal 8000 ms)")
    print(f"repeat visit to the first frame: {spread(repeat)} (goal 1500 ms)")
    if desktop:
        print(f"desktop window offscreen to the slot screen's first frame: {spread(desktop_start(desktop, runs))}")


def desktop_start(build, runs):
    window = os.path.join(build, "app", "jcyl")
    times = []
    with tempfile.TemporaryDirectory() as data:
        script = os.path.join(data, "first-frame.script")
        with open(script, "w") as f:
            f.write("start agree\nframe\n")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        for i in range(runs + 1):
            begin = time.monotonic()
            proc = subprocess.Popen([window, "--offscreen", "--data", data, "--script", script], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            for _ in range(2):
                proc.stdout.readline()
            took = (time.monotonic() - begin) * 1000
            proc.wait()
            if i:  # the first run warms the caches and gives consent
                times.append(took)
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", help="the web build's site folder (build-web/site)")
    parser.add_argument("--desktop", help="a desktop build folder (build-ci) for the desktop's figures")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", default="download,start", help="comma-separated: download,start")
    args = parser.parse_args()
    only = set(args.only.split(","))
    if "download" in only:
        download(args.site)
    if "start" in only:
        start(args.site, args.runs, args.desktop)


if __name__ == "__main__":
    main()
