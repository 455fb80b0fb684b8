// score-sheet: GBK prompts, then the table ranked by total, descending and stable.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <span>
#include <string>
#include <vector>

namespace {

// The expected texts are written here in UTF-8 and turned into GBK by the C library's converter, so
// the program's hand-written bytes are checked against an independent encoder. The conversion runs
// when a test runs, never while the test binary starts: returns "" and sets `out`, or says what failed.
std::string to_gbk(const std::string &utf8, std::string &out) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "this system's C library has no UTF-8 to GBK converter (iconv_open(\"GBK\", \"UTF-8\") "
               "failed), so the expected GBK bytes cannot be built";
    std::string in = utf8;
    out.assign(in.size() * 2 + 1, '\0');
    char *ip = in.data(), *op = out.data();
    std::size_t il = in.size(), ol = out.size();
    std::size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || il != 0)
        return "cannot convert to GBK: " + utf8;
    out.resize(out.size() - ol);
    return "";
}

// The rows with their expected bytes in GBK; returns "" or what failed.
std::string gbk_rows(std::span<const Case> utf8_rows, std::vector<Case> &out) {
    for (const Case &c : utf8_rows) {
        Case row{c.name, c.input, ""};
        std::string error = to_gbk(c.expected, row.expected);
        if (!error.empty())
            return error;
        out.push_back(std::move(row));
    }
    return "";
}

const std::string kAskClass = "请输入班级总人数：";
const std::string kAskSubjects = "请输入学科总数：";

std::string ask_subject(int k) {
    return "请输入第" + std::to_string(k) + "科学科名称:";
}

std::string ask_name(int s) {
    return "请输入第" + std::to_string(s) + "个学生姓名：";
}

std::string ask_score(const std::string &name, const std::string &subject) {
    return "请输入" + name + "同学" + subject + "学科成绩：";
}

std::string header(const std::vector<std::string> &subjects) {
    std::string h = "姓名\t";
    for (const std::string &s : subjects)
        h += s + "\t";
    return h + "总分\n";
}

// The prompts of one run: the counts, the subjects, then each student's name and score prompts.
std::string prompts(const std::vector<std::string> &subjects, const std::vector<std::string> &students) {
    std::string p = kAskClass + kAskSubjects;
    for (std::size_t k = 0; k < subjects.size(); k++)
        p += ask_subject(static_cast<int>(k + 1));
    for (std::size_t s = 0; s < students.size(); s++) {
        p += ask_name(static_cast<int>(s + 1));
        for (const std::string &subject : subjects)
            p += ask_score(students[s], subject);
    }
    return p;
}

const std::string k39(39, 'n');

// Input outside the defined form: counts beyond the tables, tokens that are not numbers, input that ends
// early, names longer than a row, totals beyond the Integer range. This suite's choices: counts are cut
// to what the tables hold (a negative subject count is 0), a name keeps its first 39 bytes, a failed read
// ends the input with the students read so far (a score not read counts 0), and totals are exact.
const Case kScoreSheetOwn[] = {
    {"totals beyond 32 bits are exact", "1 2 m a X 2147483647 2147483647\n",
     prompts({"m", "a"}, {"X"}) + header({"m", "a"}) + "X\t2147483647\t2147483647\t4294967294\t\n"},
    {"class size not a number: no subject count asked", "x 1 s\n", kAskClass + "姓名\t总分\n"},
    {"subject count not a number: no students", "2 x\n", kAskClass + kAskSubjects + "姓名\t总分\n"},
    {"negative subject count with students counts as 0", "2 -3 A B\n",
     prompts({}, {"A", "B"}) + header({}) + "A\t0\t\nB\t0\t\n"},
    {"subject count -1 with students counts as 0", "1 -1 A\n", prompts({}, {"A"}) + header({}) + "A\t0\t\n"},
    {"subject count 10: only 9 subjects are asked for", "1 10 a b c d e f g h i X 9 8 7 6 5 4 3 2 1\n",
     prompts({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {"X"}) +
         header({"a", "b", "c", "d", "e", "f", "g", "h", "i"}) + "X\t9\t8\t7\t6\t5\t4\t3\t2\t1\t45\t\n"},
    {"subject count above 9: only 9 subjects are asked for", "1 12 a b c d e f g h i X 1 2 3 4 5 6 7 8 9\n",
     prompts({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, {"X"}) +
         header({"a", "b", "c", "d", "e", "f", "g", "h", "i"}) + "X\t1\t2\t3\t4\t5\t6\t7\t8\t9\t45\t\n"},
    {"a name over 39 bytes keeps its first 39 and skips the rest", "1 1 s " + k39 + "EXTRA 6\n",
     prompts({"s"}, {k39}) + header({"s"}) + k39 + "\t6\t6\t\n"},
    {"a score that is not a number counts 0 and ends the input", "3 2 m a A 4 x B 1 1\n",
     prompts({"m", "a"}, {"A"}) + header({"m", "a"}) + "A\t4\t0\t4\t\n"},
    {"input ending inside the scores", "2 2 m a A 4\n",
     prompts({"m", "a"}, {"A"}) + header({"m", "a"}) + "A\t4\t0\t4\t\n"},
    {"input ending before a name keeps the students read", "3 1 m A 5 B 6\n",
     prompts({"m"}, {"A", "B"}) + ask_name(3) + header({"m"}) + "B\t6\t6\t\nA\t5\t5\t\n"},
    {"input ending inside the subject names", "2 3 m a\n",
     kAskClass + kAskSubjects + ask_subject(1) + ask_subject(2) + ask_subject(3) + header({"m", "a"})},
    {"no input at all", "", kAskClass + "姓名\t总分\n"},
};

// 100 students with 9 subjects, every name 39 bytes. Student s scores (s + 1) / 2 in every subject, so
// each total is shared by two neighbours: descending order with each pair in input order.
Case full_class(int students) {
    std::vector<std::string> subjects, names;
    std::string in = std::to_string(students) + "\n9\n";
    for (int k = 1; k <= 9; k++) {
        subjects.push_back(std::string(38, 'S') + std::to_string(k));
        in += subjects.back() + "\n";
    }
    for (int s = 1; s <= 100; s++) {
        char tag[4];
        std::snprintf(tag, sizeof tag, "%03d", s);
        names.push_back(std::string(36, 'N') + tag);
    }
    for (int s = 1; s <= students; s++) {
        in += (s <= 100 ? names[s - 1] : "Extra" + std::to_string(s)) + "\n";
        for (int k = 0; k < 9; k++)
            in += std::to_string((s + 1) / 2) + " ";
        in += "\n";
    }
    std::string rows;
    for (int t = 50; t >= 1; t--)
        for (int s = 2 * t - 1; s <= 2 * t; s++) {
            rows += names[s - 1] + "\t";
            for (int k = 0; k < 9; k++)
                rows += std::to_string(t) + "\t";
            rows += std::to_string(9 * t) + "\t\n";
        }
    return {"class of " + std::to_string(students), in, prompts(subjects, names) + header(subjects) + rows};
}

// A class of 100 with 9 subjects whose input ends after the first score of student `last`: the students
// before it score 1 in every subject, and the eight scores of `last` that were never read count 0. Ends
// deep in the score table show that those scores are set, not left as whatever the table held.
Case class_cut_short(int last) {
    std::vector<std::string> subjects;
    std::string in = "100 9\n";
    for (int k = 1; k <= 9; k++) {
        subjects.push_back(std::string("S").append(std::to_string(k)));
        in += subjects.back() + "\n";
    }
    std::string asked = prompts(subjects, {});
    std::string rows;
    for (int s = 1; s <= last; s++) {
        const std::string name = std::string("N").append(std::to_string(s));
        in += name + (s < last ? " 1 1 1 1 1 1 1 1 1\n" : " 1\n");
        asked += ask_name(s);
        for (int k = 0; k < (s < last ? 9 : 2); k++)
            asked += ask_score(name, subjects[k]);
        rows +=
            name + (s < last ? "\t1\t1\t1\t1\t1\t1\t1\t1\t1\t9\t\n" : "\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\t\n");
    }
    return {"input ending after the first score of student " + std::to_string(last), in,
            asked + header(subjects) + rows};
}

}  // namespace

CONFORMANCE("score-sheet");
TOUR("score-sheet", "one subject, one student");

TEST(ScoreSheet, OwnChoices) {
    // A class size above 100 is cut to the 100 the tables hold.
    const Case classes[] = {full_class(101),     full_class(130),     class_cut_short(36),
                            class_cut_short(50), class_cut_short(60), class_cut_short(70)};
    std::vector<Case> rows;
    std::string error = gbk_rows(kScoreSheetOwn, rows);
    if (error.empty())
        error = gbk_rows(classes, rows);
    ASSERT_TRUE(error.empty()) << error;
    check_cases("score-sheet", rows);
    // Every row again with CR LF line ends: a CR is white space to every read, so nothing changes.
    for (Case &row : rows) {
        row.name += " (CR LF line ends)";
        row.input = lf_to_crlf(row.input);
    }
    check_cases("score-sheet", rows);
}

TEST(ScoreSheet, HostileInput) {
    check_survives("score-sheet", hostile_inputs());
    const Case own[] = {
        {"huge counts with no data", "2147483647 2147483647\n", ""},
        {"smallest counts", "-2147483648 -2147483648\n", ""},
        {"counts then endless letters", "100 9 " + std::string(50000, 'q') + "\n", ""},
        {"names of 100000 bytes", "2 1 " + std::string(100000, 's') + " " + std::string(100000, 'n') + " 5\n",
         ""},
        {"bytes 128 to 255 in names", "1 1 \xB5\xDA\xFF \x80\xA3 3\n", ""},
    };
    check_survives("score-sheet", own);
}
