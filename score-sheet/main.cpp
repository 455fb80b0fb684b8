// score-sheet: reads a class's subjects, names and scores and prints the students ranked by total.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

// A read or write that fails ends the program with a message, checked by the functions at the end of this file.
static void check_input();
static void check_output();

// All prompts and headings are GBK bytes; the text each literal spells is in the comment beside it.
// A format is split at its conversions into one literal a line, so that each run of GBK text has a
// comment of its own.

// Prompts for and reads the class size, the subject count, the subject names, then every student's
// name and scores, and fills each student's total column (column *m of the score row).
// A read that fails (a token that is not a number, input that ends early) ends the input: nothing more is
// asked, a count not read is 0, the subjects are those whose names were read, the class holds the
// students whose names were read (none while a subject name is missing), and a score not read counts 0.
static void input(int *n, int *m, char subject[][40], char name[][40], long long score[][10]) {
    std::printf(
        "\xc7\xeb\xca\xe4\xc8\xeb\xb0\xe0\xbc\xb6\xd7\xdc\xc8\xcb\xca\xfd\xa3\xba");  // 请输入班级总人数：
    bool ok = std::scanf("%d", n) == 1;
    if (ok) {
        std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xd1\xa7\xbf\xc6\xd7\xdc\xca\xfd\xa3\xba");  // 请输入学科总数：
        ok = std::scanf("%d", m) == 1;
    }
    // The tables hold 100 students and 9 subjects (a score row holds 9 scores and the total); students
    // past the 100th are not asked for, and a negative subject count means no subjects.
    if (ok) {
        *n = std::min(*n, 100);
        *m = std::clamp(*m, 0, 9);
    }
    int subjects = 0, students = 0;  // names read so far
    for (int k = 1; ok && k <= *m; k++) {
        std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xb5\xda"          // 请输入第
                    "%d"                                        // k
                    "\xbf\xc6\xd1\xa7\xbf\xc6\xc3\xfb\xb3\xc6"  // 科学科名称
                    ":",
                    k);
        // A name keeps its first 39 bytes; the rest of that token is skipped.
        ok = std::scanf("%39s%*[^ \t\n\v\f\r]", subject[k - 1]) == 1;
        if (ok)
            subjects = k;
    }
    *m = subjects;
    for (int s = 1; ok && s <= *n; s++) {
        std::printf("\xc7\xeb\xca\xe4\xc8\xeb\xb5\xda"                   // 请输入第
                    "%d"                                                 // s
                    "\xb8\xf6\xd1\xa7\xc9\xfa\xd0\xd5\xc3\xfb\xa3\xba",  // 个学生姓名：
                    s);
        ok = std::scanf("%39s%*[^ \t\n\v\f\r]", name[s - 1]) == 1;
        if (ok)
            students = s;
        // Totals are kept in 64 bits so that nine scores of any size add up exactly.
        score[s - 1][*m] = 0;
        for (int j = 0; j < *m; j++) {
            int x = 0;
            if (ok) {
                std::printf("\xc7\xeb\xca\xe4\xc8\xeb"                   // 请输入
                            "%s"                                         // student name
                            "\xcd\xac\xd1\xa7"                           // 同学
                            "%s"                                         // subject name
                            "\xd1\xa7\xbf\xc6\xb3\xc9\xbc\xa8\xa3\xba",  // 学科成绩：
                            name[s - 1], subject[j]);
                ok = std::scanf("%d", &x) == 1;
            }
            score[s - 1][j] = x;
            score[s - 1][*m] += x;
        }
    }
    *n = students;
}

// Bubble sort on the total column, descending; equal totals are never exchanged, so it is stable.
static void sort(int *n, int *m, char name[][40], long long score[][10]) {
    char t[40];
    long long x;
    for (int p = 0; p < *n; p++)
        for (int j = 0; j < *n - p - 1; j++)
            if (score[j][*m] < score[j + 1][*m]) {
                x = score[j][*m];
                score[j][*m] = score[j + 1][*m];
                score[j + 1][*m] = x;
                std::strcpy(t, name[j]);
                std::strcpy(name[j], name[j + 1]);
                std::strcpy(name[j + 1], t);
                for (int k = 0; k < *m; k++) {
                    x = score[j][k];
                    score[j][k] = score[j + 1][k];
                    score[j + 1][k] = x;
                }
            }
}

// Prints the header line and one tab-separated line per student: the name, the scores, the total.
static void output(int *n, int *m, char subject[][40], char name[][40], long long score[][10]) {
    std::printf("\xd0\xd5\xc3\xfb\t");  // 姓名
    for (int j = 0; j < *m; j++)
        std::printf("%s\t", subject[j]);
    std::puts("\xd7\xdc\xb7\xd6");  // 总分
    for (int i = 0; i < *n; i++) {
        std::printf("%s\t", name[i]);
        for (int j = 0; j <= *m; j++)
            std::printf("%lld\t", score[i][j]);
        std::putchar('\n');
    }
}

int main() {
    int n, m;
    char subject[100][40];
    char name[100][40];
    long long score[100][10];
    input(&n, &m, subject, name, score);
    check_input();  // a read that failed ends the program here, after its prompts, with no table
    sort(&n, &m, name, score);
    output(&n, &m, subject, name, score);
    check_output();
    return 0;
}

// ---- Copied from tools/functions/stdin_bytes.cpp by tools/copy-functions: edit the master, not this copy. ----

// On Windows standard input starts in text mode, where a byte 26 ends the input and a CR LF pair
// arrives as a lone LF; it is switched to binary mode before main runs. Standard output keeps text
// mode, so each LF goes out as CR LF, the platform's line end, and a file that the program opens
// itself gets the mode its open asks for. Elsewhere standard input is bytes already.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
static const int stdin_mode = _setmode(_fileno(stdin), _O_BINARY);
#endif

// ---- Copied from tools/functions/stdio_errors.cpp by tools/copy-functions: edit the master, not this copy. ----

// Says on standard error "<program>: <what> error: <reason>" and exits 1. The program's name is the one
// it was started by, as the C library keeps it; on Windows, the name of its .exe file without the
// directory and the ".exe"; where neither is known, the line names no program. The reason is the one
// the failed call left in errno; where the C library did not keep it there (scanf on Windows puts back
// the errno it found, often 0), the failure is given as an I/O error rather than as "Success".
static void exit_on_error(const char *what) {
    const char *reason = std::strerror(errno != 0 ? errno : EIO);
#ifdef __GLIBC__
    std::fprintf(stderr, "%s: %s error: %s\n", program_invocation_short_name, what, reason);
#elif defined _WIN32
    const char *name = _pgmptr;
    for (const char *p = _pgmptr; *p != '\0'; p++)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    std::size_t len = std::strlen(name);
    if (len > 4 && _stricmp(name + len - 4, ".exe") == 0)
        len -= 4;
    std::fprintf(stderr, "%.*s: %s error: %s\n", static_cast<int>(len), name, what, reason);
#else
    std::fprintf(stderr, "%s error: %s\n", what, reason);
#endif
    std::exit(1);
}

// Ends the program when a read of standard input failed (stdio's error flag, as against its end of
// input): "<program>: read error: <reason>", exit status 1. Called once the reads are done and before
// the answer is written, so that no answer is built from a cut input. A non-blocking input whose data
// has not come yet fails its read (EAGAIN) and ends the program the same way.
static void check_input() {
    if (std::ferror(stdin))
        exit_on_error("read");
}

// Writes out what standard output still holds, and ends the program when a write of it failed (no space
// left, an I/O error, a reader that has gone while SIGPIPE is ignored): "<program>: write error:
// <reason>", exit status 1, so that a lost or cut output never passes for a complete one.
static void check_output() {
    std::fflush(stdout);
    if (std::ferror(stdout))
        exit_on_error("write");
}
