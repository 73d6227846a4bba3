#!/usr/bin/env python3
"""A director who plays one hospital of 霁川医录 through jcyl-cli, from founding to 三级特等, bankruptcy
or the year cap, as a player would: he reads the screens and the dialogs and taps, and never writes the
store or sets the game's state.

    python3 tools/balance/director.py --cli build/jcyl-cli --director careful --seed 1 [--years 3]
    python3 tools/balance/director.py --cli build/jcyl-cli --soak --years 50

prints one JSON line with the game's course (the dates of every grade from the timeline, the money on
every 1st of the month, loans, bankruptcy) and exits with status 1 when the run failed: a command the
driver refused, a dialog the director does not know, 1000 commands without a new day.

The careful director
--------------------
- Founds the hospital on a fresh data folder, agrees to consent, follows the beginner's guide step by
  step (its recruitment hires all seven candidates), then switches speed-up on and answers the survey.
- Reserve: three months of wages, maintenance and loan instalment. Nothing is bought while it would leave
  less than the reserve; a loan is taken only when a month cannot be paid.
- Pays every bill, approves the logistics budget, and approves the year-end bonus when the funds still
  hold the reserve after it.
- Staffing: every department gets the doctors on duty its most crowded day needs (the patient formula at
  its research, grade and level, counting research under way and, from October on, the next grade once
  every goal is met), so that nobody stays over his capacity. Social recruitment first; a head-hunter for
  the department that lacks a title the next grade requires (副主任医师 from 二级丙等, 主任医师 from
  三级丙等); a recruitment that no longer serves a need is ended early. From a batch he hires, for each
  short department, its candidate (a batch never holds two of one department), and a candidate who brings
  a required title his department or the hospital lacks, or a teaching title above his department's
  best; he rejects the rest, and never hires one close to retirement.
- Each month he reads the goals dialog and works on the unmet conditions first: research where a
  department is below the required level (one level further when the money is ample, and while the
  profit target is unmet one level above the best department, since research brings patients); expansion of the
  departments closest to the required level, buying the missing equipment on the black market at 0.8 of
  the list price or more (theft chance 5 % or less) and the rest directly at list price; a head-hunter
  for a missing title; training toward the exam for a doctor one title below a required one; the
  ultimate research projects the next grade needs, each started only while last month's cure rate at its
  level holds its threshold. Then, with money to spare: the admission strategy, one department at a
  time; researchers (free, where the department has slack); scrapped equipment bought again.
- Claims every subsidy doubled, accepts the developer funds, shares finished patents for free.
- Events, by a fixed table: a medical accident's compensation is paid when the reserve allows; an
  unprovoked disturbance is refused (it has no consequence); extra patients (the little girl's father,
  a disaster, a transferred patient, an expert consultation, medical students) are taken only when the
  doctors concerned have the slack for them; the generic drug and the scalpers are refused; scrapped
  equipment is kept only when the reserve is short; a runaway patient is talked to; an operation without
  signature is made when the surgeons' cure rate at that level reaches the required one; raises are
  approved; a doctor taking a red envelope is dismissed unless he holds a title the hospital needs (then
  criticised); misconduct is forgiven when his cure rate holds, else he is dismissed; the postdoctoral
  doctor and every donation are accepted.

Soak mode
---------
`--soak --years N` plays the careful director for N game years with no other end: on the completion
screen at 三级特等 he presses "返回存档", enters the slot again, answers the goals dialog ("您已通关！")
with "继续游戏" and goes on managing the hospital as before (staff, subsidies, research up to level 10,
the strategy, researchers, equipment, the events). It is the long run for reliability checks (a
sanitizer build, memory over decades of play); the result is the same JSON line, with "resident": jcyl-cli's
resident memory and its peak so far (KiB) at the first planning day of every game year.

The careless director
---------------------
Founds and follows the guide the same way, then: keeps a social recruitment running and hires every
candidate; buys whatever the screens offer while money lasts (black-market offers, expansions with their
missing equipment, strategies); refuses the logistics budget and the year-end bonus; starts every
research and every ultimate research project at once; accepts every extra workload; refuses every
compensation; takes a loan when a month cannot be paid; answers every other question with its first
answer.
"""
import argparse
import datetime
import json
import math
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dialogs import kind_of  # noqa: E402
from driver import GameFault, Session, money, parse_date, plain  # noqa: E402
from screens import (EDUCATION, GRADE, GRADE_NAME, KE_SHI, LEVEL, LEVEL_NAME, RECRUIT_HEADHUNTER,  # noqa: E402
                     RECRUIT_SOCIAL, TEACHING, TITLE, TITLE_NAME, Screens)

TODAY = "2027-03-01"
MIN_DATE = "0001-01-01"
TITLE_NAMES = {v: k for k, v in TITLE_NAME.items()}

# The beginner's guide: (step, what the step's target is).
GUIDE = [
    "call MainPanel.OnZhaoPinClick",
    "call ZhiDaoPanel.OnZhiDaoButtonClick",
    "call ZhiDaoPanel.OnZhiDaoButtonClick",
    "call ZhiDaoPanel.OnZhiDaoButtonClick",
    "call ZhaoPinTypePanel.OnZhaoPinButtonClick 1",
    "press 1",
]
GUIDE_AFTER_HIRES = [
    "call MainPanel.OnRenYuanClick",
    "call PreRenYuanItem[0].OnButtonClick",
    "call RenYuanPanel.OnBackButtonClick",
    "call MainPanel.OnMuBiaoButtonClick",
    "press 1",
    "call MainPanel.OnKeShiClick",
    "call PreKeShiItem[0].OnKeShiButtonClick",
    "call KeShiPanel.OnKeYanButtonClick",
    "press 1",
    "call ZhiDaoPanel.OnZhiDaoButtonClick",
    "call ZhiDaoPanel.OnZhiDaoButtonClick",
    "call KeShiPanel.OnBackButtonClick",
]


def capacity_at(age):
    """A doctor's workload capacity by age (the personnel screen shows it)."""
    for limit, cap in ((50, 20), (60, 18), (70, 16), (80, 14), (90, 8)):
        if age < limit:
            return cap
    return 2


class Hospital:
    """What the director reads from the driver's state snapshot."""

    def __init__(self, state):
        self.raw = state
        self.funds = state["yiYuanZiJin"]
        self.grade = GRADE[state["yiYuanDengJi"]]
        self.date = parse_date(state["date"])
        self.doctors = state["playerYiShengs"]
        self.depts = state["playerkeShis"]
        self.loan = state["daiKuanJinE"]
        self.states = state["yiYuanZhuangTaiList"]
        self.projects = {p["zhongJiId"]: p for p in state["zhongJiYanJiuDatas"]}
        self.wages = sum(d["GetYiShengXinZi"] for d in self.doctors)
        self.maintenance = sum(k["GetWeiHuFeiYong"] for k in self.depts)

    def monthly(self):
        return self.wages + self.maintenance + self.loan // 12

    def dept_doctors(self, i, on_duty=True):
        return [d for d in self.doctors
                if d["ekeShi"] == KE_SHI[i] and (d["isZuoZhen"] or not on_duty)]

    def research_running(self, i):
        return self.depts[i]["keYanStartDateTime"] != MIN_DATE

    def best_title(self, i):
        return max([TITLE[d["linChuangZhiCheng"]] for d in self.dept_doctors(i, False)] or [0])

    def best_teaching(self, i):
        return max([TEACHING[d["jiaoXueZhiCheng"]] for d in self.dept_doctors(i, False)] or [0])

    def highest_title(self):
        return max([TITLE[d["linChuangZhiCheng"]] for d in self.doctors] or [0])

    def patients(self, i, grade=None, research=None, level=None):
        """The most new patients a day the department can receive."""
        k = self.depts[i]
        research = k["keYanDengJi"] if research is None else research
        grade = self.grade if grade is None else grade
        level = LEVEL[k["keShiDengJi"]] if level is None else level
        extra = 0
        if i == 2:
            extra = sum(c for _, c in self.raw["erTongGuanAiJiJinDatas"])
        return (research + grade) * 10 + level * 20 - 10 + extra

    def capacity(self, i):
        """Patients the department's doctors on duty can take without anyone going over."""
        return sum(max(0, d["GetManGongZuoQiangDu"] - d["addGongZuoQiangDu"]) for d in self.dept_doctors(i))


class Goals:
    """The goals dialog's conditions, read into what each asks."""

    def __init__(self, conditions):
        self.unmet = {}
        self.all_met = bool(conditions)
        self.top = not conditions
        for met, text in conditions:
            key, value = self.parse(text)
            setattr(self, key, value)
            if not met:
                self.all_met = False
                self.unmet[key] = value

    @staticmethod
    def parse(text):
        import re
        m = re.match(r"各科室等级至少(\S+?)$", text)
        if m:
            return "level", (LEVEL_NAME[m.group(1)], 7)
        m = re.match(r"至少拥有(\d+)个(\S+?)科室$", text)
        if m:
            return "level", (LEVEL_NAME[m.group(2)], int(m.group(1)))
        m = re.match(r"各科室科研等级至少(\d+)级", text)
        if m:
            return "research", int(m.group(1))
        m = re.match(r"医院至少拥有1名【(\S+?)】", text)
        if m:
            return "highest", TITLE_NAME[m.group(1)]
        m = re.match(r"各科室至少拥有1名【(\S+?)】", text)
        if m:
            return "dept_title", TITLE_NAME[m.group(1)]
        m = re.match(r"成立(\d+)级及以下所有重疾专项研究小组", text)
        if m:
            return "projects", int(m.group(1))
        m = re.match(r"医院利润指数不小于([\d,]+)元", text)
        if m:
            return "profit", int(m.group(1).replace(",", ""))
        raise GameFault("dialog", "unknown goal: " + text)


class Director:
    name = "director"

    def __init__(self, session, soak=False):
        self.s = session
        self.soak = soak
        self.ui = Screens(session)
        self.h = None
        self.goals = None
        self.curve = []  # (year, month, funds) on every 1st of the month
        self.bankrupt = None
        self.done = False
        self.top_reached = False
        self.recruiting = None  # (kind, dept) of the recruitment this director started
        self.catalogue = None  # sheBeiId -> (dept, class, price)
        self.events = {}
        self.subsidies = 0
        self.held_up = []  # [year, unmet goals] of every failed evaluation
        self.met_at = {}
        self.books = []
        self.resident = []  # [year, KiB now, peak KiB] at the first plan of every game year (soak only)

    # ---- the course of the game ----

    def found(self):
        self.s.do("start agree")
        self.s.call("PreCunDangItem[0].OnCunDangClick")
        self.s.do("set CunDangPanel.yiYuanNameInputField.text 仁和")
        self.s.call("CunDangPanel.OnQueDingShuRuYiYuanNameClick")
        self.follow_guide()
        self.s.call("MainPanel.OnJiaSuButtonClick")
        self.ui.survey()
        self.refresh()

    def guided(self, command):
        """A frame lets the guide show its step; then the step's target is pressed."""
        self.s.seconds(0.05)
        if not self.s.get("ZhiDaoPanel.isOpen"):
            raise GameFault("driver", "the guide shows no step before %r" % command)
        if command.startswith("press "):
            d = self.s.dialog()
            self.s.press(int(command.split()[1]), d[0])
        else:
            self.s.do(command)

    def follow_guide(self):
        for command in GUIDE:
            self.guided(command)
        self.ui.ok("recruit_ok")
        self.s.days(1)
        self.s.seconds(0.05)
        while self.s.get("MianShiPanel.isOpen"):
            self.guided("call PreMianShiRenYuanItem[0].OnItemClick")
            self.guided("call MianShiPanel.OnPinYongClick")
        for command in GUIDE_AFTER_HIRES:
            self.guided(command)
        self.ui.ok("guide_done_ok")

    def refresh(self):
        self.h = Hospital(self.s.state())
        return self.h

    def finished(self, years):
        if self.done:
            return True
        if self.h.raw["isPoChan"]:
            return True
        return self.h.date[0] > years

    def play(self, years):
        self.found()
        while not self.finished(years):
            self.plan()
            if self.finished(years):
                break
            self.advance(self.days_to_plan())
            self.refresh()
            if self.soak and (not self.resident or self.resident[-1][0] < self.h.date[0]):
                kib = self.s.resident_kib()
                if kib:
                    self.resident.append([self.h.date[0], *kib])

    def days_to_plan(self):
        """Days to the next planning day: the 2nd and the 16th of every month."""
        y, m, d = self.h.date
        today = datetime.date(self.h.raw["createYiYuanDateTimeYear"] + y - 1, m, d)
        for ahead in range(1, 40):
            day = today + datetime.timedelta(days=ahead)
            if day.day in (2, 16):
                return ahead
        return 1

    def advance(self, n):
        passed = 0
        while passed < n and not self.done:
            r = self.s.days(n - passed)
            passed += r["days"]
            self.note_day(r)
            by = r["stoppedBy"]
            if by == "stopped":
                self.settle()
                self.done = True
                return
            if by is None and passed >= n:
                self.settle()
                return
            if by is None and r["days"] == 0:
                raise GameFault("stuck", "days %d moved nothing at %s" % (n - passed, r["date"]))
            self.settle()

    def note_day(self, r):
        y, m, d = parse_date(r["date"])
        if d == 1 and (not self.curve or self.curve[-1][:2] != (y, m)):
            self.curve.append([y, m, None])

    def settle(self):
        """Answers whatever is open, until nothing is."""
        for _ in range(200):
            if self.done:
                return
            d = self.s.dialog()
            if d is not None:
                self.answer(*d)
                continue
            if self.s.get("MianShiPanel.isOpen"):
                self.interview()
                continue
            if self.s.get("RenYuanPanel.isOpen"):
                self.teacher()
                continue
            if self.s.get("TongGuanPanel.isOpen"):
                self.top_reached = True
                if not self.soak:
                    self.done = True
                    return
                self.continue_after_top()
                continue
            if self.s.get("TongJiPanel.isOpen"):
                self.s.call("TongJiPanel.OnBackButtonClick")
                continue
            return
        raise GameFault("stuck", "screens keep opening at " + self.s.date)

    # ---- dialogs of the calendar and the events ----

    def answer(self, text, buttons):
        kind = kind_of(plain(text))
        if kind is None:
            raise GameFault("dialog", "unknown dialog: " + plain(text))
        self.events[kind] = self.events.get(kind, 0) + 1
        if kind == "settlement":
            self.s.press(0, text)
            if self.curve and self.curve[-1][2] is None:
                self.curve[-1][2] = self.s.state()["yiYuanZiJin"]
            return
        if kind == "bankrupt":
            self.bankrupt = {"date": self.s.date, "cause": plain(text).split("医院正式宣布破产")[0]
                             or "宣布破产"}
            self.s.press(0, text)
            self.done = True
            return
        if kind == "loan_offer":
            self.s.press(1, text)
            return
        if kind.endswith("_ok") or len(buttons) == 1:
            if kind == "evaluation_ok":
                if "三级特等" in text:
                    self.top_reached = True
                if "未通过审核" in text and self.goals is not None:
                    self.held_up.append([self.h.date[0], sorted(self.goals.unmet)])
            self.s.press(0, text)
            return
        self.s.press(self.choose(kind, text, buttons), text)

    def choose(self, kind, text, buttons):
        raise NotImplementedError

    def continue_after_top(self):
        """Soak mode: from the completion screen back to the slots, the hospital opened again and the goals
        dialog's "继续游戏" pressed."""
        self.s.call("TongGuanPanel.OnTuiChuCunDangButtonClick")
        self.s.call("PreCunDangItem[0].OnCunDangClick")
        self.s.call("CunDangPanel.OnJinRuCunDangClick")
        self.s.seconds(0.05)
        self.settle_opening()
        self.s.call("MainPanel.OnMuBiaoButtonClick")
        d = self.s.dialog()
        if d is None or kind_of(plain(d[0])) != "goals" or "您已通关" not in plain(d[0]):
            raise GameFault("dialog", "no completion goals dialog after reopening the hospital: %r"
                            % (plain(d[0])[:200] if d else None))
        self.s.press(d[1].index("继续游戏"), d[0])
        self.continued = getattr(self, "continued", 0) + 1
        self.refresh()

    def settle_opening(self):
        """What opening a hospital shows before its main screen is free (a pending decision)."""
        for _ in range(20):
            d = self.s.dialog()
            if d is None:
                return
            self.answer(*d)

    def interview(self):
        raise NotImplementedError

    def teacher(self):
        self.ui.choose_teacher(None)

    def plan(self):
        raise NotImplementedError

    # ---- shared reading ----

    def read_goals(self):
        self.goals = Goals(self.ui.goals())
        # When each condition of the next grade was first seen met (year, month).
        seen = self.met_at.setdefault(str(self.h.grade + 1), {})
        for key in ("level", "research", "highest", "dept_title", "projects", "profit"):
            if hasattr(self.goals, key) and key not in self.goals.unmet and key not in seen:
                seen[key] = list(self.h.date[:2])
        return self.goals

    def read_catalogue(self):
        """The regular purchasing screen, read once: every item with its department, class and price."""
        if self.catalogue is not None or self.h.grade < 2:
            return
        import re
        self.catalogue = {}
        self.ui.open_menu("OnCaiGouButtonClick")
        try:
            for dept in range(7):
                self.s.call("CaiGouPanel.keShiYeQianManager.keShiYeQianGoList[%d].OnYeQianClick" % dept)
                items = self.s.get("CaiGouPanel.sheBeiList")
                for i, item in enumerate(items):
                    name = plain(self.s.get("PreSheBeiItem[%d].sheBeiNameText" % i))
                    cls = "ⅠⅡⅢⅣ".index(re.search("[ⅠⅡⅢⅣ]", name).group(0)) + 1
                    price = money(plain(self.s.get("PreSheBeiItem[%d].sheBeiJiaGeText" % i)))
                    self.catalogue[item["sheBeiId"]] = (dept, cls, price)
        finally:
            self.ui.close_menu_screen("CaiGouPanel")

    def note_half_year(self):
        """A line of the hospital's books on 1/2 and 7/2, for reading a game afterwards."""
        h = self.h
        income = sum(k["GetShangYueShouYi"] for k in h.depts)
        self.books.append({
            "date": list(h.date[:2]), "grade": h.grade, "funds": h.funds, "doctors": len(h.doctors),
            "income": income, "wages": h.wages, "maintenance": h.maintenance,
            "research": [k["keYanDengJi"] for k in h.depts],
            "levels": [LEVEL[k["keShiDengJi"]] for k in h.depts],
            "strategies": sum(1 for k in h.depts if k["isCeLue"]),
            "titles": [sum(1 for x in h.doctors if TITLE[x["linChuangZhiCheng"]] == t) for t in (1, 2, 3, 4)],
            "unmet": sorted(self.goals.unmet) if self.goals else [],
            "ledger": {k: v for k, v in h.raw["tongGuanTongJi"].items() if v},
        })

    def owned(self, i):
        return {e["sheBeiId"] for e in self.h.depts[i]["keShiSheBeis"]}

    def missing_for(self, i, up_to_class):
        """Catalogue items of classes 1..up_to_class the department does not own."""
        if self.catalogue is None:
            return set()
        own = self.owned(i)
        return {sid for sid, (dept, cls, price) in self.catalogue.items()
                if dept == i and cls <= up_to_class and sid not in own}

    def result(self):
        timeline = self.s.key("0YiYuanShiJianXianKey").get("value", "")
        grades = [parse_date(t) for t in timeline.split(",") if t]
        h = self.h
        return {
            "grade": h.grade,
            "grades": [[g + 1, y, m, d] for g, (y, m, d) in enumerate(grades)],
            "top": h.grade == 10,
            "bankrupt": self.bankrupt,
            "loans": h.raw["tongGuanTongJi"]["daiKuanCiShu"],
            "funds": h.funds,
            "date": list(h.date),
            "doctors": len(h.doctors),
            "curve": [c for c in self.curve if c[2] is not None],
            "commands": self.s.commands,
            "events": self.events,
            "held_up": self.held_up,
            "met_at": self.met_at,
            "books": self.books,
            "subsidies": self.subsidies,
            "continued": getattr(self, "continued", 0),
            "resident": self.resident,
        }


class Careful(Director):
    name = "careful"

    def reserve(self):
        return 3 * self.h.monthly()

    def spendable(self):
        return self.h.funds - self.reserve()

    # ---- staffing ----

    def planned_need(self, i):
        h = self.h
        k = h.depts[i]
        research = k["keYanDengJi"] + (1 if h.research_running(i) else 0)
        grade = h.grade
        if self.goals and self.goals.all_met and h.date[1] >= 10 and grade < 10:
            grade += 1
        return h.patients(i, grade=grade, research=research)

    def shortage(self, i):
        return self.planned_need(i) - self.h.capacity(i)

    def title_needs(self):
        """Departments that lack a title the next grade requires: {dept: title}."""
        needs = {}
        g = self.goals
        if g is None:
            return needs
        if "dept_title" in g.unmet:
            t = g.unmet["dept_title"]
            for i in range(7):
                if self.h.best_title(i) < t:
                    needs[i] = t
        if "highest" in g.unmet:
            t = g.unmet["highest"]
            if not any(v >= t for v in needs.values()):
                # The department with the most patients gets him.
                i = max(range(7), key=lambda j: (self.h.best_title(j), self.h.patients(j)))
                needs[i] = t
        return needs

    def headhunter_title(self):
        """The best title a head-hunter brings at this grade."""
        return 4 if self.h.grade >= 7 else (3 if self.h.grade >= 4 else 2)

    def staff(self):
        hint = self.ui.recruitment_hint()
        running = "剩余" in hint
        waiting = hint.startswith("请面试")
        short = [i for i in range(7) if self.shortage(i) > 0]
        needs = self.title_needs()
        if waiting:
            return
        if running and self.recruiting:
            kind, dept = self.recruiting
            useless = (kind == RECRUIT_SOCIAL and not short and not any(
                t <= 2 for t in needs.values())) or (kind == RECRUIT_HEADHUNTER and dept not in needs and
                                                      self.shortage(dept) <= 0)
            if useless and (short or needs):
                self.ui.end_recruitment()
                running = False
            elif useless:
                return
        if running:
            return
        if short or any(t <= 2 for t in needs.values()):
            if self.h.funds >= 10000 and self.ui.start_recruitment(RECRUIT_SOCIAL):
                self.recruiting = (RECRUIT_SOCIAL, None)
            return
        hunt = [i for i, t in needs.items() if t <= self.headhunter_title()]
        if hunt:
            dept = hunt[0]
            if self.ui.start_recruitment(RECRUIT_HEADHUNTER, dept):
                self.recruiting = (RECRUIT_HEADHUNTER, dept)

    def interview(self):
        self.refresh()
        candidates = self.ui.candidates()
        needs = self.title_needs()
        planned = {i: self.shortage(i) for i in range(7)}
        hired_any = False
        for c in sorted(candidates, key=lambda c: (-c["title"], -c["teaching"], -c["education"], c["age"])):
            i = c["dept"]
            if c["age"] - 4 * (c["title"] - 1) >= 57:
                continue
            fee = 5 * c["salary"] if self.recruiting and self.recruiting[0] == RECRUIT_HEADHUNTER else 0
            if self.h.funds < fee + c["salary"]:
                continue
            wanted = planned[i] > 0
            if needs.get(i, 9) <= c["title"]:
                wanted = True
                needs.pop(i)
            if c["teaching"] > self.h.best_teaching(i) and c["teaching"] >= 1 and self.h.grade >= 2 \
                    and planned[i] > -20:
                wanted = True
            if not wanted:
                continue
            if self.ui.hire(c["ysId"]):
                planned[i] -= capacity_at(c["age"])
                hired_any = True
            if not self.ui.interview_open():
                break
        self.ui.reject_all()
        if hired_any:
            self.refresh()

    def teacher(self):
        """The personnel screen opened for the medical students: the best teacher with slack."""
        self.refresh()
        best = None
        for d in self.h.doctors:
            i = KE_SHI.index(d["ekeShi"])
            if d["jiaoXueStartTime"] != MIN_DATE or self.h.capacity(i) - self.planned_need(i) < 5:
                continue
            key = (TEACHING[d["jiaoXueZhiCheng"]], d["lianXuJiaoXueCiShu"], EDUCATION[d["xueLi"]])
            if best is None or key > best[0]:
                best = (key, d)
        self.ui.choose_teacher(best[1] if best else None)

    # ---- the monthly plan ----

    def plan(self):
        self.refresh()
        if self.h.raw["isPoChan"]:
            return
        y, m, d = self.h.date
        if d in (1, 2) or self.goals is None:
            self.read_goals()
        if self.goals.top and not self.soak:
            return
        self.subsidies += self.ui.claim_subsidy()
        if (m, d) in ((1, 2), (7, 2)):
            self.note_half_year()
        self.staff()
        self.read_catalogue()
        self.work_on_goals()
        self.extras()
        self.refresh()

    def work_on_goals(self):
        g = self.goals
        if g.top:
            self.do_research(10, ample=True)
            return
        if "research" in g.unmet:
            self.do_research(g.unmet["research"])
        if "level" in g.unmet:
            self.do_expansion(*g.unmet["level"])
        if "projects" in g.unmet:
            self.do_projects(g.unmet["projects"])
        if "dept_title" in g.unmet or "highest" in g.unmet:
            self.do_training()
        # Research one level ahead when the money is ample; while the profit falls short, research is
        # where more patients come from, so it goes on level by level.
        if "research" not in g.unmet and hasattr(g, "research"):
            ahead = g.research + 1
            if "profit" in g.unmet:
                ahead = max(ahead, max(k["keYanDengJi"] for k in self.h.depts) + 1)
            self.do_research(ahead, ample=True)

    def do_research(self, target, ample=False):
        for i in sorted(range(7), key=lambda j: self.h.depts[j]["keYanDengJi"]):
            k = self.h.depts[i]
            if k["keYanDengJi"] >= min(target, 10) or self.h.research_running(i):
                continue
            if not self.h.dept_doctors(i, False):
                continue
            budget = self.spendable() // (4 if ample else 1)
            if budget <= 0:
                return
            if self.ui.research(i, budget) is not None:
                self.refresh()

    def do_expansion(self, level, count):
        h = self.h
        have = sum(1 for k in h.depts if LEVEL[k["keShiDengJi"]] >= level)
        order = sorted((i for i in range(7) if LEVEL[h.depts[i]["keShiDengJi"]] < level),
                       key=lambda j: (-LEVEL[h.depts[j]["keShiDengJi"]], -h.patients(j)))
        for i in order[:max(0, count - have)]:
            current = LEVEL[self.h.depts[i]["keShiDengJi"]]
            wanted = self.missing_for(i, current)
            if wanted and self.spendable() > 0:
                self.ui.black_market(wanted, self.spendable(), 0.8)
                self.refresh()
            if self.spendable() <= 0:
                return
            if self.ui.expand(i, self.spendable()) is not None:
                self.refresh()

    def do_projects(self, up_to):
        """Starts the missing ultimate research projects of levels 4..up_to where the cure rate holds."""
        import re
        h = self.h
        wanted = []
        for i in range(7):
            if h.depts[i]["keYanDengJi"] < 4:
                continue
            wanted.append(i)
        if not wanted or self.spendable() <= 0:
            return
        self.ui.open_menu("OnZhongJiYanFaClick")
        try:
            for i in wanted:
                for pid, status in self.ui.projects(i):
                    m = re.search(r"未开启研究（(\d+)级）", status)
                    if not m:
                        continue
                    level = int(m.group(1))
                    if level > up_to or level > self.h.depts[i]["keYanDengJi"]:
                        continue
                    budget = self.spendable()

                    def decide(t, budget=budget):
                        last = re.search(r"上月：([\d.]+)%", t)
                        need = re.search(r"治愈率小于([\d.]+)%", t)
                        return (last is not None and need is not None and
                                float(last.group(1)) >= float(need.group(1)) + 1 and money(t) <= budget)
                    if self.ui.start_project(i, pid, decide) is not None:
                        self.refresh()
        finally:
            self.ui.close_menu_screen("ZhongJiYanFaPanel")

    def do_training(self):
        """Trains a doctor one title below a required one, so that the coming exam is likelier."""
        if self.h.grade < 3:
            return
        g = self.goals
        targets = dict(self.title_needs())
        in_training = sum(1 for d in self.h.doctors if d["peiYangStartTime"] != MIN_DATE)
        for i, t in targets.items():
            if in_training >= 7:
                return
            pool = [d for d in self.h.dept_doctors(i, False) if TITLE[d["linChuangZhiCheng"]] == t - 1
                    and d["peiYangStartTime"] == MIN_DATE and d["peiYangCiShu"] < 10]
            if not pool:
                continue
            d = max(pool, key=lambda x: (x["peiYangCiShu"], EDUCATION[x["xueLi"]]))
            if self.h.capacity(i) - self.planned_need(i) < 5:
                continue
            if self.ui.train(d, self.spendable() // 3, one_click=self.h.grade >= 5) is not None:
                in_training += 1
                self.refresh()

    def extras(self):
        h = self.h
        if h.grade >= 2:
            self.do_researchers()
        # One cheap training for the task that asks for it.
        if h.grade >= 3 and not any(d["peiYangCiShu"] > 0 or d["peiYangStartTime"] != MIN_DATE
                                    for d in h.doctors):
            juniors = [d for d in h.doctors if TITLE[d["linChuangZhiCheng"]] == 1]
            for d in juniors:
                i = KE_SHI.index(d["ekeShi"])
                if self.h.capacity(i) - self.planned_need(i) >= 5 and self.spendable() > 100000:
                    self.ui.train(d, self.spendable())
                    self.refresh()
                    break
        # Strategy, one department at a time, with money to spare.
        if self.h.grade >= 2 and not self.goals.unmet.keys() - {"profit", "dept_title", "highest"}:
            for i in sorted(range(7), key=lambda j: -self.h.patients(j)):
                if not self.h.depts[i]["isCeLue"]:
                    price = 200000 * (1 + sum(1 for k in self.h.depts if k["isCeLue"]))
                    if self.spendable() >= 2 * price:
                        if self.ui.strategy(i, self.spendable()) is not None:
                            self.refresh()
                    break
        self.replace_equipment()

    def do_researchers(self):
        h = self.h
        allowed = 4 if h.grade >= 7 else 3 if h.grade >= 5 else 2 if h.grade >= 3 else 1
        wanted = {}
        for i in range(7):
            have = sum(1 for d in h.dept_doctors(i, False) if d["isYanJiuYuan"])
            if have >= allowed:
                continue
            slack = h.capacity(i) - self.planned_need(i)
            pool = [d for d in h.dept_doctors(i) if not d["isYanJiuYuan"] and EDUCATION[d["xueLi"]] >= 3]
            pool.sort(key=lambda d: (-EDUCATION[d["xueLi"]], -TEACHING[d["jiaoXueZhiCheng"]],
                                     -TITLE[d["linChuangZhiCheng"]]))
            n = min(allowed - have, slack // 2, len(pool))
            if n > 0:
                wanted[i] = [d["ysId"] for d in pool[:n]]
        if wanted:
            self.ui.appoint_researchers(wanted)
            self.refresh()

    def replace_equipment(self):
        """Buys again the equipment a department owned before scrapping, with money to spare."""
        if self.catalogue is None:
            return
        for i in range(7):
            level = LEVEL[self.h.depts[i]["keShiDengJi"]]
            missing = sorted(self.missing_for(i, min(level - 1, 4)))
            if missing and self.spendable() > 2 * sum(self.catalogue[s][2] for s in missing):
                self.ui.buy(i, missing, self.spendable())
                self.refresh()

    # ---- the table of answers ----

    def slack_everywhere(self, extra):
        self.refresh()
        return all(self.h.capacity(i) - self.planned_need(i) >= extra
                   for i in range(7) if self.h.dept_doctors(i))

    def choose(self, kind, text, buttons):
        t = plain(text)
        h = self.refresh()
        if kind == "logistics":
            return 1
        if kind == "bonus":
            return 1 if h.funds - money(t) >= self.reserve() else 0
        if kind == "developer_funds":
            return 1
        if kind == "accident":
            return 1 if h.funds - money(t) >= self.reserve() else 0
        if kind == "disturbance":
            return 0
        if kind == "scrapping":
            return 1 if h.funds < self.reserve() else 0
        if kind == "little_girl":
            return 1 if self.slack_everywhere(1) else 0
        if kind == "disaster":
            import re
            w = int(re.search(r"每天增加(\d+)点工作强度", t).group(1))
            return 1 if self.slack_everywhere(w) else 0
        if kind == "students":
            return 1 if any(h.capacity(i) - self.planned_need(i) >= 5 for i in range(7)) else 0
        if kind == "consultation":
            chiefs = [d for d in h.doctors if TITLE[d["linChuangZhiCheng"]] == 4]
            ok = chiefs and all(
                h.capacity(KE_SHI.index(d["ekeShi"])) - self.planned_need(KE_SHI.index(d["ekeShi"])) >= 3
                for d in chiefs)
            return 1 if ok else 0
        if kind == "transfer":
            return 1 if self.slack_everywhere(2) else 0
        if kind == "runaway":
            return 1
        if kind == "surgery":
            import re
            level = int(re.search(r"对(\d+)级疾病的治愈率小于", t).group(1))
            need = float(re.search(r"治愈率小于([\d.]+)%", t).group(1)) / 100
            surgeons = h.dept_doctors(1)
            rate = min([d["zhiYuLvs"].get(str(level), 0) for d in surgeons] or [0])
            return 0 if rate >= need else 1
        if kind == "generic_drug":
            return 1
        if kind == "scalpers":
            return 1
        if kind == "raise":
            return 1
        if kind == "red_envelope":
            doctor = self.named_doctor(t)
            return 1 if doctor is not None and self.essential(doctor) else 0
        if kind == "misconduct":
            import re
            doctor = self.named_doctor(t)
            level = int(re.search(r"对(\d+)级疾病的治愈率小于", t).group(1))
            need = float(re.search(r"治愈率小于([\d.]+)%", t).group(1)) / 100
            if doctor is None:
                return 0
            holds = doctor["zhiYuLvs"].get(str(level), 0) >= need
            return 1 if holds or self.essential(doctor) else 0
        if kind == "postdoc":
            return 1
        if kind == "donation":
            return 0
        if kind == "patent_choice":
            return 0
        raise GameFault("dialog", "no answer for %s: %s" % (kind, t[:200]))

    def named_doctor(self, t):
        for d in self.h.doctors:
            if d["renYuanName"] + "医生" in t:
                return d
        return None

    def essential(self, doctor):
        """He holds a title his department or the hospital would otherwise lack."""
        i = KE_SHI.index(doctor["ekeShi"])
        title = TITLE[doctor["linChuangZhiCheng"]]
        others = [TITLE[d["linChuangZhiCheng"]] for d in self.h.dept_doctors(i, False)
                  if d["ysId"] != doctor["ysId"]]
        return title > max(others or [0]) or title >= 3


class Careless(Director):
    name = "careless"

    def interview(self):
        for c in self.ui.candidates():
            if not self.ui.interview_open():
                break
            self.ui.hire(c["ysId"])
        self.ui.reject_all()

    def teacher(self):
        self.refresh()
        free = [d for d in self.h.doctors if d["jiaoXueStartTime"] == MIN_DATE and d["isZuoZhen"]]
        self.ui.choose_teacher(free[0] if free else None)

    def plan(self):
        self.refresh()
        if self.h.raw["isPoChan"]:
            return
        hint = self.ui.recruitment_hint()
        if "剩余" not in hint and not hint.startswith("请面试"):
            self.ui.start_recruitment(RECRUIT_SOCIAL)
        for i in range(7):
            if not self.h.research_running(i) and self.h.dept_doctors(i, False) and self.h.funds > 0:
                self.ui.research(i, self.h.funds)
                self.refresh()
        if self.h.grade >= 2:
            for i in range(7):
                self.ui.expand(i, self.h.funds)
                self.refresh()
                if not self.h.depts[i]["isCeLue"]:
                    self.ui.strategy(i, self.h.funds)
                    self.refresh()
            self.read_catalogue()
            if self.catalogue:
                self.ui.black_market(set(self.catalogue), self.h.funds, 0.0)
                self.refresh()
        if any(k["keYanDengJi"] >= 4 for k in self.h.depts):
            self.ui.open_menu("OnZhongJiYanFaClick")
            try:
                for i in range(7):
                    for pid, status in self.ui.projects(i):
                        if "未开启研究" in status:
                            self.ui.start_project(i, pid, lambda t: money(t) <= self.h.funds)
                            self.refresh()
            finally:
                self.ui.close_menu_screen("ZhongJiYanFaPanel")

    def choose(self, kind, text, buttons):
        t = plain(text)
        if kind in ("logistics", "bonus", "accident", "disturbance"):
            return 0
        if kind in ("little_girl", "disaster", "students", "consultation", "transfer"):
            return 1
        if kind == "developer_funds":
            return 1
        return 0


DIRECTORS = {"careful": Careful, "careless": Careless}


def play(cli, director, seed, years=40, data=None, trace=None, soak=False):
    """Plays one game; returns its result dict (with "fault" set when the run failed). With soak, the
    careful director plays on past 三级特等 until the years are over."""
    own = data is None
    data = data or tempfile.mkdtemp(prefix="jcyl-balance-")
    start = time.time()
    session = Session(cli, data, seed, TODAY, trace=trace)
    d = DIRECTORS[director](session, soak=soak)
    result = {"director": director, "seed": seed}
    try:
        d.play(years)
        d.refresh()
        result.update(d.result())
    except GameFault as e:
        result["fault"] = {"kind": e.kind, "message": e.message, "date": session.date}
        try:
            result.update(d.result())
        except Exception:  # the process may be gone
            pass
    finally:
        code, err = session.close()
        if code != 0 and "fault" not in result:
            result["fault"] = {"kind": "process", "message": "jcyl-cli exited with %s: %s" % (code, err.strip()),
                               "date": session.date}
        if own:
            shutil.rmtree(data, ignore_errors=True)
    result["wall"] = round(time.time() - start, 2)
    return result


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--cli", default=os.path.join(os.path.dirname(__file__), "..", "..", "build", "jcyl-cli"))
    p.add_argument("--director", choices=sorted(DIRECTORS), default="careful")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--years", type=int, default=40, help="stop after this many game years")
    p.add_argument("--data", help="data folder (a fresh temporary one by default)")
    p.add_argument("--trace", help="write every command and answer to this file")
    p.add_argument("--soak", action="store_true",
                   help="the careful director plays on past 三级特等 for --years years (no other end)")
    p.add_argument("--smoke", action="store_true",
                   help="fail also when the hospital went bankrupt (the ctest smoke test)")
    args = p.parse_args(argv)
    trace = open(args.trace, "w", encoding="utf-8") if args.trace else None
    if args.soak and args.director != "careful":
        p.error("--soak plays the careful director")
    result = play(args.cli, args.director, args.seed, args.years, args.data, trace, soak=args.soak)
    print(json.dumps(result, ensure_ascii=False))
    if "fault" in result:
        print("FAILED: %s: %s" % (result["fault"]["kind"], result["fault"]["message"]), file=sys.stderr)
        return 1
    if args.smoke and result.get("bankrupt"):
        print("FAILED: bankrupt on %s" % result["bankrupt"]["date"], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
