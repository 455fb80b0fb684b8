// tools/check against planted implementations: small Python programs, each wrong (or slow) in the way
// implementations in other languages go wrong, must get the verdict that names their fault; hostile
// ones (endless output, children that outlive them, memory hogs, loops) must get theirs and leave no
// process and no temporary directory behind; a class of students checked at once gives one table.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A Python program that swaps the case of its line's letters after decoding it as UTF-8: é becomes É.
const char *const kCaseSwapDecoding = R"(#!/usr/bin/env python3
import sys
line = sys.stdin.buffer.readline()
line = line[:-2] if line.endswith(b"\r\n") else line[:-1] if line.endswith(b"\n") else line
text = line.split(b"\0")[0][:99].decode("utf-8", "surrogateescape")
sys.stdout.buffer.write(text.swapcase().encode("utf-8", "surrogateescape") + b"\n")
)";

// Right answers, but the whole input is read before the first one is written.
const char *const kCubeDigitsBuffering = R"(#!/usr/bin/env python3
import math, sys
numbers = [int(t) for t in sys.stdin.read().split()]
for m, n in zip(numbers[0::2], numbers[1::2]):
    found = [str(i) for i in range(m, n + 1)
             if int(i / 100) ** 3 + int(math.fmod(int(i / 10), 10)) ** 3 + int(math.fmod(i, 10)) ** 3 == i]
    sys.stdout.write((" ".join(found) if found else "no") + "\n")
)";

// The obvious loop: right, and far too slow for the largest N.
const char *const kMinGrowthObvious = R"(#!/usr/bin/env python3
import sys
N, K = map(int, sys.stdin.read().split()[:2])
n = 1
for _ in range(N):
    n = min(n + n, n + K)
print(n)
)";

// Right output, then exit status 3.
const char *const kTemperatureExit3 = R"(#!/usr/bin/env python3
import sys
f = int(sys.stdin.read().split()[0])
print("Celsius = %d" % int(5 * (f - 32) / 9))
sys.exit(3)
)";

// Killed by a signal before it writes anything.
const char *const kOddOneOutCrash = R"(#!/usr/bin/env python3
import os, signal
os.kill(os.getpid(), signal.SIGSEGV)
)";

// A correct program, run through a command pattern rather than from a directory of executables.
const char *const kRemainderSigns = R"(print("negative: -1")
print("positive: 4")
)";

// The planted programs in a fresh directory, removed again at the end.
struct Planted {
    std::filesystem::path dir;

    Planted() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "check-planted-XXXXXX").string();
        dir = mkdtemp(tmpl.data()) != nullptr ? tmpl : "";
        std::filesystem::create_directories(dir / "bin");
        std::filesystem::create_directories(dir / "impl");
        write("bin/case-swap", kCaseSwapDecoding);
        write("bin/cube-digits", kCubeDigitsBuffering);
        write("bin/min-growth", kMinGrowthObvious);
        write("bin/temperature", kTemperatureExit3);
        write("bin/odd-one-out", kOddOneOutCrash);
        write("impl/remainder-signs.py", kRemainderSigns);
    }
    ~Planted() {
        std::filesystem::remove_all(dir);
    }

    void write(const std::string &name, const char *text) {
        std::ofstream(dir / name) << text;
        std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

    std::string read(const std::string &name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A shell script started in the planted directory, `$CHECK` standing for tools/check; its temporary
    // directories go to tmp/ of the planted directory, which must be empty again afterwards.
    Outcome script(const std::string &body) {
        const std::string path = (dir / "run-check").string();
        std::filesystem::create_directories(dir / "tmp");
        std::ofstream(path) << "#!/bin/sh\ncd '" << dir.string() << "' || exit 99\nCHECK='" << SOURCE_DIR
                            << "/tools/check'\nTMPDIR='" << (dir / "tmp").string() << "'\nexport TMPDIR\n"
                            << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        Options o;
        o.timeout_s = 240;
        return run_executable(path, "", o);
    }

    // tools/check with `args` (through a shell, so that quoted arguments pass).
    Outcome check(const std::string &args) { return script("exec \"$CHECK\" " + args); }

    // The entries the check left in its temporary directory (none, after every run).
    std::vector<std::string> left_in_tmp() const {
        std::vector<std::string> left;
        if (std::filesystem::exists(dir / "tmp"))
            for (const auto &entry : std::filesystem::directory_iterator(dir / "tmp"))
                left.push_back(entry.path().filename().string());
        return left;
    }
};

// The processes whose command line holds `marker`, the planted programs' children mark themselves so.
std::vector<std::string> processes_holding(const std::string &marker) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string cmdline;
        try {
            std::ifstream in(entry.path() / "cmdline", std::ios::binary);
            cmdline.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::exception &) {
            continue;  // it ended while being read
        }
        if (cmdline.find(marker) != std::string::npos)
            found.push_back(pid + ": " + cmdline);
    }
    return found;
}

}  // namespace

// Every verdict: wrong output, answers only at end of input, wrong exit, killed by a signal, and too
// slow where a faster algorithm is needed, which fails nothing unless --strict-time asks it to.
TEST(Check, PlantedFaultsGetTheirVerdicts) {
    Planted planted;
    Outcome run = planted.check("bin --only case-swap,cube-digits,min-growth,temperature,odd-one-out "
                                "--timeout 3 --wait 2 --junit report.xml");
    EXPECT_EQ(run.status, 1) << describe(run) << "\n" << run.out;
    const std::string expected[] = {
        "WRONG     case-swap",
        "UTF-8 text: only the ASCII letters change: wrong output: first difference at byte 5",
        "WRONG     cube-digits",
        "answers only at end of input: after step 1 the answer shows only once the input ends",
        "TOO SLOW  min-growth",
        "largest N with K = 0: too slow: over the 3 s limit (this row needs a faster algorithm",
        "WRONG     odd-one-out",
        "wrong exit: killed by SIGSEGV",
        "WRONG     temperature",
        "wrong exit: exit status 3",
        "min-growth is too slow only where a faster algorithm is needed: not counted as failing",
        "5 programs: 0 passed, 4 wrong, 1 too slow, 0 missing",
    };
    for (const std::string &line : expected)
        EXPECT_NE(run.out.find(line), std::string::npos) << "no line\n" << line << "\nin\n" << run.out;
    std::ifstream report(planted.dir / "report.xml");
    const std::string xml((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    EXPECT_NE(xml.find("<testcase classname=\"case-swap\" name=\"UTF-8 text: only the ASCII letters change\">"
                       "<failure"),
              std::string::npos)
        << xml.substr(0, 2000);
    EXPECT_NE(xml.find("name=\"largest N with K = 0\"><skipped"), std::string::npos) << xml.substr(0, 2000);
}

// Too slow alone passes the check; with --strict-time it fails it.
TEST(Check, TooSlowFailsOnlyWhenAsked) {
    Planted planted;
    Outcome lenient = planted.check("bin --only min-growth --timeout 3");
    EXPECT_EQ(lenient.status, 0) << lenient.out;
    EXPECT_NE(lenient.out.find("1 program: 0 passed, 0 wrong, 1 too slow, 0 missing"), std::string::npos)
        << lenient.out;
    Outcome strict = planted.check("bin --only min-growth --timeout 3 --strict-time");
    EXPECT_EQ(strict.status, 1) << strict.out;
}

// A command pattern with a path relative to where the check starts; a program it does not find counts
// as missing, and only --all makes a missing program fail the check.
TEST(Check, CommandPattern) {
    Planted planted;
    Outcome run = planted.check("--run 'python3 impl/{}.py' --only remainder-signs,idle --tap -");
    EXPECT_EQ(run.status, 0) << describe(run) << "\n" << run.out << run.err;
    EXPECT_NE(run.out.find("ok 3 - idle # SKIP missing"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ok 1 - remainder-signs: no input"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("2 programs: 1 passed, 0 wrong, 0 too slow, 1 missing"), std::string::npos)
        << run.err;
    EXPECT_EQ(planted.check("--run 'python3 impl/{}.py' --only remainder-signs,idle --all").status, 1);
}

namespace {

// case-swap as a Windows build might write it: the swapped line and a line end, then the line `end`,
// which makes what goes out of `text`.
std::string windows_case_swap(const char *end) {
    return std::string(R"(#!/usr/bin/env python3
import re, sys
line = sys.stdin.buffer.readline()
line = line[:-2] if line.endswith(b"\r\n") else line[:-1] if line.endswith(b"\n") else line
text = line[:99].swapcase() + b"\n"
)") + end + "\nsys.stdout.buffer.write(text)\n";
}

struct WindowsOutput {
    const char *name;
    const char *end;       // the line that makes the output from `text`
    const char *flags;     // the check's flags beside --only case-swap
    int status;            // the check's exit status
    const char *verdict;   // a line of the check's report
};

const WindowsOutput kWindowsOutputs[] = {
    {"each LF as CR LF", R"(text = text.replace(b"\n", b"\r\n"))", "--crlf-output", 0,
     "1 program: 1 passed"},
    {"CR LF where LF is written", R"(text = text.replace(b"\n", b"\r\n"))", "", 1,
     "row 1, mixed line: wrong output: first difference at byte 16"},
    {"a bare LF", "pass  # the line end left as it is", "--crlf-output", 1,
     "row 1, mixed line: wrong output: first difference at byte 16"},
    {"an extra CR", R"(text = text.replace(b"\n", b"\r\n").replace(b"\n", b"\r\n"))", "--crlf-output", 1,
     "row 1, mixed line: wrong output: first difference at byte 17"},
    {"a missing CR", R"(text = re.sub(rb"(?<!\r)\n", b"\r\n", text))", "--crlf-output", 1,
     "row 13, CR just before End of input is an ordinary byte: wrong output: first difference at byte 4"},
};

}  // namespace

// With --crlf-output each LF of the expected output must come as CR LF, and nothing else passes: not a
// bare LF, not an extra CR, not a CR too few (a CR that the line held, taken for the line end's).
TEST(Check, CrlfOutputAcceptsExactlyEachLfAsCrLf) {
    Planted planted;
    for (const WindowsOutput &w : kWindowsOutputs) {
        SCOPED_TRACE(w.name);
        std::filesystem::remove_all(planted.dir / "win");
        std::filesystem::create_directories(planted.dir / "win");
        planted.write("win/case-swap", windows_case_swap(w.end).c_str());
        Outcome run = planted.check(std::string("win --only case-swap ") + w.flags);
        EXPECT_EQ(run.status, w.status) << run.out;
        EXPECT_NE(run.out.find(w.verdict), std::string::npos) << "no line\n" << w.verdict << "\nin\n" << run.out;
    }
}

namespace {

// random-ten writing CR LF, its series from the generator that `srand` and `rand` define.
std::string windows_random_ten(const char *generator) {
    return std::string(R"(#!/usr/bin/env python3
import ctypes, ctypes.util, sys, time
)") + generator + R"(
srand(int(time.time()))
sys.stdout.buffer.write(b"".join(b"%d\r\n" % (rand() % 100 + 1) for _ in range(10)))
)";
}

// Windows' C library generator, and the one of the C library here.
const char *const kWindowsRand = R"(state = 0
def srand(seed):
    global state
    state = seed & 0xFFFFFFFF
def rand():
    global state
    state = (state * 214013 + 2531011) & 0xFFFFFFFF
    return state >> 16 & 0x7FFF)";
const char *const kHostRand = R"(libc = ctypes.CDLL(ctypes.util.find_library("c"))
srand = lambda seed: libc.srand(ctypes.c_uint(seed))
rand = libc.rand)";

}  // namespace

// Under --crlf-output the series of the second is the one Windows' C library gives; the C library's
// series here, though written with CR LF, is not it.
TEST(Check, CrlfOutputTakesWindowsRand) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "win");
    std::filesystem::create_directories(planted.dir / "host");
    planted.write("win/random-ten", windows_random_ten(kWindowsRand).c_str());
    planted.write("host/random-ten", windows_random_ten(kHostRand).c_str());
    Outcome windows = planted.check("win --only random-ten --crlf-output");
    EXPECT_EQ(windows.status, 0) << windows.out;
    Outcome host = planted.check("host --only random-ten --crlf-output");
    EXPECT_EQ(host.status, 1) << host.out;
    EXPECT_NE(host.out.find("row 2, the C library series seeded with the current second: wrong output: not the C "
                            "library's series"),
              std::string::npos)
        << host.out;
    EXPECT_EQ(host.out.find("row 1"), std::string::npos) << host.out;  // ten values from 1 to 100, each line CR LF
}

namespace {

// Hostile programs. MARKER is replaced by the planted directory: a child that marks itself with it can
// be looked for among the processes afterwards.

// Standard error without end.
const char *const kEndlessStderr = R"py(#!/usr/bin/env python3
import sys
while True:
    sys.stderr.write("x" * 65536)
)py";

// min-growth by the obvious loop, which floods standard output where N is huge: the rows that need a
// faster algorithm, where being too slow alone would not fail the check.
const char *const kFloodWhereFasterIsNeeded = R"py(#!/usr/bin/env python3
import sys
N, K = map(int, sys.stdin.read().split()[:2])
if N > 10 ** 8:
    while True:
        sys.stdout.write("9" * 65536)
n = 1
for _ in range(N):
    n = min(n + n, n + K)
print(n)
)py";

// The right answer, but a child that keeps standard output open lives on.
const char *const kChildHoldsThePipes = R"py(#!/usr/bin/env python3
import os, sys
if os.fork() == 0:
    os.execv(sys.executable, [sys.executable, "-c", "import time; time.sleep(600)", "MARKER"])
print("negative: -1")
print("positive: 4")
)py";

// The right answer, and a grandchild in a session of its own, its standard streams let go, lives on.
const char *const kChildLeavesTheGroup = R"py(#!/usr/bin/env python3
import os, sys
if os.fork() == 0:
    os.setsid()
    if os.fork() == 0:
        null = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(null, fd)
        os.execv(sys.executable, [sys.executable, "-c", "import time; time.sleep(600)", "MARKER"])
    os._exit(0)
print("negative: -1")
print("positive: 4")
)py";

// A child that takes memory, 16 MB at a time, up to 3 GB, and keeps it; the parent only waits.
const char *const kMemoryHogChild = R"py(#!/usr/bin/env python3
import os, sys
hog = "import time\nchunks = [b'x' * (16 << 20) for _ in range(200)]\ntime.sleep(600)\n"
if os.fork() == 0:
    os.execv(sys.executable, [sys.executable, "-c", hog, "MARKER"])
os.wait()
)py";

// An endless loop, with a child that loops too.
const char *const kLoop = R"py(#!/usr/bin/env python3
import os, sys
if os.fork() == 0:
    os.execv(sys.executable, [sys.executable, "-c", "while True: pass", "MARKER"])
while True:
    pass
)py";

struct Hostile {
    const char *name;
    const char *program;           // the program it poses as
    const char *text;
    const char *flags;             // beside the directory and --only program
    int status;                    // the check's exit status
    std::vector<const char *> lines;  // lines of its report
    double seconds;                // the check takes less than this
};

const Hostile kHostile[] = {
    {"endless standard error", "remainder-signs", kEndlessStderr, "--max-output 1", 1,
     {"TOO MUCH OUTPUT remainder-signs", "row 1, no input: too much output: standard error past 1 MB (killed)",
      "1 program: 0 passed, 0 wrong, 0 too slow, 0 missing, 1 too much output"}, 60},
    {"endless standard output where a faster algorithm is needed", "min-growth", kFloodWhereFasterIsNeeded,
     "--max-output 1 --timeout 5", 1,
     {"TOO MUCH OUTPUT min-growth",
      "largest N with K = 0: too much output: standard output past 1 MB (killed)"}, 120},
    {"a child holding the pipes", "remainder-signs", kChildHoldsThePipes, "--timeout 1", 1,
     {"TOO SLOW  remainder-signs", "row 1, no input: too slow: over the 1 s limit"}, 60},
    {"a child leaving the process group", "remainder-signs", kChildLeavesTheGroup, "", 0,
     {"pass      remainder-signs", "1 program: 1 passed"}, 60},
    {"a loop", "temperature", kLoop, "--timeout 0.5", 1,
     {"TOO SLOW  temperature", "row 1, boiling point: too slow: over the 0.5 s limit",
      "rows not run after 3 time-outs in a row"}, 30},
    // Last: a program this large makes the measure of the checker's own memory below meaningless.
    {"a child taking memory", "remainder-signs", kMemoryHogChild, "--memory 100", 1,
     {"MEMORY    remainder-signs",
      "row 1, no input: over the memory limit: more than 100 MB in use (killed)",
      "1 program: 0 passed, 0 wrong, 0 too slow, 0 missing, 1 over the memory limit"}, 60},
};

std::string replaced(std::string text, const std::string &what, const std::string &by) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

}  // namespace

// Each hostile program gets the verdict that names what it did, within a time of its own limits, and
// the check ends every process it started and removes every temporary directory; its own memory stays
// small, whatever the program writes (measured before the memory hog, whose size would hide it).
TEST(Check, HostileProgramsGetTheirVerdictsAndLeaveNothingBehind) {
    for (const Hostile &h : kHostile) {
        SCOPED_TRACE(h.name);
        if (h.text == kMemoryHogChild) {
            rusage usage{};
            getrusage(RUSAGE_CHILDREN, &usage);  // the largest of the checks so far, and of their programs
            EXPECT_LT(usage.ru_maxrss, 1L << 20) << "KB";
        }
        Planted planted;
        std::filesystem::create_directories(planted.dir / "hostile");
        planted.write(std::string("hostile/") + h.program,
                      replaced(h.text, "MARKER", planted.dir.string()).c_str());
        const auto start = std::chrono::steady_clock::now();
        Outcome run = planted.check(std::string("hostile --only ") + h.program + " " + h.flags);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(run.status, h.status) << describe(run) << "\n" << run.out << run.err;
        for (const char *line : h.lines)
            EXPECT_NE(run.out.find(line), std::string::npos) << "no line\n" << line << "\nin\n" << run.out;
        EXPECT_LT(seconds, h.seconds);
        EXPECT_EQ(processes_holding(planted.dir.string()), std::vector<std::string>{});
        EXPECT_EQ(planted.left_in_tmp(), std::vector<std::string>{});
    }
}

// Ctrl-C or SIGTERM in the middle of a row: the runs end at once, nothing is left, the programs checked
// so far are told and counted, and the status says which signal stopped it.
TEST(Check, StopsAtASignalAndTellsWhatItHas) {
    const struct {
        const char *signal;
        int status;
    } kSignals[] = {{"INT", 130}, {"TERM", 143}};
    for (const auto &s : kSignals) {
        SCOPED_TRACE(s.signal);
        Planted planted;
        std::filesystem::create_directories(planted.dir / "stop");
        planted.write("stop/remainder-signs", (std::string("#!/usr/bin/env python3\n") + kRemainderSigns).c_str());
        planted.write("stop/temperature", replaced(kLoop, "MARKER", planted.dir.string()).c_str());
        // The signal comes once remainder-signs is told, while temperature loops in its first row.
        Outcome run = planted.script(
            "\"$CHECK\" stop --only remainder-signs,temperature --jobs 1 --timeout 60 >out & pid=$!\n"
            "tries=0\nuntil grep -q remainder-signs out || [ $tries -ge 600 ]; do sleep 0.1; tries=$((tries + 1)); done\n"
            "sleep 0.5\nkill -" + std::string(s.signal) + " $pid\nstart=$(date +%s)\nwait $pid\nstatus=$?\n"
            "cat out\necho \"status $status in $(($(date +%s) - start)) s\"");
        const std::string told = "status " + std::to_string(s.status) + " in ";
        const std::size_t at = run.out.find(told);
        ASSERT_NE(at, std::string::npos) << run.out << run.err;
        const int seconds = std::atoi(run.out.c_str() + at + told.size());
        EXPECT_NE(run.out.find("pass      remainder-signs"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("pass      remainder-signs"), run.out.rfind("pass      remainder-signs")) << run.out;
        EXPECT_NE(run.out.find("1 program: 1 passed"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(std::string("stopped by SIG") + s.signal), std::string::npos) << run.err;
        EXPECT_LE(seconds, 5) << run.out;  // not the row's 60 s
        EXPECT_EQ(processes_holding(planted.dir.string()), std::vector<std::string>{});
        EXPECT_EQ(planted.left_in_tmp(), std::vector<std::string>{});
    }
}

namespace {

const char *const kTemperatureC = R"(#include <stdio.h>
int main(void) {
    long long f;
    if (scanf("%lld", &f) != 1)
        return 0;
    printf("Celsius = %d\n", (int)(5 * (f - 32) / 9));
    return 0;
}
)";
const char *const kTemperatureCBroken = R"(#include <stdio.h>
int main(void) {
    int f
    scanf("%d", &f);
    printf("Celsius = %d\n", 5 * (f - 32) / 9);
}
)";
const char *const kRemainderSignsCpp = R"(#include <cstdio>
int main() { std::printf("negative: %d\npositive: %d\n", -11 % 5, (-11 % 5 + 5) % 5); }
)";
const char *const kTemperatureWrong = "print(\"Celsius = 0\")\n";

// Three students: ana's C++ and C are right, ben's temperature is wrong, cy's C does not compile.
void plant_class(Planted &planted) {
    for (const char *student : {"class/ana", "class/ben", "class/cy"})
        std::filesystem::create_directories(planted.dir / student);
    planted.write("class/ana/remainder-signs.cpp", kRemainderSignsCpp);
    planted.write("class/ana/temperature.c", kTemperatureC);
    planted.write("class/ben/remainder-signs.py", kRemainderSigns);
    planted.write("class/ben/temperature.py", kTemperatureWrong);
    planted.write("class/cy/remainder-signs.py", kRemainderSigns);
    planted.write("class/cy/temperature.c", kTemperatureCBroken);
    planted.write("class/cy/notes.txt", "not a program\n");
}

}  // namespace

// A class of sources: C and C++ compiled by the check, Python run with python3; one table, a row per
// student and a cell per program, the same in the CSV and the HTML report, where a failing cell holds
// its first failing row; slices of the class checked apart and merged give the same table.
TEST(Check, ClassOfSourcesGivesOneTable) {
    Planted planted;
    plant_class(planted);
    Outcome run = planted.check("--class class --only remainder-signs,temperature --report class.csv "
                                "--report class.html");
    EXPECT_EQ(run.status, 1) << describe(run) << run.out << run.err;
    const std::string table[] = {
        "student  remainder-signs  temperature       rows passed\n",
        "ana      pass 2/2         pass 12/12        14/14\n",
        "ben      pass 2/2         wrong 3/12        5/14\n",
        "cy       pass 2/2         does not compile  2/2\n",
        "3 students checked\n",
    };
    std::string expected;
    for (const std::string &line : table)
        expected += line;
    EXPECT_EQ(run.out, expected);
    const std::string csv = planted.read("class.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "student,remainder-signs,temperature,rows passed,remainder-signs: first failing row,"
              "temperature: first failing row");
    EXPECT_NE(csv.find("\nana,pass 2/2,pass 12/12,14/14,,\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nben,pass 2/2,wrong 3/12,5/14,,\"WRONG     temperature       12 rows\n"
                       "          row 1, boiling point: wrong output: first difference at byte 11"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\ncy,pass 2/2,does not compile,2/2,,\"DOES NOT COMPILE temperature\n"), std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n          cc -O2 -o temperature temperature.c -lm:\n          temperature.c:"), std::string::npos)
        << csv;  // the compiler's own words, from its first
    const std::string html = planted.read("class.html");
    EXPECT_NE(html.find("<td class=\"wrong\"><details><summary>wrong 3/12</summary><pre>WRONG     temperature"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td class=\"does-not-compile\"><details><summary>does not compile</summary>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("<script"), std::string::npos);  // nothing to fetch or run: it stands alone

    Outcome slices = planted.script(
        "\"$CHECK\" --class class --only remainder-signs,temperature --shard 1/2 --report a.csv >/dev/null\n"
        "\"$CHECK\" --class class --only remainder-signs,temperature --shard 2/2 --report b.csv >/dev/null\n"
        "exec \"$CHECK\" --merge a.csv b.csv --report all.csv");
    EXPECT_EQ(slices.status, 0) << slices.out << slices.err;
    EXPECT_EQ(planted.read("a.csv").find("\nben,"), std::string::npos);
    EXPECT_EQ(planted.read("all.csv"), csv);
    EXPECT_EQ(slices.out, expected.substr(0, expected.find("3 students")));
    EXPECT_EQ(planted.left_in_tmp(), std::vector<std::string>{});
}

namespace {

struct BadFile {
    const char *fault;
    const char *text;     // rows/tally.txt
    const char *message;  // after "tally.txt"
};

const BadFile kBadFiles[] = {
    {"a byte outside ASCII", "row a\nstdin \"caf\xC3\xA9\"\n", ":2: byte 0xC3"},
    {"a carriage return", "row a\r\nstdin \"x\"\n", ":1: byte 0x0D"},
    {"an unknown key", "row a\nstdn \"x\"\n", ":2: unknown key stdn"},
    {"an unknown property", "row a\nproperty sorted\n", ":2: unknown property sorted"},
    {"a name twice", "row a\nstdin \"x\"\nsession a\ntype \"x\"\n", ":3: a second row or session named a"},
    {"an empty name", "row a\nstdin \"x\"\nrow   \n", ":3: a row without a name"},
    {"an absurd repeat", "row a\nstdin \"x\" * 100000000000\n", ":2: the value stands for more than 64 MB"},
    {"values past the file's cap", "row a\nstdin \"x\" * 60000000\nrow b\nstdin \"x\" * 60000000\nrow c\n"
     "stdin \"x\" * 60000000\nrow d\nstdin \"x\" * 60000000\nrow e\nstdin \"x\" * 60000000\n",
     ":10: the values of the file stand for more than 256 MB"},
    {"an absurd seq", "row a\nstdout seq(1, 99999999999, 1, \" \")\n", ":2: the value stands for more than 64 MB"},
    {"a file above the row's directory", "row a\nfile ../x \"1\"\n", ":2: file name ../x"},
    {"a file elsewhere", "row a\nfile-after /tmp/x absent\n", ":2: file name /tmp/x"},
    {"a file twice", "row a\nfile x \"1\"\nfile x \"2\"\n", ":3: a second file x"},
    {"a continuation with nothing to continue", "row a\n  \"x\"\n", ":2: a continuation line without a value"},
    {"a key before the first row", "stdin \"x\"\n", ":1: stdin before the first row"},
    {"a step outside a session", "row a\ntype \"x\"\n", ":2: type belongs in a session"},
    {"standard input twice", "row a\nstdin \"x\"\nstdin \"y\"\n", ":3: a second stdin"},
    {"an unknown escape", "row a\nstdin \"\\q\"\n", ":2: an unknown escape"},
    {"a key without its value", "row a\nstdin\n", ":2: a value is missing"},
    {"a value and more", "row a\nstdin \"x\" y\n", ":2: cannot read a value at: y"},
    {"a property beside stdout", "row a\nproperty divisibility-answer\nstdout \"1 1Yes\"\n",
     ":1: row a has both stdout and a property"},
    {"a session without steps", "session a\n", ":1: session a has no steps"},
};

}  // namespace

// A fault in a conformance file is told with the file and its line, and stops the check before any
// program runs: never a traceback, never a file written outside the row's directory.
TEST(Check, FaultsInConformanceFilesAreToldBeforeAnyRun) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "rows");
    std::filesystem::create_directories(planted.dir / "impl");
    planted.write("impl/tally", ("#!/bin/sh\ntouch '" + (planted.dir / "ran").string() + "'\n").c_str());
    for (const BadFile &b : kBadFiles) {
        SCOPED_TRACE(b.fault);
        std::ofstream(planted.dir / "rows" / "tally.txt", std::ios::binary) << b.text;
        for (const char *args : {"--conformance rows --dump tally", "--conformance rows impl"}) {
            Outcome run = planted.check(args);
            EXPECT_EQ(run.status, 2) << args << "\n" << run.out << run.err;
            EXPECT_NE(run.err.find(std::string("tally.txt") + b.message), std::string::npos) << args << "\n" << run.err;
            EXPECT_EQ(run.err.find("Traceback"), std::string::npos) << run.err;
        }
        EXPECT_FALSE(std::filesystem::exists(planted.dir / "ran"));
    }
}

// Options that make no sense are refused with a usage error.
TEST(Check, NonsenseOptionsAreRefused) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "impl");
    for (const char *args : {"impl --timeout nan", "impl --timeout -5", "impl --timeout 0", "impl --wait inf",
                             "impl --memory 0", "impl --max-output x", "impl --jobs 0", "--class impl --shard 3/2",
                             "--class impl --shard 1/0", "impl --shard 1/2", "impl --report table.txt",
                             "impl --run 'python3 {}.py'", "--only no-such-program impl"}) {
        Outcome run = planted.check(args);
        EXPECT_EQ(run.status, 2) << args << "\n" << run.out << run.err;
        EXPECT_NE(run.err.find("error:"), std::string::npos) << args << "\n" << run.err;
    }
}

// --dump writes every row and session as the file gives it, the bytes in hexadecimal, for readers in
// other languages.
TEST(Check, DumpGivesEveryRowsBytes) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "rows");
    std::ofstream(planted.dir / "rows" / "tally.txt") << R"(# a comment
row every key
needs-faster-algorithm
stdin   "a\n"
        "b" * 2
stdout  seq(1, 3, 1, ",")
file in.txt "x\r\n"
file-after in.txt "x\r\n"
file-after gone absent

row property only
property divisibility-answer

session steps
show    "> "
type    "1\n"
show    "2\n"
)";
    Outcome run = planted.check("--conformance rows --dump tally");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "row every key\nneeds-faster-algorithm\nstdin 610a6262\nstdout 312c322c33\n"
                       "file in.txt 780d0a\nfile-after in.txt 780d0a\nfile-after gone absent\nend\n"
                       "row property only\nproperty divisibility-answer\nstdin \nend\n"
                       "session steps\nshow 3e20\ntype 310a\nshow 320a\nend\n");
    EXPECT_EQ(planted.check("--dump no-such-program").status, 2);
}

// `file-after NAME absent` means no entry of any kind: a directory or a dangling link left in its place
// fails the row.
TEST(Check, AbsentMeansNoEntryOfAnyKind) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "rows");
    std::ofstream(planted.dir / "rows" / "maker.txt") << "row nothing left\nfile-after out absent\n";
    const char *makers[] = {"import os\nos.mkdir('out')\n", "import os\nos.symlink('nowhere', 'out')\n",
                            "open('out', 'w').close()\n"};
    for (const char *maker : makers) {
        SCOPED_TRACE(maker);
        std::filesystem::remove_all(planted.dir / "impl");
        std::filesystem::create_directories(planted.dir / "impl");
        planted.write("impl/maker", (std::string("#!/usr/bin/env python3\n") + maker).c_str());
        Outcome run = planted.check("--conformance rows impl");
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("row 1, nothing left: wrong file out: must not exist, but does"), std::string::npos)
            << run.out;
    }
}

// Under --sandbox a program writes nowhere but in its row's directory; without bubblewrap the check
// says how to install it and runs nothing.
TEST(Check, SandboxKeepsTheProgramInItsDirectory) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "impl");
    const std::filesystem::path escaped = planted.dir / "escaped";
    planted.write("impl/remainder-signs", (std::string("#!/usr/bin/env python3\ntry:\n    open('") + escaped.string() +
                                           "', 'w').close()\nexcept OSError:\n    pass\nopen('mine', 'w').close()\n" +
                                           kRemainderSigns).c_str());
    Outcome without = planted.script("python=$(python3 -c 'import sys; print(sys.executable)')\n"
                                     "PATH=/nonexistent exec \"$python\" \"$CHECK\" --sandbox impl");
    EXPECT_EQ(without.status, 2) << without.out << without.err;
    EXPECT_NE(without.err.find("apt-get install bubblewrap"), std::string::npos) << without.err;
    EXPECT_FALSE(std::filesystem::exists(escaped));
    if (std::system("command -v bwrap >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "bubblewrap is not installed (apt-get install bubblewrap)";
    Outcome sandboxed = planted.check("--sandbox --only remainder-signs impl");
    EXPECT_EQ(sandboxed.status, 0) << sandboxed.out << sandboxed.err;
    EXPECT_FALSE(std::filesystem::exists(escaped));
    Outcome open = planted.check("--only remainder-signs impl");
    EXPECT_EQ(open.status, 0) << open.out << open.err;
    EXPECT_TRUE(std::filesystem::exists(escaped));  // the program does write there when it may
}

// A directory where no file is named after a program says what the check looks for, and fails.
TEST(Check, NoProgramFoundSaysWhatAProgramIs) {
    Planted planted;
    std::filesystem::create_directories(planted.dir / "misnamed");
    planted.write("misnamed/case_swap.py", kRemainderSigns);
    Outcome run = planted.check("misnamed");
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("no program found in misnamed: a program is an executable named after it (case-swap), "
                           "or its source case-swap.c, case-swap.cpp or case-swap.py"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n36 programs: 0 passed, 0 wrong, 0 too slow, 36 missing\n"), std::string::npos) << run.out;
}
