#!/usr/bin/env python3
"""What play writes, the game reads: a director of tools/balance plays whole games through jcyl-cli, and
on the 2nd of every month (the month's payment settled, its backup just taken) and at the end jcyl-saves
reads the data folder as the game reads it: every slot and its backup must open sound, and every key whose
writer stores a whole state must be written back by the game exactly as it was stored.

    python3 tools/saves/roundtrip.py --cli build/jcyl-cli --saves build/tests/jcyl-saves
        [--director careful|careless|bold|all] [--seeds 1-5] [--years 40] [--soak] [--snapshots FILE]

prints one JSON line per game (checks made, the first failure with its date, the slot keys play wrote)
and exits with status 1 when a check failed or a game could not be played. --snapshots writes every
month's keys, one JSON line each, for the mutated-save run (tools/saves/mutate.py).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "balance"))
from director import DIRECTORS as BALANCE_DIRECTORS, TODAY, Careful  # noqa: E402
from driver import GameFault, Session  # noqa: E402


class Bold(Careful):
    """The careful director who says yes to every event that leaves a state behind: every extra
    workload, the generic drug, the scalpers left alone, the police for a runaway, every operation, a
    doctor trusted after a red envelope or kept after misconduct. His money is managed as carefully."""

    name = "bold"
    YES = {"little_girl": 1, "disaster": 1, "students": 1, "consultation": 1, "transfer": 1,
           "generic_drug": 0, "scalpers": 0, "runaway": 0, "surgery": 0, "red_envelope": 2, "misconduct": 1}

    def choose(self, kind, text, buttons):
        if kind in self.YES:
            return self.YES[kind]
        return super().choose(kind, text, buttons)


DIRECTORS = dict(BALANCE_DIRECTORS, bold=Bold)

class Checker:
    """jcyl-saves watching one data folder: one check per call."""

    def __init__(self, saves, data, snapshots=None):
        self.proc = subprocess.Popen([saves, "check", "--data", data, "--watch", "--values"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, encoding="utf-8", bufsize=1)
        self.snapshots = snapshots
        self.checks = 0
        self.failure = None
        self.seen = set()
        self.states = set()

    def check(self, date, label):
        self.proc.stdin.write("\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise GameFault("process", "jcyl-saves ended at %s" % (date,))
        answer = json.loads(line)
        self.checks += 1
        values = answer.pop("values", {})
        for key in values:
            if key[:1] == "0":
                self.seen.add(key[1:])
        for record in str(values.get("0YiYuanZhuangTaiStartDateTimeKey", "")).split("\r\n"):
            fields = record.split(",")
            if "yiYuanZhuangTai" in fields and "shiJianType" in fields:
                self.states.add(fields[fields.index("yiYuanZhuangTai") + 1] + " " +
                                fields[fields.index("shiJianType") + 1])
        if self.snapshots is not None and values:
            self.snapshots.write(json.dumps({"label": label, "date": date, "values": values},
                                            ensure_ascii=False) + "\n")
        if not answer["ok"] and self.failure is None:
            self.failure = {"date": date, "answer": answer}
        return answer["ok"]

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        self.proc.wait(timeout=60)


# Names a player gives a doctor on the personnel screen: the longest the screen takes, one with a space,
# Latin letters. One a year, so that the slot keeps custom names of several doctors.
NAMES = ["欧阳青云欧阳青云欧阳", "李 白", "Dr.Wang", "华佗", "扁鹊再世"]


def checked(base, checker, label):
    """The director, with the folder checked on the 2nd of every month before his planning. The careful
    and the bold one also do each January what the balance runs never do: they rename a doctor and give to
    the children's care fund while their funds are ample."""

    class Checked(base):
        def plan(self):
            self.refresh()
            if self.h.date[2] == 2 and not checker.check(self.h.date, label):
                raise GameFault("saves", "the slot written by play does not read back")
            if self.name != "careless" and self.h.date[1:] == (1, 2) and self.h.doctors:
                self.rename(NAMES[self.h.date[0] % len(NAMES)])
                self.give()
                self.refresh()
            super().plan()

        def rename(self, name):
            doctor = self.h.doctors[self.h.date[0] % len(self.h.doctors)]
            self.s.call("MainPanel.OnRenYuanClick")
            try:
                j = self.ui._doctor_row(doctor)
                if j is not None:
                    self.s.call("PreRenYuanItem[%d].OnRenYuanNameClick" % j)
                    self.s.do("set EditRenYuanNamePanel.nameInputField.text " + name)
                    self.s.call("EditRenYuanNamePanel.OnCommitButtonClick")
            finally:
                self.s.call("RenYuanPanel.OnBackButtonClick")

        def give(self):
            self.s.call("MainPanel.OnGongNengButtonClick")
            shown = self.s.get("GongNengPanel.guanAiErTongButton.enabled")
            self.s.call("GongNengPanel.OnBackButtonClick")
            budget = self.h.funds - 4 * self.reserve()
            if not shown or budget <= 0:
                return
            self.ui.open_menu("OnGuanAiErTongClick")
            try:
                self.ui.donate(0, budget)
            finally:
                # A donation that founds a project's group closes the fund's screen itself.
                for panel in ("GuanAiErTongPanel", "GongNengPanel"):
                    if self.s.get(panel + ".isOpen"):
                        self.s.call(panel + ".OnBackButtonClick")

    return Checked


def play(cli, saves, director, seed, years, soak, snapshots):
    data = tempfile.mkdtemp(prefix="jcyl-roundtrip-")
    label = "%s-%d" % (director, seed)
    result = {"director": director, "seed": seed}
    session = Session(cli, data, seed, TODAY)
    checker = Checker(saves, data, snapshots)
    d = checked(DIRECTORS[director], checker, label)(session, soak=soak)
    try:
        d.play(years)
        d.refresh()
        checker.check(d.h.date, label)
        result["date"] = d.h.date
        result["grade"] = d.h.grade
    except GameFault as e:
        if e.kind != "saves":
            result["fault"] = {"kind": e.kind, "message": e.message, "date": session.date}
    finally:
        code, err = session.close()
        # Once the program has left, its folder as it stands on disk.
        checker.check(session.date, label)
        checker.close()
        if code != 0 and "fault" not in result:
            result["fault"] = {"kind": "process", "message": "jcyl-cli exited with %s: %s" % (code, err)}
        shutil.rmtree(data, ignore_errors=True)
    result["checks"] = checker.checks
    result["failure"] = checker.failure
    result["keys"] = sorted(checker.seen)
    result["states"] = sorted(checker.states)
    return result


def seeds_of(text):
    if "-" in text:
        a, b = text.split("-")
        return list(range(int(a), int(b) + 1))
    return [int(s) for s in text.split(",")]


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build")
    p.add_argument("--cli", default=os.path.join(root, "jcyl-cli"))
    p.add_argument("--saves", default=os.path.join(root, "tests", "jcyl-saves"))
    p.add_argument("--director", choices=sorted(DIRECTORS) + ["all"], default="careful")
    p.add_argument("--seeds", default="1", help="a seed, a list 1,4,7 or a range 1-5")
    p.add_argument("--years", type=int, default=40)
    p.add_argument("--soak", action="store_true", help="the careful director plays on past 三级特等")
    p.add_argument("--snapshots", help="write every check's keys here, one JSON line each")
    args = p.parse_args(argv)
    directors = sorted(DIRECTORS) if args.director == "all" else [args.director]
    snapshots = open(args.snapshots, "w", encoding="utf-8") if args.snapshots else None
    failed = False
    for director in directors:
        for seed in seeds_of(args.seeds):
            r = play(args.cli, args.saves, director, seed, args.years, args.soak and director != "careless",
                     snapshots)
            print(json.dumps(r, ensure_ascii=False), flush=True)
            failed = failed or r["failure"] is not None or "fault" in r
    if snapshots:
        snapshots.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
