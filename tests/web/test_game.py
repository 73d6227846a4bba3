"""The game's web build played in headless Chromium at a phone's viewport, by touch: consent, a hospital
founded with its name typed through the input method, the beginner's guide, days at 加速; the same
hospital after a reload and after the browser was killed; one tab at a time; an offline second start;
storage refused or full. run.py --site SITE runs it."""

import json
import os
import tempfile
import time
import unittest

import harness
from player import Player

SITE = os.environ.get("JCYL_WEB_SITE")

# What a saved slot must give back whole: the hospital as the driver's state shows it.
SAVED = ["yiYuanName", "yiYuanDengJi", "yiYuanZiJin", "yiYuanCunHuoDay", "date", "daiChuLiShiJian", "isPoChan",
         "playerYiShengs", "playerkeShis", "yiYuanZhuangTaiList", "currentZhiDao", "tongGuanTongJi"]


# A department's patient flow of the day that ran last, which the game recomputes and never saves.
DAY_FLOW = {"jieDaiBingRen", "bingRenZhiYu", "bingRenZhiYuDengJi", "zhiYuShouYi"}


def differences(a, b, path=""):
    """Where two states differ, as paths (playerkeShis[2].keYanDengJi: 1 != 2)."""
    if isinstance(a, dict) and isinstance(b, dict):
        return [d for k in sorted(set(a) | set(b)) for d in differences(a.get(k), b.get(k), f"{path}.{k}")]
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        return [d for i, (x, y) in enumerate(zip(a, b)) for d in differences(x, y, f"{path}[{i}]")]
    return [] if a == b else [f"{path}: {a!r} != {b!r}"]


def saved(state):
    kept = {key: state.get(key) for key in SAVED}
    kept["playerkeShis"] = [{k: v for k, v in keShi.items() if k not in DAY_FLOW} for keShi in kept["playerkeShis"]]
    return kept


@unittest.skipUnless(SITE, "no web build's site given (run.py --site)")
class GameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = harness.SiteServer(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.profile = os.path.join(self.tmp.name, "profile")
        os.makedirs(self.profile)

    def browser(self, **kwargs):
        browser = harness.Browser(profile=self.profile, **kwargs)
        self.addCleanup(browser.close)
        return browser

    def open(self, browser, phone=(390, 844, 3), scripts=()):
        page = browser.new_page(self.server.url, phone=phone, scripts=[harness.FLUSH_PROBE, *scripts])
        try:
            harness.wait_ready(page, timeout=120)
        except harness.CdpError:
            raise AssertionError("the game did not show its first frame:\n" + page.logs())
        return page, Player(page)

    def open_slot(self, player):
        """Opens the first slot's hospital; its state as it opened, before a day can pass."""
        player.tap("CunDangPanel/PreCunDangItem0")
        player.tap("CunDangPanel/@进入医院")
        return harness.state_when_shown(player.page, "MainPanel/@招聘")

    def play_to_running_hospital(self, browser, scripts=()):
        """Consent, 仁心医院 founded by touch, the whole guide, 加速 and twenty days."""
        page, player = self.open(browser, scripts=scripts)
        canvas = page.evaluate("(() => { const c = document.getElementById('screen');"
                               " return [c.width, c.height, c.clientWidth, c.clientHeight]; })()")
        self.assertEqual(canvas, [1170, 2532, 390, 844], "the canvas at device pixels")
        player.agree()
        player.found("仁心")
        player.follow_guide()
        self.assertEqual(player.state()["currentZhiDao"], "End")
        self.assertEqual(len(player.state()["playerYiShengs"]), 7)
        player.tap("MainPanel/@加速")
        player.play_days(20)
        return page, player

    def reopen(self, browser):
        page, player = self.open(browser)
        return page, player, self.open_slot(player)

    def assert_whole(self, state, last_day):
        self.assertEqual((state["yiYuanName"], state["currentZhiDao"], len(state["playerYiShengs"])),
                         ("仁心医院", "End", 7))
        self.assertLessEqual(state["yiYuanCunHuoDay"], last_day)

    def test_played_by_touch_survives_a_reload_and_a_kill(self):
        browser = self.browser()
        page, player = self.play_to_running_hospital(browser)
        page.reload()
        harness.wait_ready(page, timeout=120)
        self.open_slot(player)
        self.assert_whole(player.state(), player.day())
        # Killed during play at 加速: the slot opens whole (the ticks whose flush had not ended are gone).
        player.play_days(5)
        seen = player.day()
        browser.kill()
        _, player, _ = self.reopen(self.browser())
        self.assert_whole(player.state(), seen)
        self.assertGreater(player.day(), 20)

    def test_reload_and_kill_keep_every_saved_day(self):
        browser = self.browser()
        page, player = self.play_to_running_hospital(browser)
        # A screen open holds the days; the state then, once its flush ended, is what a reload gives back.
        player.hold_days()
        harness.wait_flushed(page)
        before = saved(player.state())
        page.reload()
        harness.wait_ready(page, timeout=120)
        self.assertEqual(differences(saved(self.open_slot(player)), before), [])
        # Killed while a screen holds the days and the last flush has ended: nothing is lost.
        player.play_days(5)
        player.hold_days()
        harness.wait_flushed(page)
        before = saved(player.state())
        browser.kill()
        _, _, reopened = self.reopen(self.browser())
        self.assertEqual(differences(saved(reopened), before), [])

    def test_full_storage_is_said_and_keeps_every_saved_day(self):
        browser = self.browser()
        page, player = self.play_to_running_hospital(browser, scripts=[harness.FULL_STORAGE])
        player.hold_days()
        harness.wait_flushed(page)
        # The site's storage full: every write from now on is refused for its quota. What the game holds now,
        # with the days held and everything committed in IndexedDB, is what was saved.
        page.evaluate("window.jcylStorageFull = true")
        player.wait_until(lambda: player.get("WebStorage.settled"), "every commit in IndexedDB", 10)
        before = saved(player.state())
        # The days go on and their first flush fails; the message comes over the hospital, once, after the
        # decisions of the day.
        player.tap("RenYuanPanel/@关闭")
        full = "浏览器禁止保存，存档将在关闭页面后丢失"

        def told():
            dialog = player.dialog()
            if dialog.get("open") and full not in dialog["text"]:
                player.tap("SelectPanel/buttonTextList0")
            return full in dialog.get("text", "")

        player.wait_until(told, "the message in the hospital once a write was refused", 30)
        self.assertTrue(player.get("WebStorage.refused"))
        # The game plays on in memory; what IndexedDB held before the refusal is what the next start opens.
        player.play_days(3)
        self.assertGreater(player.day(), before["yiYuanCunHuoDay"])
        browser.kill()
        _, _, reopened = self.reopen(self.browser())
        self.assertEqual(differences(saved(reopened), before), [])

    def test_name_composed_by_an_input_method_arrives_whole(self):
        _, player = self.open(self.browser())
        player.agree()
        player.type_name("仁心", reading="renxin")

    def test_second_tab_plays_nothing(self):
        browser = self.browser()
        first, player = self.open(browser)
        player.agree()
        second = browser.new_page(self.server.url)
        # The second tab's module shows the notice in place of the game: no game, no test hook.
        second.wait_for("document.getElementById('loading').hidden", 60)
        self.assertEqual(second.evaluate("document.getElementById('notice').textContent"),
                         "游戏已在另一个标签页中打开")
        time.sleep(1)
        self.assertFalse(second.evaluate("!!(window.jcylTest && jcylTest.ready)"))
        second.screenshot(os.path.join(self.tmp.name, "second-tab.png"))
        self.assertTrue(player.shown("CunDangPanel/PreCunDangItem0"), "the first tab plays on")
        first.session.call("Page.bringToFront")
        player.tap("CunDangPanel/PreCunDangItem0")
        player.wait_shown("CunDangPanel/@请为新医院命名")

    def test_second_start_offline(self):
        browser = self.browser()
        page, player = self.open(browser)
        player.agree()
        harness.wait_worker(page, lambda s: s["active"] == "activated", timeout=120)
        browser.close()
        port = self.server.port
        self.server.stop()
        try:
            offline = self.browser()
            page = offline.new_page(f"http://127.0.0.1:{port}/")
            harness.wait_ready(page, timeout=120)
            Player(page).wait_shown("CunDangPanel/PreCunDangItem0")
        finally:
            type(self).server = harness.SiteServer(SITE, port=port)

    def test_refused_storage_is_said_and_the_game_plays(self):
        # The browser set to keep no site data, as a private window or a strict setting does.
        os.makedirs(os.path.join(self.profile, "Default"))
        with open(os.path.join(self.profile, "Default", "Preferences"), "w") as f:
            json.dump({"profile": {"default_content_setting_values": {"cookies": 2}}}, f)
        _, player = self.open(self.browser())
        player.agree()
        player.wait_until(lambda: "浏览器禁止保存，存档将在关闭页面后丢失" in player.dialog().get("text", ""),
                          "the message on the slot screen", 20)
        player.tap("SelectPanel/buttonTextList0")
        player.found("仁心")
        player.wait_until(lambda: player.guide_step() == 1, "the guide's first step: the game plays", 20)


if __name__ == "__main__":
    unittest.main()
