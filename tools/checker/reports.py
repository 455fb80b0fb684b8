"""What the check tells: the text report of one implementation, TAP and JUnit, the listing and showing
of rows, and the table of a class (text, CSV, self-contained HTML), which --merge joins from CSV."""
import csv
import html
import io
import re
import xml.sax.saxutils

from .rows import read_program
from .verdicts import LABELS, indent, visible


def plural(n, word):
    return "%d %s%s" % (n, word, "" if n == 1 else "s")


def program_text(v, strict):
    """The lines of one program: its verdict and, below a failing one, its first failing row in full."""
    out = io.StringIO()
    kind = v.kind(strict)
    label = LABELS[kind]
    if kind == "missing":
        out.write(("%-9s %-17s %s" % (label, v.program, v.note)).rstrip() + "\n")
        return out.getvalue()
    if kind == "does not compile":
        out.write("%-9s %s\n" % (label, v.program) + indent(v.compile_error, "          "))
        return out.getvalue()
    counted = [f for f in v.findings if f.kind != "pass"]
    failing = v.failures(strict)
    notes = plural(sum(1 for f in v.findings if f.row.steps is None), "row")
    sessions = sum(1 for f in v.findings if f.row.steps is not None)
    if sessions:
        notes += ", %d at a terminal" % sessions
    slow_ok = [f for f in counted if f.kind == "slow" and f not in failing]
    if slow_ok:
        notes += "; too slow on %d that need%s a faster algorithm: not a failure without --strict-time" % (
            len(slow_ok), "s" if len(slow_ok) == 1 else "")
    if v.stopped:
        notes += "; stopped before its last row"
    out.write("%-9s %-17s %s\n" % (label, v.program, notes))
    shown = [f for f in failing if f.kind != "notrun"] or slow_ok
    for k, f in enumerate(shown):
        out.write("          row %d, %s: %s\n" % (f.row.number, f.row.name, f.summary))
        if k == 0 and f.detail:
            out.write(indent(f.detail, "            "))
        if k == 4 and len(shown) > 5:
            out.write("          and %d rows more\n" % (len(shown) - 5))
            break
    not_run = [f for f in failing if f.kind == "notrun"]
    if not_run:
        out.write("          %s not run after %d time-outs in a row\n" % (plural(len(not_run), "row"), 3))
    return out.getvalue()


def summary(verdicts, strict):
    """The last line: the programs counted by verdict."""
    kinds = [v.kind(strict) for v in verdicts]
    text = "%s: %d passed, %d wrong, %d too slow, %d missing" % (
        plural(len(verdicts), "program"), kinds.count("pass"), kinds.count("wrong") + kinds.count("crash"),
        kinds.count("too slow"), kinds.count("missing"))
    for kind, words in (("too much output", "too much output"), ("memory", "over the memory limit"),
                        ("does not compile", "not compiled"), ("stopped", "stopped")):
        if kinds.count(kind):
            text += ", %d %s" % (kinds.count(kind), words)
    return text + "\n"


def tap(verdicts, strict):
    lines, n = [], 0
    for v in verdicts:
        if v.missing or v.compile_error is not None:
            n += 1
            lines.append("ok %d - %s # SKIP missing" % (n, v.program) if v.missing else
                         "not ok %d - %s: does not compile" % (n, v.program))
            if not v.missing:
                lines += ["  # " + line for line in v.compile_error.split("\n")]
            continue
        for f in v.findings:
            n += 1
            name = "%s: %s" % (v.program, f.row.name)
            if f.kind == "pass":
                lines.append("ok %d - %s" % (n, name))
            elif f.kind == "slow" and f.row.needs_faster and not strict:
                lines.append("not ok %d - %s # TODO too slow, needs a faster algorithm" % (n, name))
            else:
                lines.append("not ok %d - %s" % (n, name))
                lines += ["  # " + line for line in (f.summary + "\n" + f.detail).rstrip("\n").split("\n")]
    return "TAP version 13\n1..%d\n%s\n" % (n, "\n".join(lines))


def junit(verdicts, strict):
    q = xml.sax.saxutils.quoteattr
    suites = []
    for v in verdicts:
        cases, failures, skipped = [], 0, 0
        if v.missing:
            cases.append('    <testcase classname=%s name="(program)"><skipped message="missing"/></testcase>'
                         % q(v.program))
            skipped += 1
        if v.compile_error is not None:
            cases.append('    <testcase classname=%s name="(program)"><failure message="does not compile">%s'
                         '</failure></testcase>' % (q(v.program), xml_text(v.compile_error)))
            failures += 1
        for f in v.findings:
            body = ""
            if f.kind == "slow" and f.row.needs_faster and not strict:
                body = "<skipped message=%s/>" % q(f.summary)
                skipped += 1
            elif f.kind != "pass":
                body = "<failure message=%s>%s</failure>" % (q(f.summary), xml_text(f.detail))
                failures += 1
            cases.append("    <testcase classname=%s name=%s>%s</testcase>" % (q(v.program), q(f.row.name), body))
        suites.append('  <testsuite name=%s tests="%d" failures="%d" skipped="%d">\n%s\n  </testsuite>'
                      % (q(v.program), len(cases), failures, skipped, "\n".join(cases)))
    return '<?xml version="1.0" encoding="UTF-8"?>\n<testsuites name="conformance">\n%s\n</testsuites>\n' % \
        "\n".join(suites)


def xml_text(text):
    text = re.sub(r"[\x00-\x08\x0b\x0c\x0e-\x1f]", "?", text.encode("ascii", "replace").decode())
    return xml.sax.saxutils.escape(text)


# ---- listing and showing rows -------------------------------------------------------------------

def list_rows(chosen):
    for program in chosen:
        print(program)
        for row in read_program(program):
            marks = []
            if row.steps is not None:
                marks.append("at a terminal, %d steps" % len(row.steps))
            if row.prop:
                marks.append("property " + row.prop)
            if row.files or row.after:
                marks.append("files " + ", ".join(sorted(set(row.files) | set(row.after))))
            if row.needs_faster:
                marks.append("needs a faster algorithm")
            print("  %3d  %s%s" % (row.number, row.name, "  [%s]" % "; ".join(marks) if marks else ""))


def show_row(program, rows, which):
    found = [r for r in rows if str(r.number) == which or r.name == which]
    if not found:
        return False
    row = found[0]
    print("%s, row %d: %s" % (program, row.number, row.name))
    if row.needs_faster:
        print("needs a faster algorithm than the obvious one to meet the time limit")
    if row.steps is not None:
        for keys, answer in row.steps:
            if keys:
                print("type:\n" + indent(visible(keys)), end="")
            if answer:
                print("then the screen shows, before anything more is typed:\n" + indent(visible(answer)), end="")
            else:
                print("then nothing shows")
        print("then the input ends (the end-of-file key) and nothing more shows")
        return True
    for name, data in row.files.items():
        print("file %s before the run:\n%s" % (name, indent(visible(data))), end="")
    print("standard input:\n" + indent(visible(row.stdin)), end="")
    if row.prop:
        print("property of the output: " + row.prop + " (docs/conformance.md)")
    else:
        print("expected standard output:\n" + indent(visible(row.stdout)), end="")
    for name, data in row.after.items():
        print("file %s afterwards:\n%s" % (name, indent(visible(data)) if data is not None else "    must not exist\n"),
              end="")
    return True


# ---- the table of a class -----------------------------------------------------------------------

class Cell:
    """One student's verdict on one program: its word, rows passed of rows run, and what the text
    report says of it (shown where it fails)."""

    def __init__(self, kind, passed=None, total=None, detail=""):
        self.kind, self.passed, self.total, self.detail = kind, passed, total, detail

    def text(self):
        return self.kind if self.total is None else "%s %d/%d" % (self.kind, self.passed, self.total)

    @staticmethod
    def of(verdict, strict):
        kind = verdict.kind(strict)
        if kind in ("missing", "does not compile"):
            return Cell(kind, detail=program_text(verdict, strict) if kind != "missing" else "")
        return Cell(kind, verdict.rows_passed(), len(verdict.findings),
                    program_text(verdict, strict) if kind != "pass" else "")

    @staticmethod
    def parse(text, detail):
        m = re.fullmatch(r"(.*?) (\d+)/(\d+)", text)
        if m:
            return Cell(m.group(1), int(m.group(2)), int(m.group(3)), detail)
        return Cell(text, detail=detail)


class Table:
    """Students (in order) and, per student, program -> Cell."""

    def __init__(self, order):
        self.order = order  # every program the check knows, in the order of the columns
        self.students = {}

    def programs(self):
        """The programs present (not missing) in any student's directory."""
        return [p for p in self.order if any(p in cells and cells[p].kind != "missing"
                                             for cells in self.students.values())]

    def names(self):
        return sorted(self.students)

    def totals(self, name):
        cells = [c for c in self.students[name].values() if c.total is not None]
        return sum(c.passed for c in cells), sum(c.total for c in cells)

    def grid(self):
        programs = self.programs()
        head = ["student"] + programs + ["rows passed"]
        body = []
        for name in self.names():
            cells = self.students[name]
            passed, total = self.totals(name)
            body.append([name] + [cells[p].text() if p in cells else "" for p in programs]
                        + ["%d/%d" % (passed, total)])
        return head, body

    def text(self):
        head, body = self.grid()
        widths = [max(len(r[k]) for r in [head] + body) for k in range(len(head))]
        return "".join("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip() + "\n" for r in [head] + body)

    def csv(self):
        programs = self.programs()
        out = io.StringIO()
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["student"] + programs + ["rows passed"] + ["%s: first failing row" % p for p in programs])
        for name in self.names():
            cells = self.students[name]
            passed, total = self.totals(name)
            writer.writerow([name] + [cells[p].text() if p in cells else "" for p in programs]
                            + ["%d/%d" % (passed, total)]
                            + [cells[p].detail if p in cells else "" for p in programs])
        return out.getvalue()

    def html(self):
        programs = self.programs()
        e = html.escape
        rows = []
        for name in self.names():
            cells = self.students[name]
            passed, total = self.totals(name)
            tds = ["<th>%s</th>" % e(name)]
            for p in programs:
                cell = cells.get(p)
                if cell is None:
                    tds.append("<td></td>")
                elif cell.kind == "pass" or not cell.detail:
                    tds.append('<td class="%s">%s</td>' % (css(cell.kind), e(cell.text())))
                else:
                    tds.append('<td class="%s"><details><summary>%s</summary><pre>%s</pre></details></td>'
                               % (css(cell.kind), e(cell.text()), e(cell.detail)))
            tds.append("<td>%d/%d</td>" % (passed, total))
            rows.append("<tr>" + "".join(tds) + "</tr>")
        return HTML % ("".join("<th>%s</th>" % e(p) for p in ["student"] + programs + ["rows passed"]),
                       "\n".join(rows))

    def merge_csv(self, path, text):
        """Adds the students of a CSV report written by --report; ValueError on a file that is not one."""
        reader = csv.reader(io.StringIO(text))
        head = next(reader, None)
        if not head or head[0] != "student" or "rows passed" not in head:
            raise ValueError("%s: not a class report of tools/check (its first line names student, the "
                             "programs and rows passed)" % path)
        at = head.index("rows passed")
        programs = head[1:at]
        unknown = [p for p in programs if p not in self.order]
        if unknown or head[at + 1:] != ["%s: first failing row" % p for p in programs]:
            raise ValueError("%s: not a class report of tools/check (columns %s)" % (path, ", ".join(unknown or head)))
        for number, line in enumerate(reader, 2):
            if len(line) != len(head):
                raise ValueError("%s:%d: %d fields, not %d" % (path, number, len(line), len(head)))
            name = line[0]
            if name in self.students:
                raise ValueError("%s:%d: student %s is in another report too" % (path, number, name))
            self.students[name] = {p: Cell.parse(c, d) for p, c, d in zip(programs, line[1:at], line[at + 1:]) if c}


def css(kind):
    return re.sub(r"[^a-z]+", "-", kind)


HTML = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>tools/check: the class</title>
<style>
body { font-family: sans-serif; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 2px 6px; text-align: left; vertical-align: top; white-space: nowrap; }
td.pass { background: #d9f2d9; }
td.missing { color: #888; }
td.wrong, td.crash, td.too-much-output, td.memory, td.does-not-compile { background: #f8d7d7; }
td.too-slow, td.stopped { background: #fbeccb; }
summary { cursor: pointer; }
pre { white-space: pre; font-size: 90%%; }
</style></head><body>
<table>
<tr>%s</tr>
%s
</table>
<p>Each cell: the program's verdict and its rows passed; a failing cell opens its first failing row.</p>
</body></html>
"""
