"""One game of 霁川医录 through jcyl-cli's text driver, as a player plays it.

The session speaks only the driver's language (start, days, seconds, dialog, press, call, get, set for
typing, state, key) and checks what it is told: a command the driver refuses is a fault of the policy, a
press is made only on the dialog the policy read (its text is compared first), and a game that goes 1000
commands without a new day is stuck.
"""
import json
import re
import subprocess
import tempfile

STUCK_COMMANDS = 1000

_COLOR = re.compile(r"</?color[^>]*>")


def plain(text):
    """The text without its colour mark-up."""
    return _COLOR.sub("", text or "")


def money(text):
    """The first amount written with thousands separators, as an int ("1,200元" gives 1200)."""
    m = re.search(r"(-?[\d,]+)元", text)
    return int(m.group(1).replace(",", "")) if m else None


class GameFault(Exception):
    """A run that cannot go on: the kind says why (driver, dialog, stuck, process)."""

    def __init__(self, kind, message):
        super().__init__("%s: %s" % (kind, message))
        self.kind = kind
        self.message = message


class Session:
    def __init__(self, cli, data, seed, today, trace=None):
        # stderr goes to a file: a pipe nobody reads during the game would stall jcyl-cli once full.
        self.err = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(
            [cli, "--data", data, "--seed", str(seed), "--today", today],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err,
            text=True, encoding="utf-8", bufsize=1)
        self.commands = 0
        self.since_day = 0
        self.date = ""
        self.last_dialog = ""
        self.trace = trace

    # ---- the wire ----

    def raw(self, line):
        self.commands += 1
        self.since_day += 1
        if self.since_day > STUCK_COMMANDS:
            raise GameFault("stuck", "%d commands without a new day at %s; last dialog: %s"
                            % (STUCK_COMMANDS, self.date, plain(self.last_dialog)[:300]))
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            answer = self.proc.stdout.readline()
        except (BrokenPipeError, OSError):
            answer = ""
        if not answer:
            err = self.stderr_tail() if self.proc.poll() is not None else ""
            raise GameFault("process", "jcyl-cli ended at %r: %s" % (line, err.strip()[-500:]))
        result = json.loads(answer)
        if self.trace:
            self.trace.write("> %s\n< %s\n" % (line, answer.strip()[:400]))
        date = result.get("date")
        if date and date != self.date:
            self.date = date
            self.since_day = 0
        return result

    def do(self, line):
        """A command that must succeed."""
        result = self.raw(line)
        if result.get("ok") is False:
            raise GameFault("driver", "%r refused: %s (last dialog: %s)"
                            % (line, result.get("error"), plain(self.last_dialog)[:200]))
        return result

    def resident_kib(self):
        """jcyl-cli's resident memory now and its peak so far, in KiB, from /proc (None where there is none)."""
        try:
            with open("/proc/%d/status" % self.proc.pid, encoding="ascii") as f:
                fields = dict(line.split(":", 1) for line in f if ":" in line)
            return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])
        except (OSError, KeyError, ValueError):
            return None

    def close(self):
        """Quits jcyl-cli; its exit status and, when that is not 0, the end of what it wrote to stderr (a
        sanitizer's report, for example)."""
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.close()
            except (BrokenPipeError, OSError):
                pass
            try:
                self.proc.wait(timeout=120)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        code = self.proc.returncode
        err = self.stderr_tail() if code != 0 else ""
        self.err.close()
        return code, err

    def stderr_tail(self, n=2000):
        self.err.flush()
        self.err.seek(0)
        return self.err.read().decode("utf-8", "replace")[-n:]

    # ---- what a player reads ----

    def dialog(self):
        """The open decision dialog as (text, buttons), or None."""
        d = self.raw("dialog")
        if not d.get("open"):
            return None
        self.last_dialog = d["text"]
        return d["text"], d["buttons"]

    def press(self, k, text):
        """Presses button k of the dialog the policy read; the dialog must still be that one."""
        d = self.dialog()
        if d is None or d[0] != text:
            raise GameFault("driver", "press %d: the dialog read was %r, the open one is %r"
                            % (k, plain(text)[:120], plain(d[0])[:120] if d else None))
        self.do("press %d" % k)

    def get(self, path):
        return self.do("get " + path)["value"]

    def call(self, path, *args):
        return self.do(" ".join(("call " + path,) + tuple(str(a) for a in args)))

    def state(self):
        return self.do("state")

    def key(self, name):
        return self.do("key " + name)

    def days(self, n):
        return self.do("days %d" % n)

    def seconds(self, s):
        return self.do("seconds %g" % s)


_DATE = re.compile(r"第(\d+)年(\d+)月(\d+)日")


def parse_date(text):
    """(year of life, month, day) of a date as the game writes it."""
    m = _DATE.search(text or "")
    return tuple(int(g) for g in m.groups()) if m else (0, 0, 0)
