#!/usr/bin/env python3
"""The web game's pictures for docs/screenshots/web-*.png, played by touch in headless Chromium: the
loading view, the consent and slot screens and a new hospital's main screen at the smallest and the
largest phone the page is made for, the landscape notice and a second tab of the game.

    python3 tests/web/shots.py build-web/site [OUT_DIR]   (default docs/screenshots)
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from player import Player  # noqa: E402

PHONES = [("360x640", (360, 640, 2)), ("430x932", (430, 932, 3))]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    site = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) == 3 else os.path.join(harness.REPO, "docs", "screenshots")
    with harness.SiteServer(site) as server:
        for name, phone in PHONES:
            with harness.Browser() as browser:
                page = browser.new_page(phone=phone)
                if name == PHONES[0][0]:
                    # The loading view, caught halfway on a slow line.
                    page.session.call("Network.emulateNetworkConditions", offline=False, latency=100,
                                      downloadThroughput=500_000, uploadThroughput=500_000)
                    page.navigate(server.url, wait_load=False)
                    page.wait_for("parseInt(document.getElementById('progress').style.width) >= 30", 120)
                    page.screenshot(os.path.join(out, "web-loading.png"))
                    page.session.call("Network.emulateNetworkConditions", offline=False, latency=0,
                                      downloadThroughput=-1, uploadThroughput=-1)
                else:
                    page.navigate(server.url)
                harness.wait_ready(page, timeout=120)
                player = Player(page)
                player.wait_shown("YinSiZhengCeSelectPanel/@同  意")
                shot(page, out, f"web-{name}-consent.png")
                player.agree()
                shot(page, out, f"web-{name}-cundang.png")
                player.found("仁心")
                player.wait_until(lambda: player.guide_step() == 1, "the guide's first step", 20)
                shot(page, out, f"web-{name}-main.png")
                if name == PHONES[0][0]:
                    second = browser.new_page(server.url, phone=phone)
                    second.wait_for("document.getElementById('loading').hidden", 60)
                    shot(second, out, "web-second-tab.png")
                if name == PHONES[-1][0]:
                    page.emulate_phone(932, 430, 3, landscape=True)
                    shot(page, out, "web-landscape.png")
    print(f"pictures in {out}")


def shot(page, out, name):
    time.sleep(0.6)  # a few frames for the screen's animations to settle
    page.screenshot(os.path.join(out, name))


if __name__ == "__main__":
    main()
