"""A player of the real web game in a page: taps by item path, types through the input method, follows
the beginner's guide, lets days pass. Read-only looks go through the page's test hook (the driver's
state, get, key and dialog); everything that changes the game is a touch."""

import json
import time

import harness

# The guide's steps in order: each target's item path (ZhiDaoPanel/zhiDaoButton: a tap anywhere).
ANYWHERE = "ZhiDaoPanel/zhiDaoButton"
GUIDE_TO_HIRING = [(1, "MainPanel/@招聘"), (2, ANYWHERE), (3, ANYWHERE), (4, ANYWHERE),
                   (5, "ZhaoPinTypePanel/@社会招聘"), (6, "SelectPanel/buttonTextList1")]
GUIDE_AFTER_HIRING = [(9, "MainPanel/@门诊"), (10, "RenYuanPanel/PreRenYuanItem0/renYuanBkGo"),
                      (11, "RenYuanPanel/@关闭"), (12, "MainPanel/@目标"), (13, "SelectPanel/buttonTextList1"),
                      (14, "MainPanel/@科室"), (15, "KeShiPanel/@内科"), (16, "KeShiPanel/keYanButtonText"),
                      (17, "SelectPanel/buttonTextList1"), (18, ANYWHERE), (19, ANYWHERE),
                      (20, "KeShiPanel/@关闭")]


class Player:
    def __init__(self, page):
        self.page = page

    # Looks.
    def command(self, line):
        return harness.command(self.page, line)

    def state(self):
        answer = self.command("state")
        if not answer.get("ok"):
            raise AssertionError(f"state: {answer}")
        return answer

    def get(self, path):
        answer = self.command(f"get {path}")
        return answer.get("value") if answer.get("ok") else None

    def dialog(self):
        return self.command("dialog")

    def shown(self, path):
        return harness.item_rect(self.page, path) is not None

    def wait_shown(self, path, timeout=20):
        deadline = time.monotonic() + timeout
        while not self.shown(path):
            if time.monotonic() > deadline:
                raise AssertionError(f"no visible item at {path} in {timeout} s")
            time.sleep(0.05)

    def wait_until(self, condition, what, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"not {what} in {timeout} s")
            time.sleep(0.05)

    # Touches.
    def tap(self, path, timeout=20):
        if path.startswith("SelectPanel/"):
            # A question's buttons take taps only once it has shown a moment: a player sees it first.
            self.wait_until(lambda: self.get("SelectPanel.tapsArmed"), "the question's buttons armed", timeout)
        return harness.tap_item(self.page, path, timeout)

    def type_text(self, text, reading=None):
        """TEXT typed as a phone's keyboard gives it: with a READING, an input method's composition of the
        reading committed at once as TEXT; without, the text inserted as it stands (a handwriting or
        symbol keyboard)."""
        s = self.page.session
        if reading:
            s.call("Input.imeSetComposition", text=reading, selectionStart=len(reading),
                   selectionEnd=len(reading))
        s.call("Input.insertText", text=text)

    # The game's paths.
    def agree(self):
        self.tap("YinSiZhengCeSelectPanel/@同  意")
        self.wait_shown("CunDangPanel/PreCunDangItem0")

    def type_name(self, name, reading=None):
        """The new hospital's name typed into the slot screen's field, which must then hold it whole."""
        self.tap("CunDangPanel/PreCunDangItem0")
        self.tap("CunDangPanel/@请为新医院命名")
        time.sleep(0.2)
        self.type_text(name, reading)
        self.wait_until(lambda: self.get("CunDangPanel.yiYuanNameInputField.text") == name,
                        f"{name} in the name field (it holds "
                        f"{self.get('CunDangPanel.yiYuanNameInputField.text')!r})", 5)

    def found(self, name, reading=None):
        self.type_name(name, reading)
        self.tap("CunDangPanel/@确  定")
        self.wait_until(lambda: self.command("state").get("yiYuanName") == name + "医院", "founded", 10)

    def guide_step(self):
        return self.get("ZhiDaoPanel.currentItem.zhiDao") or 0

    def guide(self, steps):
        for step, path in steps:
            self.wait_until(lambda: self.guide_step() == step, f"the guide at step {step}", 30)
            time.sleep(0.1)  # the overlay lies on its laid-out target a few frames after the step shows
            self.tap(path)
            self.wait_until(lambda: self.guide_step() != step, f"step {step} done by a tap on {path}", 10)

    def follow_guide(self):
        """The whole beginner's guide by touch, from the main screen of a new hospital to its end."""
        self.guide(GUIDE_TO_HIRING)
        self.tap("SelectPanel/buttonTextList0")  # the recruitment's notice, no step
        self.wait_shown("MianShiPanel/PreMianShiRenYuanItem0", 60)
        for _ in range(7):
            self.guide([(7, "MianShiPanel/PreMianShiRenYuanItem0"), (8, "MianShiPanel/@聘  用")])
        self.guide(GUIDE_AFTER_HIRING)
        self.wait_until(lambda: self.dialog().get("text", "").startswith("新手指导完成"), "the guide's end", 10)
        self.tap("SelectPanel/buttonTextList0")

    def answer_dialogs(self):
        """Answers each decision that is open with its first button, until none is."""
        while self.dialog().get("open"):
            self.tap("SelectPanel/buttonTextList0")
            time.sleep(0.2)

    def hold_days(self, timeout=40):
        """Opens the personnel screen, which holds the days, once no decision covers the main screen; tapped
        again when a decision that opened just then took the tap."""
        deadline = time.monotonic() + timeout
        while True:
            self.answer_dialogs()
            self.tap("MainPanel/@门诊")
            try:
                self.wait_shown("RenYuanPanel/@关闭", 3)
                return
            except AssertionError:
                if time.monotonic() > deadline:
                    raise

    def day(self):
        return self.state()["yiYuanCunHuoDay"]

    def play_days(self, days, timeout=None):
        """Lets DAYS game days pass on the running hospital, answering each decision with its first
        button as a hurried player would."""
        target = self.day() + days
        deadline = time.monotonic() + (timeout or days * 2 + 30)
        while self.day() < target:
            if time.monotonic() > deadline:
                raise AssertionError(f"day {self.day()} of {target}: the days stopped ({json.dumps(self.dialog())})")
            if self.dialog().get("open"):
                self.tap("SelectPanel/buttonTextList0")
                time.sleep(0.1)
            time.sleep(0.1)
