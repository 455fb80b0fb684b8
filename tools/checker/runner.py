"""Running a program under limits, and ending every process it starts.

A run is bounded whatever the program does: a wall-clock limit, a CPU-time limit (RLIMIT_CPU), a limit
on the memory its processes really use (the sum of their resident sets, read from /proc every 50 ms:
a limit on address space would stop sanitizer builds and Wine, which reserve far more than they use),
a cap on each of standard output and standard error, and on the size of a file it writes
(RLIMIT_FSIZE). Every process a run starts ends with the run: the checker is the child subreaper of
what it starts (Linux), so that a process whose parent ended becomes its child; it kills a run's whole
tree, the processes that left the run's session included, and reaps them. Where /proc is missing, the
run's session is killed and the memory limit is not applied.
"""
import ctypes
import math
import os
import resource
import select
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

POLL = 0.05  # seconds between two looks at a run's processes
STDERR_KEPT = 64 << 10  # standard error is counted whole but kept only this far: it is shown as an excerpt
PROC = os.path.isdir("/proc/self/task")

LOCK = threading.Lock()
OWN = set()  # the pids the checker itself started and reaps through subprocess
TREES = set()  # the process trees of the runs under way
STOP = threading.Event()  # set by Ctrl-C or SIGTERM: every run ends at once
SUBREAPER = False


def become_subreaper():
    """Makes processes orphaned below the checker its children (Linux), so that none escapes it."""
    global SUBREAPER
    if sys.platform.startswith("linux"):
        try:
            SUBREAPER = ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0) == 0  # PR_SET_CHILD_SUBREAPER
        except (OSError, AttributeError):
            SUBREAPER = False
    return SUBREAPER


class Limits:
    def __init__(self, timeout, memory_mb, output_mb, sandbox=False):
        self.timeout, self.memory, self.output = timeout, int(memory_mb * (1 << 20)), int(output_mb * (1 << 20))
        self.sandbox = sandbox

    def with_timeout(self, timeout):
        return Limits(timeout, self.memory / (1 << 20), self.output / (1 << 20), self.sandbox)


class Outcome:
    def __init__(self):
        self.out, self.err, self.err_size, self.status, self.signal = b"", b"", 0, None, None
        self.timed_out = self.cpu = self.memory = self.stopped = False
        self.flood = None  # "standard output", "standard error" or "a file": past the output cap
        self.seconds, self.peak, self.files = 0.0, 0, {}


# ---- the processes of a run, from /proc ---------------------------------------------------------

def _state(pid):
    """(state, start time, process group, session) of a process, or None when it is gone."""
    try:
        with open("/proc/%d/stat" % pid, "rb") as f:
            text = f.read()
    except OSError:
        return None
    fields = text[text.rfind(b")") + 2:].split()
    return fields[0], int(fields[19]), int(fields[2]), int(fields[3])


def _children(pid):
    found = []
    try:
        for tid in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/children" % (pid, tid), "rb") as f:
                found += [int(p) for p in f.read().split()]
    except OSError:
        pass
    return found


def _rss(pid):
    try:
        with open("/proc/%d/statm" % pid, "rb") as f:
            return int(f.read().split()[1]) * PAGE
    except (OSError, IndexError, ValueError):
        return 0


PAGE = os.sysconf("SC_PAGE_SIZE") if hasattr(os, "sysconf") else 4096


class Tree:
    """The processes of one run: its first process and every descendant seen since."""

    def __init__(self, pid):
        self.root = pid
        self.members = {}
        with LOCK:
            self._add(pid)
            TREES.add(self)

    def _add(self, pid):
        st = _state(pid) if PROC else None
        self.members[pid] = st[1] if st else None

    def walk(self):
        if not PROC:
            return
        queue = list(self.members)
        while queue:
            for child in _children(queue.pop()):
                if child not in self.members:
                    self._add(child)
                    queue.append(child)

    def alive(self):
        if not PROC:
            return [self.root]
        live = []
        for pid, start in self.members.items():
            st = _state(pid)
            if st is not None and st[1] == start and st[0] != b"Z":
                live.append(pid)
        return live

    def rss(self):
        return sum(_rss(pid) for pid in self.alive())

    def end(self):
        """Kills every process of the run and reaps those that fell to the checker."""
        try:
            for _ in range(200):
                with LOCK:
                    self.walk()
                    live = self.alive()
                    for group in (self.root,):
                        try:
                            os.killpg(group, signal.SIGKILL)
                        except OSError:
                            pass
                    for pid in live:
                        try:
                            os.kill(pid, signal.SIGKILL)
                        except OSError:
                            pass
                sweep()
                if not live or not PROC:
                    break
                time.sleep(0.005)
        finally:
            with LOCK:
                TREES.discard(self)
            sweep()


def sweep():
    """Reaps the processes orphaned to the checker. One that no run has seen yet belongs to the run
    whose session or process group it is in; one in none of them left its run's session before it
    could be counted to it, and is killed at once: it must not live on."""
    if not (PROC and SUBREAPER):
        return
    with LOCK:
        claimed = set(OWN)
        roots = {}
        for tree in TREES:
            claimed.update(tree.members)
            roots[tree.root] = tree
        for pid in _children(os.getpid()):
            if pid in OWN:
                continue
            st = _state(pid)
            if st is None:
                continue
            if st[0] != b"Z" and pid not in claimed and (st[2] in roots or st[3] in roots):
                (roots.get(st[3]) or roots[st[2]]).members[pid] = st[1]  # its run ends it with the rest
                continue
            if st[0] != b"Z" and pid not in claimed:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass


def _limit(cpu_seconds, file_size):
    """What the child sets before its program starts: CPU time, file size, no core file."""
    _, core = resource.getrlimit(resource.RLIMIT_CORE)
    # The hard limit of core files is left as it is: sanitizer runtimes set their own soft limit at start.
    wanted = [(resource.RLIMIT_CPU, cpu_seconds, cpu_seconds + 1), (resource.RLIMIT_FSIZE, file_size, file_size),
              (resource.RLIMIT_CORE, 0, core)]
    settings = []
    for which, soft, hard in wanted:
        _, current = resource.getrlimit(which)
        if current != resource.RLIM_INFINITY:
            soft, hard = min(soft, current), min(hard, current)
        settings.append((which, soft, hard))

    def apply(pid=None):
        for which, soft, hard in settings:
            if pid is None:
                resource.setrlimit(which, (soft, hard))
            else:
                try:
                    resource.prlimit(pid, which, (soft, hard))
                except (OSError, ValueError):
                    pass  # it has ended already
    return apply


def sandboxed(command, work):
    """The command under bubblewrap: the system read-only, only `work` writable, no network, its own
    PID namespace (its processes end when its first one does) and no controlling terminal."""
    return ["bwrap", "--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc", "--bind", work, work,
            "--chdir", work, "--unshare-all", "--die-with-parent", "--new-session", "--"] + command


def spawn(command, work, limits, stdin, stdout, stderr, env=None):
    """Starts `command` in `work` under the limits, as a session of its own; (process, tree)."""
    if limits.sandbox:
        command = sandboxed(command, work)
    limit = _limit(max(1, math.ceil(limits.timeout)), max(1, limits.output))
    with LOCK:
        # The limits are set on the started process where the system can (a fork without a Python
        # function to run in the child is several times faster), before it starts where not.
        early = limits.sandbox or not hasattr(resource, "prlimit")
        proc = subprocess.Popen(command, cwd=work, stdin=stdin, stdout=stdout, stderr=stderr,
                                start_new_session=True, close_fds=True, env=env, preexec_fn=limit if early else None)
        OWN.add(proc.pid)
        if not early:
            limit(proc.pid)
    try:
        tree = Tree(proc.pid)
    except BaseException:
        reap(proc, None)
        raise
    return proc, tree


def reap(proc, tree):
    if tree is not None:
        tree.end()
    else:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except OSError:
            pass
    proc.wait()
    with LOCK:
        OWN.discard(proc.pid)


class Watch:
    """Looks at a run's processes every POLL seconds: their memory, and whether the check stops."""

    def __init__(self, tree, limits):
        self.tree, self.limits, self.next, self.peak = tree, limits, 0.0, 0

    def look(self, outcome):
        """True when the run must end now (over the memory limit, or the check stopping)."""
        if STOP.is_set():
            outcome.stopped = True
            return True
        now = time.monotonic()
        if now < self.next:
            return False
        self.next = now + POLL
        with LOCK:
            self.tree.walk()
        sweep()
        if PROC:
            used = self.tree.rss()
            self.peak = max(self.peak, used)
            outcome.peak = self.peak
            if used > self.limits.memory:
                outcome.memory = True
                return True
        return False


def _status(proc, outcome, sandbox):
    code = proc.returncode
    if code < 0:
        outcome.signal = -code
    elif sandbox and 128 < code < 128 + 65:
        outcome.signal = code - 128  # bubblewrap tells a signal as 128 + its number
    else:
        outcome.status = code
    if outcome.signal == signal.SIGXCPU:
        outcome.cpu = True
    if outcome.signal == signal.SIGXFSZ:
        outcome.flood = "a file"


def run(command, stdin, files, limits, wanted=(), cwd=None, env=None):
    """Runs `command` in a fresh directory holding `files` (or in `cwd`), with `stdin` on its standard
    input; the Outcome, with the files named in `wanted` as it left them (bytes; a string for what is
    there but is not a regular file)."""
    work = cwd or tempfile.mkdtemp(prefix="check-")
    result = Outcome()
    try:
        for name, content in files.items():
            with open(os.path.join(work, name), "xb") as f:
                f.write(content)
        start = time.monotonic()
        try:
            proc, tree = spawn(command, work, limits, subprocess.PIPE, subprocess.PIPE, subprocess.PIPE, env)
        except (OSError, subprocess.SubprocessError) as e:
            result.err, result.status = ("cannot start %s: %s" % (command[0], e)).encode(), 127
            result.err_size = len(result.err)
            return result
        try:
            _pump(proc, tree, stdin, limits, result, start)
        finally:
            reap(proc, tree)
            proc.stdout.close()
            proc.stderr.close()
            if proc.stdin and not proc.stdin.closed:
                try:
                    proc.stdin.close()
                except OSError:
                    pass
        result.seconds = time.monotonic() - start
        _status(proc, result, limits.sandbox)
        for name in wanted:
            _collect(work, name, limits.output, result)
        return result
    finally:
        if cwd is None:
            shutil.rmtree(work, ignore_errors=True)


def _collect(work, name, cap, result):
    path = os.path.join(work, name)
    try:
        st = os.lstat(path)
    except OSError:
        return
    if not stat.S_ISREG(st.st_mode):
        result.files[name] = "a directory" if stat.S_ISDIR(st.st_mode) else \
            "a symbolic link" if stat.S_ISLNK(st.st_mode) else "not a regular file"
        return
    with open(path, "rb") as f:
        result.files[name] = f.read(cap + 1)


def _pump(proc, tree, stdin, limits, result, start):
    """Feeds standard input and reads both outputs until the program and its pipes end or a limit
    is reached."""
    out, err = bytearray(), bytearray()
    streams = {proc.stdout.fileno(): "out", proc.stderr.fileno(): "err"}
    to_write, written = None, 0
    if stdin:
        to_write = proc.stdin.fileno()
        os.set_blocking(to_write, False)
    else:
        proc.stdin.close()
    deadline = start + limits.timeout
    watch = Watch(tree, limits)
    try:
        pidfd = os.pidfd_open(proc.pid)
    except (AttributeError, OSError):
        pidfd = None
    try:
        _loop(proc, streams, stdin, to_write, written, deadline, watch, limits, result, out, err, pidfd)
    finally:
        if pidfd is not None:
            os.close(pidfd)
    result.out, result.err = out, bytes(err)  # the output kept as read: no second copy of it
    result.peak = watch.peak


def _loop(proc, streams, stdin, to_write, written, deadline, watch, limits, result, out, err, pidfd):
    while True:
        if watch.look(result):
            break
        if not streams and proc.poll() is not None:
            break
        left = deadline - time.monotonic()
        if left <= 0:
            result.timed_out = True
            break
        wait = min(left, POLL)
        if not streams:
            if pidfd is not None:
                select.select([pidfd], [], [], wait)  # readable once the process has ended
            else:
                try:
                    proc.wait(wait)
                except subprocess.TimeoutExpired:
                    pass
            continue
        ready_r, ready_w, _ = select.select(list(streams), [to_write] if to_write is not None else [], [], wait)
        for fd in ready_w:
            try:
                written += os.write(fd, stdin[written:written + 65536])
            except OSError:
                written = len(stdin)  # the program closed its input: the rest is not wanted
            if written >= len(stdin):
                proc.stdin.close()
                to_write = None
        for fd in ready_r:
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                del streams[fd]
            elif streams[fd] == "out":
                out += chunk
            else:
                result.err_size += len(chunk)
                if len(err) < STDERR_KEPT:
                    err += chunk[:STDERR_KEPT - len(err)]
        if len(out) > limits.output:
            result.flood = "standard output"
            break
        if result.err_size > limits.output:
            result.flood = "standard error"
            break
    if to_write is not None:
        try:
            proc.stdin.close()
        except OSError:
            pass


def which_bwrap():
    return shutil.which("bwrap")
