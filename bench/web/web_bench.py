#!/usr/bin/env python3
"""The web game's figures in headless Chromium, each beside the desktop's where one exists, measured in
the same run. A benchmark prints figures; it never fails on them.

    python3 bench/web/web_bench.py SITE [--desktop BUILD_DIR] [--runs N] [--only download,start,...]

- download: the bytes the server sent for a first visit (the page, the module, and the service worker's
  install, which only revalidates), once with brotli and once with gzip only; goal at most 6 MB.
- start: a first visit on a throttled phone (10 Mbit/s, 150 ms latency, the CPU 4 times slower) to the
  first frame, and a repeat visit (a later start of the browser, the service worker's cache) with the
  same CPU; goals 8 s and 1.5 s. Beside them the desktop window offscreen to the slot screen's first frame.
- day: 60 s of the top hospital (bench/web/top-hospital.json, written by the desktop's jcyl-fixture and
  carried into the browser's storage) at 加速, decisions answered by touch: the game's frame work on the
  frames where a day passed (p50, p99, max; goal p99 at most 4 ms), the share of frames longer than a
  60 Hz frame (intervals of the page's animation frames), and the IndexedDB flushes (their time from the
  transaction's start to its completion, and how many per day). Beside them the desktop's whole game days
  of the same hospital and its one commit per day (jcyl_bench). --dpr sets the phone's pixel ratio: headless
  Chromium draws WebGL in software, so the frames' pace there follows the canvas's pixels, not the game.
- kill: the browser killed at random moments of that play and opened again: the days lost (goal at most the
  last unflushed tick) and whether the slot opened whole.
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

import harness  # noqa: E402
from player import Player  # noqa: E402

MB = 1_000_000
FIXTURE = os.path.join(HERE, "top-hospital.json")
TODAY = "2027-03-01"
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


# Set before the module runs: each animation frame's work (every callback of that frame, the game's step and
# Qt's drawing), and whether the game's date moved in it; each IndexedDB write transaction's time.
PLAY_PROBE = """(() => {
  const rec = window.jcylProbe = { on: false, frames: [], flushes: [] };
  const raf = window.requestAnimationFrame.bind(window);
  const date = () => {
    const answer = window.jcylTest ? JSON.parse(jcylTest.command("get MainPanel.yiYuanShiJianText.text")) : {};
    return answer.ok ? answer.value : null;
  };
  let frame = null;
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    try {
      callback(t);
    } finally {
      if (rec.on) {
        const work = performance.now() - start;
        if (!frame || frame.t !== t) rec.frames.push(frame = { t, work: 0, day: null });
        frame.work += work;
        frame.day = date();  // read after the timing: what the frame's work left
      }
    }
  });
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, options) {
    const tx = transaction.call(this, names, mode, options);
    if (mode === "readwrite" && rec.on) {
      const start = performance.now();
      tx.addEventListener("complete", () => rec.flushes.push(performance.now() - start));
    }
    return tx;
  };
})();"""

def percentiles(values):
    values = sorted(values)
    if not values:
        return "none"
    at = lambda q: values[min(len(values) - 1, int(q * len(values)))]
    return f"p50 {at(0.5):.2f} ms, p99 {at(0.99):.2f} ms, max {values[-1]:.2f} ms ({len(values)})"


def top_hospital(desktop, folder):
    """The top hospital's data folder, written by the desktop's jcyl-fixture through the game's own code."""
    fixture = os.path.abspath(os.path.join(desktop, "fixture", "jcyl-fixture"))
    subprocess.run([fixture, FIXTURE, "--data", folder, "--today", TODAY], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return folder


def open_top_hospital(browser, server, folder, dpr=3):
    """The game's page with the top hospital as its saves (through the game's own storage, the test hook's
    importFolder), its slot entered."""
    page = browser.new_page(phone=(390, 844, dpr), scripts=[PLAY_PROBE])
    page.navigate(server.url)
    harness.wait_ready(page, timeout=120)
    harness.import_folder(page, folder)
    player = Player(page)
    player.tap("CunDangPanel/PreCunDangItem0")
    player.tap("CunDangPanel/@进入医院")
    player.wait_shown("MainPanel/@加速")
    return page, player


def answer_decisions(player, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if player.dialog().get("open"):
            player.tap("SelectPanel/buttonTextList0")
        time.sleep(0.2)


def day(site, desktop, seconds, dpr):
    print(f"== day: {seconds} s of the top hospital at 加速 in the browser, 390 x 844 at device pixel ratio {dpr}")
    with tempfile.TemporaryDirectory() as work, harness.SiteServer(site) as server, harness.Browser() as browser:
        folder = top_hospital(desktop, os.path.join(work, "data"))
        page, player = open_top_hospital(browser, server, folder, dpr)
        player.tap("MainPanel/@加速")
        first = player.day()
        page.evaluate("jcylProbe.on = true")
        answer_decisions(player, seconds)
        page.evaluate("jcylProbe.on = false")
        days = player.day() - first
        probe = page.evaluate("jcylProbe")
    frames = probe["frames"]
    day_frames, last = [], None
    for f in frames:
        if f["day"] is not None and last is not None and f["day"] != last:
            day_frames.append(f["work"])
        if f["day"] is not None:
            last = f["day"]
    intervals = [b["t"] - a["t"] for a, b in zip(frames, frames[1:])]
    over = lambda limit: 100 * sum(1 for i in intervals if i > limit) / max(1, len(intervals))
    print(f"game days: {days} in {seconds} s; frames: {len(frames)}")
    print(f"a frame where a day passed (the game's step, its flush's start and Qt's drawing): "
          f"{percentiles(day_frames)} (goal p99 4 ms)")
    print(f"every frame's work: {percentiles([f['work'] for f in frames])}")
    print(f"frames longer than 16.7 ms (+1 ms of the clock's jitter): {over(17.7):.1f} % (goal 5 %); "
          f"a frame missed (over 25 ms): {over(25):.1f} %")
    flushes = probe["flushes"]
    print(f"IndexedDB flushes: {len(flushes)}, {len(flushes) / max(1, days):.2f} a day; their time in IndexedDB: "
          f"{percentiles(flushes)}")
    desktop_days(desktop)


def desktop_days(desktop):
    bench = os.path.abspath(os.path.join(desktop, "bench", "jcyl_bench"))
    out = subprocess.run([bench, "--benchmark_filter=BM_TopHospitalGameDays/3/|BM_StoreDayTopHospital_AsBuilt",
                          "--benchmark_format=json"], capture_output=True, text=True, cwd=tempfile.gettempdir())
    for b in json.loads(out.stdout)["benchmarks"]:
        if b["name"].endswith("repeats:5_median"):
            print(f"desktop, a whole game day of the top hospital (median of 5 runs of 3 years): "
                  f"p50 {b['day_us_p50'] / 1000:.2f} ms, p99 {b['day_us_p99'] / 1000:.2f} ms, "
                  f"max {b['day_us_max'] / 1000:.2f} ms")
        if b["name"].startswith("BM_StoreDayTopHospital_AsBuilt"):
            print(f"desktop, the day's one commit to SQLite: p50 {b['median_ms']:.2f} ms, p99 {b['p99_ms']:.2f} ms, "
                  f"max {b['max_ms']:.2f} ms ({b['bytes_per_day'] / 1000:.1f} kB a day)")


def kill(site, desktop, runs):
    print(f"== kill: the browser killed during play at 加速, {runs} times")
    lost, whole = [], 0
    with tempfile.TemporaryDirectory() as work, harness.SiteServer(site) as server:
        folder = top_hospital(desktop, os.path.join(work, "data"))
        profile = os.path.join(work, "profile")
        os.makedirs(profile)
        browser = harness.Browser(profile=profile)
        _, player = open_top_hospital(browser, server, folder)
        player.tap("MainPanel/@加速")
        chance = random.Random(7)
        for _ in range(runs):
            answer_decisions(player, chance.uniform(2, 6))
            seen = player.day()
            browser.kill()
            browser = harness.Browser(profile=profile)
            page = browser.new_page(server.url)
            harness.wait_ready(page, timeout=120)
            player = Player(page)
            player.tap("CunDangPanel/PreCunDangItem0")
            player.tap("CunDangPanel/@进入医院")
            player.wait_shown("MainPanel/@加速")
            whole += 1
            lost.append(seen - player.day())
            player.tap("MainPanel/@加速")
        browser.close()
    print(f"days lost (the last day seen before the kill less the day reopened): {sorted(lost)}; "
          f"the slot opened whole {whole} of {runs} times (goal: at most the last unflushed tick)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", help="the web build's site folder (build-web/site)")
    parser.add_argument("--desktop", help="a desktop build folder (build-ci) for the desktop's figures")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=int, default=60, help="of play for the day's figures")
    parser.add_argument("--dpr", type=float, default=3,
                        help="the phone's device pixel ratio for the day's figures (headless Chromium draws "
                             "WebGL in software, whose cost grows with the pixels)")
    parser.add_argument("--only", default="download,start,day,kill",
                        help="comma-separated: download,start,day,kill")
    args = parser.parse_args()
    only = set(args.only.split(","))
    if only & {"day", "kill"} and not args.desktop:
        sys.exit("web_bench.py: day and kill need --desktop (its jcyl-fixture writes the top hospital)")
    if "download" in only:
        download(args.site)
    if "start" in only:
        start(args.site, args.runs, args.desktop)
    if "day" in only:
        day(args.site, args.desktop, args.seconds, args.dpr)
    if "kill" in only:
        kill(args.site, args.desktop, args.runs)


if __name__ == "__main__":
    main()
