"""Finding a program in an implementation: an executable named after it, a source the check compiles
(C, C++) or runs (Python), or a command pattern."""
import os
import shlex
import shutil
import sys

from . import runner

# What a directory may hold for a program, in the order looked for: the first found is the program.
# C and C++ are compiled with the system compiler ($CC or cc, $CXX or c++) and these flags.
C_FLAGS = ["-O2"]
C_LIBS = ["-lm"]
CXX_FLAGS = ["-O2"]
COMPILE_SECONDS = 120  # a compiler gets this long, 2048 MB of memory and 256 MB of output and files
COMPILER_LINES = 12  # of the compiler's message, shown with `does not compile`


class Found:
    """How to run a program: `command`, or `error` (the compiler's first lines), or neither (missing)."""

    def __init__(self, command=None, error=None, note=""):
        self.command, self.error, self.note = command, error, note


def locate(program, args, directory, build):
    """The program in `directory` (or by args.run): a Found. `build` is a directory for compiled files."""
    if args.run is not None:
        return Found(pattern(program, args.run))
    path = os.path.join(directory, program)
    if os.path.isfile(path) and os.access(path, os.X_OK):
        return Found([path])
    for ending, compiler, flags, libs in ((".c", os.environ.get("CC", "cc"), C_FLAGS, C_LIBS),
                                          (".cpp", os.environ.get("CXX", "c++"), CXX_FLAGS, [])):
        source = path + ending
        if os.path.isfile(source):
            return compile_source(program, source, compiler, flags, libs, os.path.join(build, program), args)
    if os.path.isfile(path + ".py"):
        return Found([shutil.which("python3") or sys.executable, path + ".py"])
    return Found(note="%s is not executable" % path if os.path.isfile(path) else "")


def compile_source(program, source, compiler, flags, libs, output, args):
    os.makedirs(os.path.dirname(output), exist_ok=True)
    command = [compiler] + flags + ["-o", output, source] + libs
    limits = runner.Limits(COMPILE_SECONDS, max(2048, args.limits.memory / (1 << 20)),
                           max(256, args.limits.output / (1 << 20)), args.limits.sandbox)
    env = dict(os.environ, TMPDIR=os.path.dirname(output))  # the compiler's own files stay beside its output
    outcome = runner.run(command, b"", {}, limits, cwd=os.path.dirname(output), env=env)
    if outcome.status == 0 and os.path.isfile(output):
        return Found([output])
    if outcome.stopped:
        return Found(error="stopped: the check was interrupted")
    if outcome.status == 127 and outcome.err.startswith(b"cannot start"):
        said = outcome.err.decode("ascii", "replace") + " (set CC or CXX to the compiler to use)"
    else:
        said = (outcome.err + outcome.out).decode("utf-8", "replace")
        if outcome.timed_out:
            said += "\n(stopped after %d s)" % COMPILE_SECONDS
    said = said.replace(os.path.dirname(source) + os.sep, "").replace(os.path.dirname(output) + os.sep, "")
    lines = said.rstrip("\n").split("\n")
    shown = lines[:COMPILER_LINES] + (["[%d lines more]" % (len(lines) - COMPILER_LINES)]
                                      if len(lines) > COMPILER_LINES else [])
    told = [compiler] + flags + ["-o", program, os.path.basename(source)] + libs
    return Found(error="%s:\n%s" % (" ".join(shlex.quote(w) for w in told), "\n".join(shown)))


def pattern(program, run):
    """The command of a --run pattern for `program`, or None when it names a file that is not there."""
    command = []
    for word in shlex.split(run):
        if "{}" in word:
            word = word.replace("{}", program)
            if os.path.exists(word):
                word = os.path.abspath(word)  # the program's file: the rows run elsewhere
            elif "/" in word or "." in word:
                return None  # a file name (a path, or a name with an ending), and no such file
        elif "/" in word and not os.path.isabs(word) and os.path.exists(word):
            word = os.path.abspath(word)  # a path beside the command: the rows run elsewhere
        command.append(word)
    return command
