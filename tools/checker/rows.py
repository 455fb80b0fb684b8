"""Reading conformance/<program>.txt strictly: every fault of a file is an error naming the file and its
line, found before any program runs (the format: docs/conformance.md)."""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "conformance")

PROPERTIES = ("ten-values-1-to-100", "c-rand-of-the-second", "divisibility-answer")
VALUE_CAP = 64 << 20  # no value of a file stands for more bytes than this
FILE_CAP = 256 << 20  # nor all the values of a file together
FILE_NAME = re.compile(r"[A-Za-z0-9_+,=-][A-Za-z0-9_.+,=-]*")  # one plain name, inside the row's directory

PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"(?:\s*\*\s*(\d+))?'
                   r'|seq\(\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*(-?\d+)\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')
ESCAPE = re.compile(r'\\(x[0-9A-Fa-f]{2}|[nrt"\\])')
SIMPLE = {"n": b"\n", "r": b"\r", "t": b"\t", '"': b'"', "\\": b"\\"}


class DataError(Exception):
    """A fault of a conformance file: its text is `file:line: what`."""


def unescape(text):
    parts = ESCAPE.split(text)  # literal text and escapes, alternately
    if any("\\" in literal for literal in parts[0::2]):
        raise ValueError("an unknown escape in " + text)
    if "\t" in text:
        raise ValueError("a tab between the quotes: write it as \\t")
    out = bytearray()
    for k, part in enumerate(parts):
        if k % 2 == 0:
            out += part.encode("ascii")
        else:
            out += bytes([int(part[1:], 16)]) if part[0] == "x" else SIMPLE[part]
    return bytes(out)


def value(text):
    """The bytes a value's pieces stand for: "text", "text" * N, seq(first, last, step, "sep")."""
    out, at, text = bytearray(), 0, text.strip()
    if not text:
        raise ValueError("a value is missing")
    while at < len(text):
        m = PIECE.match(text, at)
        if m is None:
            raise ValueError("cannot read a value at: " + text[at:at + 30])
        if m.group(1) is not None:
            piece = unescape(m.group(1))
            times = int(m.group(2) or 1) if len(m.group(2) or "") <= 12 else VALUE_CAP + 1
            if len(out) + len(piece) * times > VALUE_CAP:
                raise ValueError("the value stands for more than %d MB" % (VALUE_CAP >> 20))
            out += piece * times
        else:
            if any(len(m.group(k)) > 12 for k in (3, 4, 5)):
                raise ValueError("a number of seq is too long: " + m.group(0))
            first, last, step = int(m.group(3)), int(m.group(4)), int(m.group(5))
            if step == 0 or (last - first) % step != 0 or (last - first) // step < 0:
                raise ValueError("seq does not reach its last value: " + m.group(0))
            count = (last - first) // step + 1
            separator = unescape(m.group(6))
            if len(out) + count * (len(separator) + 12) > VALUE_CAP:
                raise ValueError("the value stands for more than %d MB" % (VALUE_CAP >> 20))
            out += separator.join(b"%d" % v for v in range(first, last + (1 if step > 0 else -1), step))
        at = m.end()
        while at < len(text) and text[at] in " \t\n":
            at += 1
    return bytes(out)


class Row:
    """A row (steps is None) or a session at a terminal (steps: [[keys, answer]])."""

    def __init__(self, program, number, name, line):
        self.program, self.number, self.name, self.line = program, number, name, line
        self.stdin, self.stdout, self.prop = None, None, None
        self.files, self.after = {}, {}  # name -> bytes; after: None for "must not exist"
        self.needs_faster = False
        self.steps = None
        self.keys = []  # a session's type and show values as the file gives them: [(key, bytes)]


def programs():
    return sorted(f[:-4] for f in os.listdir(DATA) if f.endswith(".txt"))


def read_program(program):
    """The rows and sessions of conformance/<program>.txt, in file order; DataError on any fault."""
    path = os.path.join(DATA, program + ".txt")
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise DataError("%s: %s" % (path, e.strerror))
    rows, names, size = [], set(), [0]
    pending = None  # (line number, key, name, text) of the value being read

    def fail(number, what):
        raise DataError("%s:%d: %s" % (path, number, what))

    def finish():
        if pending is None:
            return
        number, key, name, text = pending
        row = rows[-1]
        try:
            if key == "file-after" and text.strip() == "absent":
                content = None
            else:
                content = value(text)
        except ValueError as e:
            fail(number, str(e))
        size[0] += len(content or b"")
        if size[0] > FILE_CAP:
            fail(number, "the values of the file stand for more than %d MB" % (FILE_CAP >> 20))
        if key in ("stdin", "stdout"):
            setattr(row, key, content)
        elif key == "file":
            row.files[name] = content
        elif key == "file-after":
            row.after[name] = content
        else:
            row.keys.append((key, content))

    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    for number, raw in enumerate(lines, 1):
        bad = re.search(rb"[^\t\x20-\x7e]", raw)
        if bad:
            fail(number, "byte 0x%02X: the file is printable ASCII text, tabs and line ends" % raw[bad.start()])
        line = raw.decode("ascii")
        if line.startswith("#") or not line.strip():
            continue
        if line[0] in " \t":
            if pending is None:
                fail(number, "a continuation line without a value before it")
            pending = pending[:3] + (pending[3] + "\n" + line,)
            continue
        finish()
        pending = None
        word, _, rest = line.partition(" ")
        if "\t" in word:
            word, _, tail = word.partition("\t")
            rest = tail + " " + rest
        row = rows[-1] if rows else None
        if word in ("row", "session"):
            name = rest.strip()
            if not name:
                fail(number, "a %s without a name" % word)
            if name in names:
                fail(number, "a second row or session named %s" % name)
            names.add(name)
            row = Row(program, len(rows) + 1, name, number)
            if word == "session":
                row.steps = []
            rows.append(row)
            continue
        if word not in ("needs-faster-algorithm", "property", "stdin", "stdout", "file", "file-after",
                        "type", "show"):
            fail(number, "unknown key %s" % word)
        if row is None:
            fail(number, "%s before the first row" % word)
        session_key = word in ("type", "show")
        if session_key != (row.steps is not None):
            fail(number, "%s belongs %s" % (word, "in a session" if session_key else "in a row, not a session"))
        if word == "needs-faster-algorithm":
            if rest.strip():
                fail(number, "needs-faster-algorithm takes nothing after it")
            if row.needs_faster:
                fail(number, "a second needs-faster-algorithm")
            row.needs_faster = True
        elif word == "property":
            if row.prop is not None:
                fail(number, "a second property")
            if rest.strip() not in PROPERTIES:
                fail(number, "unknown property %s (the properties: %s)" % (rest.strip(), ", ".join(PROPERTIES)))
            row.prop = rest.strip()
        elif word in ("stdin", "stdout"):
            if getattr(row, word) is not None:
                fail(number, "a second %s" % word)
            pending = (number, word, None, rest)
            setattr(row, word, b"")  # taken, filled in when its value ends
        elif word in ("file", "file-after"):
            name, _, text = rest.strip().partition(" ")
            if not name:
                fail(number, "%s without a file name" % word)
            if not FILE_NAME.fullmatch(name):
                fail(number, "file name %s: a file name is one plain name (letters, digits, _ . + , = -), "
                             "inside the row's directory" % name)
            if name in (row.files if word == "file" else row.after):
                fail(number, "a second %s %s" % (word, name))
            (row.files if word == "file" else row.after)[name] = b""
            pending = (number, word, name, text)
        else:
            pending = (number, word, None, rest)
    finish()
    for row in rows:
        if row.prop is not None and row.stdout is not None:
            fail(row.line, "row %s has both stdout and a property" % row.name)
        if row.steps is None:
            row.stdin = row.stdin if row.stdin is not None else b""
            if row.prop is None and row.stdout is None:
                row.stdout = b""
            continue
        if not row.keys:
            fail(row.line, "session %s has no steps" % row.name)
        for key, content in row.keys:
            if key == "type":
                row.steps.append([content, None])
            else:
                if not row.steps or row.steps[-1][1] is not None:
                    row.steps.append([b"", None])  # shown before anything is typed: a prompt
                row.steps[-1][1] = content
        for step in row.steps:
            step[1] = step[1] if step[1] is not None else b""  # typed, and nothing shows
    return rows


def dump(rows, out):
    """The rows as lines of hexadecimal bytes, for readers in other languages."""
    for row in rows:
        if row.steps is not None:
            out.write("session %s\n" % row.name)
            for key, content in row.keys:
                out.write("%s %s\n" % (key, content.hex()))
        else:
            out.write("row %s\n" % row.name)
            if row.needs_faster:
                out.write("needs-faster-algorithm\n")
            if row.prop is not None:
                out.write("property %s\n" % row.prop)
            out.write("stdin %s\n" % row.stdin.hex())
            if row.prop is None:
                out.write("stdout %s\n" % (row.stdout or b"").hex())
            for name, content in row.files.items():
                out.write("file %s %s\n" % (name, content.hex()))
            for name, content in row.after.items():
                out.write("file-after %s %s\n" % (name, "absent" if content is None else content.hex()))
        out.write("end\n")
