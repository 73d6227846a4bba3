#!/usr/bin/env python3
"""The mutated-save run: real saves, written by a director's play (tools/saves/roundtrip.py), edited one
field at a time as a player with a text editor would (a field flipped within and outside its range, cut
short, replaced, doubled or swapped), and each opened by jcyl-cli as a player opens it: the slot screen
either calls it damaged, or the hospital opens and is played for a while with every question answered by
its first button. Each case ends as one of

    refused    the slot screen shows the slot damaged
    accepted   it opened and played, and nothing a player sees is wrong
    nonsense   it opened, but a value a player sees is wrong (the names, money, ranges and states below)
    unreadable it played, but the folder it left is no longer read cleanly by the game
    hang       jcyl-cli gave no answer within the time bound of a case
    crash      jcyl-cli died (a signal, a sanitizer's report, a non-zero exit)

    python3 tools/saves/mutate.py --cli build/jcyl-cli --saves build/tests/jcyl-saves
        [--cases 2000] [--seed 1] [--jobs 4] [--years 3 | --snapshots FILE] [--days 40] [--timeout 30]

prints the counts as one JSON line (and every case that is not refused or accepted, with its edit) and
exits with status 1 when a case ended as nonsense, unreadable, hang or crash.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "balance"))
import roundtrip  # noqa: E402
from driver import GameFault, Session  # noqa: E402
from director import TODAY  # noqa: E402

TOKENS = ["", " ", ",", "\r\n", "-1", "0", "1", "-0", "+5", " 7", "0x10", "1e3", "nan", "inf", "2147483647",
          "2147483648", "-2147483649", "9223372036854775807", "9223372036854775808", "99999999999999999999",
          "True", "false", "NULL", "255", "01/01/0001 00:00:00", "12/31/9999 00:00:00", "02/30/2027 00:00:00",
          "13/01/2027 00:00:00", "2027-03-01", "名", "医院", "\u0007", "\u200b", "\ud800", "坏" * 40]
DATE = re.compile(r"^(\d\d)/(\d\d)/(\d{4}) 00:00:00$")
NUMBER = re.compile(r"^-?\d+(\.\d+)?$")
WORD = re.compile(r"^[A-Za-z_]+$")


def fields_of(value):
    """The value cut into records and fields: [[field, …], …]."""
    return [record.split(",") for record in value.split("\r\n")]


def join(records):
    return "\r\n".join(",".join(r) for r in records)


def flip(field, words, rng):
    """The field changed as its own kind allows: a number within and outside its range, a date moved or
    made impossible, a name word swapped for another the saves use, a text emptied, lengthened or given
    an invisible character."""
    if NUMBER.match(field):
        n = float(field) if "." in field else int(field)
        choices = [n + 1, n - 1, -n, 0, -1, n * 10, n * 1000, 2 ** 31 - 1, 2 ** 31, -2 ** 31 - 1, 2 ** 63 - 1,
                   n + 0.5, 1.5, 0.25]
        c = rng.choice(choices)
        return str(int(c)) if isinstance(c, int) or (isinstance(c, float) and c.is_integer() and "." not in field) \
            else str(c)
    m = DATE.match(field)
    if m:
        month, day, year = int(m.group(1)), int(m.group(2)), int(m.group(3))
        try:
            d = datetime.date(year, month, day)
            moved = d + datetime.timedelta(days=rng.choice([1, -1, 30, -365, 3650, -36500, 365 * 300]))
            return moved.strftime("%m/%d/") + "%04d" % moved.year + " 00:00:00"
        except (ValueError, OverflowError):
            return "%02d/%02d/%04d 00:00:00" % (rng.choice([0, 13]), day, year)
    if field in ("True", "False"):
        return rng.choice(["False" if field == "True" else "True", "true", "1", "yes"])
    if WORD.match(field):
        return rng.choice(words + ["NULL", "Nope", str(rng.randint(0, 30))])
    return rng.choice(["", field * 2, field + "医院医院医院", field[:1], field + "\u0007", "\u200b" + field,
                       field.replace(field[:1], " ", 1) if field else " "])


def mutate(value, words, rng):
    """One edit of a stored value, and what it was."""
    records = fields_of(value)
    r = rng.randrange(len(records))
    f = rng.randrange(len(records[r]))
    op = rng.choice(["flip", "flip", "flip", "cut", "replace", "drop", "dup", "swap"])
    at = "%s of record %d, field %d %r" % (op, r, f, records[r][f][:40])
    if op == "flip":
        records[r][f] = flip(records[r][f], words, rng)
        at += " to %r" % records[r][f][:40]
    elif op == "cut":
        cut = rng.randrange(len(value) + 1)
        return "cut at %d of %d" % (cut, len(value)), value[:cut]
    elif op == "replace":
        records[r][f] = rng.choice(TOKENS)
        at += " by %r" % records[r][f][:40]
    elif op == "drop":
        if len(records) > 1 and rng.random() < 0.3:
            del records[r]
        else:
            del records[r][f]
    elif op == "dup":
        if len(records) > 1 and rng.random() < 0.5:
            records.insert(r, list(records[r]))
        else:
            records[r].insert(f, records[r][f])
    else:
        g = rng.randrange(len(records[r]))
        records[r][f], records[r][g] = records[r][g], records[r][f]
        at += " with field %d" % g
    return at, join(records)


# ---- what a player would see as wrong ----

def bad_name(name, longest):
    if not name.strip() or len(name.encode("utf-16-le")) // 2 > longest:
        return True
    for ch in name:
        if unicodedata.category(ch) in ("Cc", "Cf", "Cs", "Zl", "Zp") or ord(ch) in (0x115F, 0x1160, 0x3164,
                                                                                     0xFFA0, 0x2800):
            return True
    return False


def ratio(text):
    try:
        v = float(text)
    except ValueError:
        return None
    return v if 0 <= v <= 1 else None


def bad_state(z, founded, today):
    kind, params = z["shiJianType"], z["canShuList"]
    start = z["zhuangTaiStartDateTime"]
    if start and start != "0001-01-01" and not (founded <= start <= today):
        return "starts %s" % start
    if z["yiYuanZhuangTai"] == "ShengWangJiangDi":
        return None if len(params) == 1 and ratio(params[0]) is not None else "factor %s" % params
    if z["yiYuanZhuangTai"] == "AddGongZuoQiangDu" and kind in ("MianFeiZhiLiao", "ZhuanJiaHuiZhen",
                                                                 "ZiRanZaiHai"):
        if not params or not params[0].isdigit() or int(params[0]) > 40:
            return "workload %s" % params
        if kind == "ZhuanJiaHuiZhen" and len(set(params[1:])) != len(params) - 1:
            return "doctors %s" % params
    return None


def nonsense(state):
    """What in the opened hospital a player would see as wrong; empty when nothing."""
    found = []

    def check(ok, what):
        if not ok:
            found.append(what)

    check(not bad_name(state["yiYuanName"], 12), "hospital name %r" % state["yiYuanName"])
    check(state["yiYuanDengJi"] not in ("NULL",) and not state["yiYuanDengJi"].isdigit(), "grade")
    check(state["yiYuanZiJin"] >= 0, "funds")
    check(state["daiKuanJinE"] >= 0, "loan")
    check(0 <= state["yiChangHuanQi"] <= 11, "instalments")
    check(state["yiYuanCunHuoDay"] >= 0, "day")
    check(1900 <= state["createYiYuanDateTimeYear"] <= 9000, "founding year")
    check(0 <= state["yueLiRunDaBiaoCiShu"] <= 4, "profit counter")
    check(state["piZhunJiaXinCiShu"] >= 0, "approvals counter")
    founded = "%04d-01-01" % state["createYiYuanDateTimeYear"]
    today = (datetime.date(state["createYiYuanDateTimeYear"], 1, 1)
             + datetime.timedelta(days=state["yiYuanCunHuoDay"])).isoformat()
    def begun(date):
        # A start the game stamps with the day it happens: never after today; the smallest date is none.
        return date == "0001-01-01" or date <= today

    for d in state["playerYiShengs"]:
        check(not bad_name(d["renYuanName"], 10), "doctor name %r" % d["renYuanName"])
        for field in ("zhiWuGongZuoStartTime", "peiYangStartTime", "jiaoXueStartTime"):
            check(begun(d[field]), "%s %s" % (field, d[field]))
        check(0 <= d["GetAge"] <= 200, "age %d" % d["GetAge"])
        check(0 <= d["jiaXin"] <= 10 ** 15, "raise")
        check(d["peiYangCiShu"] >= 0 and d["lianXuJiaoXueCiShu"] >= 0, "training counts")
        check(d["linChuangZhiCheng"] != "NULL", "title")
        check(all(n >= 0 for _, n in d["zhiLiaoBingRenDatas"]), "patients")
        check(all(q["qingXu"] != "NULL" and 0 <= q["startDateTime"] <= state["yiYuanCunHuoDay"]
                  for q in d["qingXus"]), "moods")
    for k in state["playerkeShis"]:
        check(0 <= k["keYanDengJi"] <= 10, "research level")
        check(begun(k["keYanStartDateTime"]), "research start %s" % k["keYanStartDateTime"])
        check(k["keShiDengJi"] != "NULL", "department level")
        check(k["lianXuKeYanShiBaiCiShu"] >= 0, "failed researches")
        check(all(s["zhiLiaoBingRenCount"] >= 0 and s["sheBeiJiaGe"] >= 0 for s in k["keShiSheBeis"]),
              "equipment")
    for z in state["yiYuanZhuangTaiList"]:
        why = bad_state(z, founded, today)
        check(why is None, "state %s %s: %s" % (z["yiYuanZhuangTai"], z["shiJianType"], why))
    for r in state.get("zhongJiYanJiuDatas", []):
        check(0 <= r["yiZhiYuBingRenShuLiang"] <= 2 ** 31 - 1 and r["zhuanLiHuoLiCiShu"] >= 0, "research")
    return found


# ---- one case ----

PANELS_BACK = ("MianShiPanel", "RenYuanPanel", "TongJiPanel", "TongGuanPanel", "ZhiDaoPanel")


def open_and_play(cli, data, seed, days, timeout):
    """(outcome, detail) of opening slot 0 in data and playing it for days."""
    session = Session(cli, data, seed, TODAY)
    hung = threading.Event()

    def kill():
        hung.set()
        session.proc.kill()

    timer = threading.Timer(timeout, kill)
    timer.start()
    outcome, detail = None, None
    try:
        session.do("start agree")
        if session.get("PreCunDangItem[0].sunHuaiCunDangGo.visible"):
            outcome, detail = "refused", session.get("PreCunDangItem[0].sunHuaiText.text")
        else:
            session.call("PreCunDangItem[0].OnCunDangClick")
            session.call("CunDangPanel.OnJinRuCunDangClick")
            played = 0
            for _ in range(4 * days + 20):
                if played >= days:
                    break
                r = session.do("days %d" % (days - played))
                played += r["days"]
                by = r["stoppedBy"]
                if by == "SelectPanel":
                    session.do("press 0")
                elif by in PANELS_BACK:
                    if session.raw("call %s.OnBackButtonClick" % by).get("ok") is False:
                        break
                elif by is not None or r["days"] == 0:
                    break
            found = nonsense(session.state())
            outcome, detail = ("nonsense", found) if found else ("accepted", played)
    except GameFault as e:
        outcome, detail = ("fault", "%s: %s" % (e.kind, e.message))
    finally:
        timer.cancel()
        code, err = session.close()
    if hung.is_set():
        return "hang", "no answer within %d s" % timeout
    if code not in (0, 1) or "runtime error" in err or "Sanitizer" in err:
        return "crash", "exit %s: %s" % (code, err[-800:])
    if outcome == "fault":
        # A driver that refused what a player taps, on a hospital that opened.
        return "nonsense", [detail]
    return outcome, detail


def run_case(i, snapshot, args, rng_seed):
    rng = random.Random(rng_seed)
    values = dict(snapshot["values"])
    # Slot 0's keys; a counter stored as a number is edited as the text it spells, which the game reads.
    key = rng.choice(sorted(k for k in values if k[:1] == "0"))
    values[key] = str(values[key])
    words = sorted({f for v in values.values() if isinstance(v, str) for f in re.split(r"[,\r\n]+", v)
                    if WORD.match(f)})
    op, values[key] = mutate(values[key], words, rng)
    data = tempfile.mkdtemp(prefix="jcyl-mutate-")
    try:
        written = subprocess.run([args.saves, "write", "--data", data], input=json.dumps(values),
                                 text=True, encoding="utf-8", capture_output=True, timeout=60)
        if written.returncode != 0:
            return {"case": i, "outcome": "unwritten", "detail": written.stderr[-300:]}
        outcome, detail = open_and_play(args.cli, data, i + 1, args.days, args.timeout)
        if outcome == "accepted":
            after = subprocess.run([args.saves, "check", "--data", data, "--no-rewrite"], text=True,
                                   encoding="utf-8",
                                   capture_output=True, timeout=60)
            if after.returncode != 0:
                outcome, detail = "unreadable", after.stdout[-800:]
        return {"case": i, "outcome": outcome, "key": key[1:], "edit": op,
                "snapshot": "%s %s" % (snapshot["label"], snapshot["date"]), "detail": detail}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def snapshots_from_play(args):
    path = os.path.join(tempfile.mkdtemp(prefix="jcyl-snapshots-"), "snapshots.jsonl")
    with open(path, "w", encoding="utf-8") as out:
        r = roundtrip.play(args.cli, args.saves, "bold", args.seed, args.years, False, out)
    if r.get("fault") or r.get("failure"):
        sys.exit("the play that gives the saves failed: %s" % json.dumps(r, ensure_ascii=False)[:500])
    return path


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build")
    p.add_argument("--cli", default=os.path.join(root, "jcyl-cli"))
    p.add_argument("--saves", default=os.path.join(root, "tests", "jcyl-saves"))
    p.add_argument("--cases", type=int, default=2000)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--years", type=int, default=3, help="years the bold director plays for the saves")
    p.add_argument("--snapshots", help="the saves, as roundtrip.py --snapshots wrote them")
    p.add_argument("--days", type=int, default=40, help="days each opened hospital is played")
    p.add_argument("--timeout", type=int, default=30, help="seconds a case may take")
    args = p.parse_args(argv)
    path = args.snapshots or snapshots_from_play(args)
    with open(path, encoding="utf-8") as f:
        snapshots = [json.loads(line) for line in f if line.strip()]
    rng = random.Random(args.seed)
    plan = [(i, rng.choice(snapshots), rng.randrange(2 ** 32)) for i in range(args.cases)]
    counts = {}
    bad = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for r in pool.map(lambda c: run_case(c[0], c[1], args, c[2]), plan):
            counts[r["outcome"]] = counts.get(r["outcome"], 0) + 1
            if r["outcome"] not in ("refused", "accepted"):
                bad.append(r)
    for r in bad:
        print(json.dumps(r, ensure_ascii=False), flush=True)
    print(json.dumps({"cases": args.cases, "saves": len(snapshots), "counts": counts}, ensure_ascii=False))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
