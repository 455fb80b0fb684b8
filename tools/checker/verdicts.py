"""Judging a row: running it (as given, and with CR LF line ends), comparing what it left with what the
row asks, and telling the fault in words; the platform's ways; the sessions at a terminal; the verdict
of a program from its rows."""
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import tempfile
import time

from . import runner

# ---- showing bytes ------------------------------------------------------------------------------

def visible(data):
    """The bytes with invisible characters shown, broken after each line end."""
    if not data:
        return "[empty]\n"
    out = []
    for c in data:
        if c == 10:
            out.append("\\n\n")
        elif c == 13:
            out.append("\\r")
        elif c == 9:
            out.append("\\t")
        elif c == 92:
            out.append("\\\\")
        elif 32 <= c < 127:
            out.append(chr(c))
        else:
            out.append("\\x%02X" % c)
    if data[-1] != 10:
        out.append("[no final line end]\n")
    return "".join(out)


def excerpt(data, at, room=1200):
    """visible(data), or where it is long, the lines around offset `at` with what is left out said."""
    if len(data) <= room:
        return visible(data)
    begin = max(0, at - room // 2)
    begin = data.rfind(b"\n", 0, begin) + 1 if data.rfind(b"\n", 0, begin) >= begin - 200 else begin
    end = min(len(data), begin + room)
    shown = "[%d bytes before]\n" % begin if begin else ""
    shown += visible(data[begin:end]) if end == len(data) else visible(data[begin:end]).rstrip("\n")
    if end < len(data):
        shown = shown.replace("[no final line end]", "") + "\n[%d bytes after]\n" % (len(data) - end)
    return shown


def indent(text, by="    "):
    return "".join(by + line + "\n" for line in text.rstrip("\n").split("\n"))


def difference(expected, actual):
    """Where two byte strings first differ, as a sentence, and that offset."""
    at = next((k for k, (a, b) in enumerate(zip(expected, actual)) if a != b), min(len(expected), len(actual)))
    line = expected.count(b"\n", 0, at) + 1
    column = at - (expected.rfind(b"\n", 0, at) + 1) + 1
    if at == len(actual):
        what = "the output stops early"
    elif at == len(expected):
        what = "the output goes on past the end"
    else:
        what = "first difference"
    return "%s at byte %d (line %d, column %d)" % (what, at + 1, line, column), at


def signal_name(number):
    try:
        name = signal.Signals(number).name
    except ValueError:
        name = "signal %d" % number
    return "%s (%s)" % (name, signal.strsignal(number) or "")


# ---- the platform the programs run on -----------------------------------------------------------

class Platform:
    """What the programs' platform does that the rows leave unsaid. On Windows (crlf_output) the
    text-mode standard output and text files write each LF as CR LF, and the C library's rand is
    Windows' own; elsewhere output is written as it stands and rand is the C library's here."""

    def __init__(self, crlf_output=False):
        self.crlf_output = crlf_output

    def written(self, data):
        """What a program leaves when it writes `data` in text mode: on Windows each LF as CR LF."""
        return data.replace(b"\n", b"\r\n") if self.crlf_output else data

    def unwritten(self, data):
        """The output `data` with the platform's line ends made LF again, or None when one of its line
        ends is not the platform's (a bare LF where each LF is written as CR LF)."""
        if not self.crlf_output:
            return data
        return None if re.search(rb"(?<!\r)\n", data) else data.replace(b"\r\n", b"\n")

    def rand_series(self, seconds):
        """The ten lines rand() % 100 + 1 after srand(seconds), as the platform's C library gives them
        (here asked of the C library through ctypes). Windows' C libraries share one generator: the
        state becomes state * 214013 + 2531011 (mod 2^32) and rand() is its bits 16 to 30."""
        if self.crlf_output:
            state, values = seconds & 0xFFFFFFFF, []
            for _ in range(10):
                state = (state * 214013 + 2531011) & 0xFFFFFFFF
                values.append((state >> 16 & 0x7FFF) % 100 + 1)
        else:
            libc = ctypes.CDLL(ctypes.util.find_library("c"))
            libc.srand(ctypes.c_uint(seconds & 0xFFFFFFFF))
            values = [libc.rand() % 100 + 1 for _ in range(10)]
        return b"".join(b"%d\n" % v for v in values)


# ---- judging a row ------------------------------------------------------------------------------

class Finding:
    """What one row found: kind is pass, wrong (output), exit (status), crash (a signal), slow, output
    (too much), memory, terminal, notrun (after the time-outs) or stopped; the texts say the rest."""

    def __init__(self, row, kind, summary="", detail=""):
        self.row, self.kind, self.summary, self.detail = row, kind, summary, detail


def crlf(data):
    return re.sub(rb"(?<!\r)\n", b"\r\n", data)


def judge(row, command, limits, platform):
    """Runs a row as given and, where its input has line ends, with CR LF line ends."""
    finding = judge_once(row, command, limits, platform, row.stdin, row.files, "")
    variant_in = crlf(row.stdin)
    variant_files = {k: crlf(v) for k, v in row.files.items()}
    if finding.kind == "pass" and (variant_in != row.stdin or variant_files != row.files):
        finding = judge_once(row, command, limits, platform, variant_in, variant_files, " (with CR LF line ends)")
    return finding


def judge_once(row, command, limits, platform, stdin, files, variant):
    if row.prop is not None:
        return PROPERTIES[row.prop](row, command, limits, platform, stdin, variant)
    outcome = runner.run(command, stdin, files, limits, wanted=list(row.after))
    shown_input = "".join("%s:\n%s" % (name, indent(visible(data))) for name, data in files.items())
    shown_input += "input%s:\n%s" % (variant, indent(excerpt(stdin, 0)))
    bad = ran_badly(row, outcome, limits, shown_input)
    if bad:
        return bad
    checks = [("output", platform.written(row.stdout), outcome.out)]
    for name, content in row.after.items():
        if content is not None and row.files.get(name) == content:
            content = files[name]  # a file expected as it was given: as it was given in this run
        elif content is not None:
            content = platform.written(content)  # a file the program writes, in text mode
        checks.append(("file " + name, content, outcome.files.get(name)))
    for what, expected, actual in checks:
        if expected == actual:
            continue
        if expected is None:
            return Finding(row, "wrong", "wrong %s: must not exist, but does%s" % (
                what, " (%s)" % actual if isinstance(actual, str) else ""), shown_input)
        if isinstance(actual, str):
            return Finding(row, "wrong", "wrong %s: %s is left, not a file" % (what, actual), shown_input)
        if actual is None:
            return Finding(row, "wrong", "wrong %s: %s" % (what, "must not exist, but does" if expected is None
                                                         else "does not exist"), shown_input)
        sentence, at = difference(expected, actual)
        return Finding(row, "wrong", "wrong %s%s: %s" % (what, variant, sentence),
                       shown_input + "expected %s:\n%s" % (what, indent(excerpt(expected, at)))
                       + "actual %s:\n%s" % (what, indent(excerpt(actual, at))))
    if outcome.err_size:
        return Finding(row, "wrong", "wrote to standard error" + variant, shown_input + stderr_part(outcome))
    return Finding(row, "pass")


def stderr_part(outcome):
    if not outcome.err_size:
        return ""
    more = "" if outcome.err_size == len(outcome.err) else "[%d bytes in all]\n" % outcome.err_size
    return "standard error:\n" + indent(excerpt(outcome.err, 0, 600) + more)


def ran_badly(row, outcome, limits, shown_input=""):
    """The finding of a run that did not end well: stopped, too much output, over the memory limit,
    too slow, killed by a signal, a wrong exit status; None when it ended with status 0."""
    if outcome.stopped:
        return Finding(row, "stopped", "stopped: the check was interrupted")
    if outcome.flood:
        return Finding(row, "output", "too much output: %s past %s (killed)" % (outcome.flood, megabytes(limits.output)),
                       shown_input + "output (the start):\n" + indent(excerpt(outcome.out[:600], 0))
                       + stderr_part(outcome))
    if outcome.memory:
        return Finding(row, "memory", "over the memory limit: more than %s in use (killed)" % megabytes(limits.memory),
                       shown_input)
    if outcome.timed_out or outcome.cpu:
        return Finding(row, "slow", "too slow: over the %g s %slimit%s" % (
            limits.timeout, "CPU-time " if outcome.cpu else "",
            " (this row needs a faster algorithm than the obvious one)" if row.needs_faster else ""), shown_input)
    if outcome.signal:
        return Finding(row, "crash", "wrong exit: killed by " + signal_name(outcome.signal),
                       shown_input + stderr_part(outcome) + "output:\n" + indent(excerpt(outcome.out, 0)))
    if outcome.status != 0:
        return Finding(row, "exit", "wrong exit: exit status %d" % outcome.status,
                       shown_input + stderr_part(outcome) + "output:\n" + indent(excerpt(outcome.out, 0)))
    return None


def megabytes(size):
    return "%g MB" % (size / (1 << 20))


# ---- properties: rows whose output is not fixed bytes -------------------------------------------

def ten_values(row, command, limits, platform, stdin, variant):
    outcome = runner.run(command, stdin, {}, limits)
    bad = ran_badly(row, outcome, limits) or (outcome.err_size and Finding(
        row, "wrong", "wrote to standard error", stderr_part(outcome)))
    if bad:
        return bad
    text = platform.unwritten(outcome.out)
    lines = text.split(b"\n") if text is not None else []
    if text is not None and text.endswith(b"\n") and len(lines) == 11 and all(
            re.fullmatch(rb"[1-9][0-9]{0,2}", v) and 1 <= int(v) <= 100 for v in lines[:10]):
        return Finding(row, "pass")
    return Finding(row, "wrong", "wrong output: not ten lines each holding a value from 1 to 100%s" % (
        ", each line ended by CR LF" if platform.crlf_output else ""), "output:\n" + indent(excerpt(outcome.out, 0)))


def same_second_series(row, command, limits, platform, stdin, variant):
    """Two runs, each of which must write the series of a second it ran in (the two agree when they
    ran in the same second); where no C library answers, two runs within one second must agree."""
    for _ in range(5):
        runs = []
        for _ in range(2):
            before = int(time.time())
            outcome = runner.run(command, stdin, {}, limits)
            runs.append((before, int(time.time()), outcome))
        if any(outcome.stopped for _, _, outcome in runs):
            return Finding(row, "stopped", "stopped: the check was interrupted")
        bad = None
        for _, _, outcome in runs:
            bad = bad or ran_badly(row, outcome, limits) or (outcome.err_size and Finding(
                row, "wrong", "wrote to standard error", stderr_part(outcome)))
        if bad:
            return bad
        try:
            series = {s: platform.written(platform.rand_series(s)) for s in range(runs[0][0], runs[1][1] + 1)}
        except (OSError, TypeError, AttributeError):
            if runs[0][0] != runs[1][1]:
                continue  # no C library to ask, and the two runs crossed a second: try again
            series = {runs[0][0]: runs[0][2].out}  # the two runs must still agree
        wrong = [(first, outcome) for first, last, outcome in runs
                 if not any(outcome.out == series[s] for s in range(first, last + 1))]
        if not wrong:
            return Finding(row, "pass")
        first, outcome = wrong[0]
        return Finding(row, "wrong", "wrong output: not the C library's series seeded with the second %d" % first,
                       "expected:\n" + indent(visible(series[first])) + "output:\n" + indent(excerpt(outcome.out, 0)))
    return Finding(row, "slow", "too slow: five pairs of runs each crossed a second boundary")


def divisibility(row, command, limits, platform, stdin, variant):
    outcome = runner.run(command, stdin, {}, limits)
    bad = ran_badly(row, outcome, limits) or (outcome.err_size and Finding(
        row, "wrong", "wrote to standard error", stderr_part(outcome)))
    if bad:
        return bad
    m = re.fullmatch(rb"(-?(?:0|[1-9][0-9]*)) (-?(?:0|[1-9][0-9]*))(.*)", outcome.out, re.S)
    why = None
    if m is None or len(m.group(1)) > 12 or len(m.group(2)) > 12 or \
            not all(-2 ** 31 <= int(m.group(k)) < 2 ** 31 for k in (1, 2)) or m.group(1) == b"-0" \
            or m.group(2) == b"-0":
        why = 'the output does not begin with two Integers written with "%d %d"'
    elif int(m.group(2)) != 0:
        answer = b"Yes" if int(m.group(1)) % int(m.group(2)) == 0 else b"No"
        if m.group(3) != answer:
            why = "after %s and %s expected %s and nothing more" % (
                m.group(1).decode(), m.group(2).decode(), answer.decode())
    if why is None:
        return Finding(row, "pass")
    return Finding(row, "wrong", "wrong output%s: %s" % (variant, why),
                   "input:\n" + indent(visible(stdin)) + "output:\n" + indent(excerpt(outcome.out, 0)))


PROPERTIES = {
    "ten-values-1-to-100": ten_values,
    "c-rand-of-the-second": same_second_series,
    "divisibility-answer": divisibility,
}


# ---- a session at a terminal --------------------------------------------------------------------

def session(row, command, limits, wait, platform):
    """Types the steps on a pseudo-terminal; each answer must show before the next step is typed."""
    try:
        import pty
        import termios
    except ImportError:
        return Finding(row, "pass", "skipped: no pseudo-terminals here")
    master, slave = pty.openpty()
    attrs = termios.tcgetattr(slave)
    attrs[3] &= ~(termios.ECHO | termios.ECHONL)  # no echo, so that what comes back is the program's
    attrs[1] &= ~termios.OPOST  # and no "\n" made "\r\n"
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    eof = attrs[6][termios.VEOF]
    eof = bytes([eof]) if isinstance(eof, int) else eof
    work = tempfile.mkdtemp(prefix="check-")
    proc = tree = None
    try:
        try:
            proc, tree = runner.spawn(command, work, limits.with_timeout(max(limits.timeout, wait * (len(row.steps) + 2))),
                                      slave, slave, slave)
        except (OSError, runner.subprocess.SubprocessError) as e:
            return Finding(row, "exit", "cannot start %s: %s" % (command[0], e))
        finally:
            os.close(slave)
        return converse(row, proc, tree, master, eof, limits, wait, platform)
    finally:
        if proc is not None:
            runner.reap(proc, tree)
        os.close(master)
        shutil.rmtree(work, ignore_errors=True)


def converse(row, proc, tree, master, eof, limits, wait, platform):
    state = {"open": True, "size": 0}
    watch = runner.Watch(tree, limits)
    outcome = runner.Outcome()

    def read_until(want, seconds):
        got, deadline = b"", time.monotonic() + seconds
        while len(got) < want and state["open"] and not watch.look(outcome):
            left = deadline - time.monotonic()
            if left <= 0:
                break
            if select.select([master], [], [], min(left, runner.POLL))[0]:
                try:
                    chunk = os.read(master, 4096)
                except OSError:
                    chunk = b""
                if not chunk:
                    state["open"] = False  # every descriptor of the program's side is closed
                got += chunk
                state["size"] += len(chunk)
                if state["size"] > limits.output:
                    outcome.flood = "the terminal"
                    break
        return got

    def bounded():
        return ran_badly(row, outcome, limits) if (outcome.flood or outcome.memory or outcome.stopped) else None

    typed = b""
    for number, (keys, answer) in enumerate(row.steps, 1):
        answer = platform.written(answer)
        if keys:
            os.write(master, keys)
        typed += keys
        got = read_until(len(answer), wait)
        if state["open"] and got == answer:
            got += read_until(1 << 30, 0.15)  # nothing more may show before the next step
        if bounded():
            return bounded()
        if got == answer:
            continue
        typed_part = "typed so far:\n" + indent(visible(typed))
        shown = "expected on the screen before the next case is typed:\n" + indent(visible(answer)) + \
                "it showed:\n" + indent(excerpt(got, 0))
        if answer.startswith(got):
            os.write(master, eof)
            later = got + read_until(1 << 30, wait)
            if bounded():
                return bounded()
            if later.startswith(answer):
                return Finding(row, "terminal", "answers only at end of input: after step %d the answer "
                               "shows only once the input ends" % number,
                               typed_part + shown + "after the end of input it showed:\n" + indent(excerpt(later, 0)))
            return Finding(row, "terminal", "no answer at the terminal after step %d" % number,
                           typed_part + shown + "after the end of input it showed:\n" + indent(excerpt(later, 0)))
        return Finding(row, "terminal", "wrong output at the terminal after step %d" % number, typed_part + shown)
    if state["open"]:
        os.write(master, eof)
        rest = read_until(1 << 30, wait)
        if bounded():
            return bounded()
        if rest:
            return Finding(row, "terminal", "output after the input ended at the terminal",
                           "it showed:\n" + indent(excerpt(rest, 0)))
    deadline = time.monotonic() + wait
    while proc.poll() is None and time.monotonic() < deadline and not watch.look(outcome):
        time.sleep(0.01)
    if bounded():
        return bounded()
    if proc.poll() is None:
        return Finding(row, "slow", "still running %g s after the input ended at the terminal" % wait)
    if proc.returncode < 0:
        return Finding(row, "crash", "wrong exit at the terminal: killed by " + signal_name(-proc.returncode))
    if proc.returncode != 0:
        return Finding(row, "exit", "wrong exit at the terminal: exit status %d" % proc.returncode)
    return Finding(row, "pass")


# ---- the verdict of a program -------------------------------------------------------------------

# A program's verdict, from the worst of its rows: the words of the class table, and of the text report.
KINDS = ["wrong", "crash", "too much output", "memory", "too slow"]
OF_FINDING = {"wrong": "wrong", "exit": "wrong", "terminal": "wrong", "crash": "crash", "output": "too much output",
              "memory": "memory", "slow": "too slow"}
LABELS = {"pass": "pass", "wrong": "WRONG", "crash": "WRONG", "too slow": "TOO SLOW", "missing": "missing",
          "too much output": "TOO MUCH OUTPUT", "memory": "MEMORY", "does not compile": "DOES NOT COMPILE",
          "stopped": "STOPPED"}
TIME_OUTS = 3  # this many rows in a row over the time limit, and the program's remaining rows are not run


class Verdict:
    def __init__(self, program):
        self.program, self.findings, self.missing, self.note = program, [], False, ""
        self.compile_error = None  # the compiler's first lines, when the source does not compile
        self.stopped = False

    def failures(self, strict):
        return [f for f in self.findings if f.kind not in ("pass", "slow", "stopped")
                or (f.kind == "slow" and (strict or not f.row.needs_faster))]

    def kind(self, strict=False):
        if self.missing:
            return "missing"
        if self.compile_error is not None:
            return "does not compile"
        found = {OF_FINDING[f.kind] for f in self.findings if f.kind in OF_FINDING}
        for kind in KINDS:
            if kind in found:
                return kind
        if self.stopped:
            return "stopped"
        return "pass"

    def rows_passed(self):
        return sum(1 for f in self.findings if f.kind == "pass")


def check_rows(verdict, command, rows, args):
    """The rows' findings; after TIME_OUTS rows in a row over the limit, the rest are not run."""
    time_outs = 0
    for row in rows:
        if runner.STOP.is_set():
            verdict.stopped = True
            return
        if row.steps is not None and args.no_terminal:
            continue
        if time_outs >= TIME_OUTS:
            verdict.findings.append(Finding(row, "notrun", "not run after %d time-outs" % TIME_OUTS))
            continue
        if row.steps is not None:
            finding = session(row, command, args.limits, args.wait, args.platform)
        else:
            finding = judge(row, command, args.limits, args.platform)
        if finding.kind == "stopped":
            verdict.stopped = True
            return
        verdict.findings.append(finding)
        if finding.kind == "slow" and (args.strict_time or not row.needs_faster):
            time_outs += 1
        elif finding.kind != "slow":
            time_outs = 0
