// score-sheet: reads a class's subjects, names and scores and prints the students ranked by total.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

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
    sort(&n, &m, name, score);
    output(&n, &m, subject, name, score);
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "score-sheet: write error: %s\n", std::strerror(errno));
        return 1;
    }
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
