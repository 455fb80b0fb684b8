// parity-file: int.txt -> newint.txt, odd numbers plus 1, even numbers minus 1, each followed by a space.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A row's input is the content of int.txt, its expected bytes the content of newint.txt.
Options files() {
    Options o;
    o.input_file = "int.txt";
    o.output_file = "newint.txt";
    return o;
}

// Over-long tokens, values beyond the Integer range and NUL bytes, outside the form of conformance/parity-
// file.txt. This suite's choices: a token is one number however long it is, a value beyond 32 bits
// saturates, and a partner outside the 32-bit range is written in full rather than wrapped or cut.
const Case kParityFileOwn[] = {
    {"NUL byte ends the number but not the token", "13\0x 2"s, "14 1 "},
    {"nine 9s: partner needs ten characters", "999999999", "1000000000 "},
    {"largest Integer is odd: partner beyond 32 bits", "2147483647", "2147483648 "},
    {"smallest Integer is even: partner beyond 32 bits", "-2147483648", "-2147483649 "},
    {"ten characters", "1000000000 -100000000 -999999999", "999999999 -100000001 -999999998 "},
    {"long token of leading zeros is one number", "0000000000000000000000000000000000000042", "41 "},
    {"long token with letters is one number", "12" + std::string(5000, 'z') + " 3", "11 4 "},
    {"beyond the Integer range saturates", "99999999999 2147483648 -2147483649 -99999999999999999999999",
     "2147483648 2147483648 -2147483649 -2147483649 "},
    {"saturation starts just past the largest Integer", "21474836470 2147483646 -21474836470",
     "2147483648 2147483645 -2147483649 "},
};

// The rows of conformance/parity-file.txt that give int.txt: its content, and newint.txt's afterwards.
std::vector<Case> int_txt_rows() {
    std::vector<Case> rows;
    for (const ConformanceRow &row : conformance_rows("parity-file"))
        if (row.files.count("int.txt") != 0)
            rows.push_back({row.name, row.files.at("int.txt"), row.after.at("newint.txt").value_or("")});
    return rows;
}

// Runs parity-file with the given int.txt and an optional earlier newint.txt.
Outcome run_with(const std::string &int_txt, const std::string *old_newint = nullptr) {
    Options o;
    o.files["int.txt"] = int_txt;
    if (old_newint != nullptr)
        o.files["newint.txt"] = *old_newint;
    return run_program("parity-file", "", o);
}

// Runs parity-file with int.txt as given, after `prepare` has put links or directories in place.
Outcome run_prepared(const std::string &int_txt, std::function<void(const std::string &)> prepare) {
    Options o;
    if (!int_txt.empty())
        o.files["int.txt"] = int_txt;
    o.prepare = std::move(prepare);
    return run_program("parity-file", "", o);
}

// The literal algorithm reads int.txt too, so the stdin-only comparison of the harness does not fit:
// each input is laid out as int.txt for both, and stdout, the exit status and newint.txt must agree.
void check_file_matches_literal(std::span<const Case> inputs) {
    for (const Case &c : inputs) {
        SCOPED_TRACE(c.name);
        Options o;
        o.files["int.txt"] = c.input;
        Outcome literal = run_literal("parity-file", "", o);
        ASSERT_TRUE(literal.status == 0 && literal.err.empty())
            << "the literal algorithm: " << describe(literal);
        Outcome run = run_program("parity-file", "", o);
        EXPECT_TRUE(run.status == 0 && run.err.empty() && !run.timed_out) << describe(run);
        EXPECT_EQ(run.out, literal.out);
        EXPECT_EQ(run.files["newint.txt"], literal.files["newint.txt"])
            << "int.txt:\n"
            << visible(c.input.substr(0, 300)) << "literal newint.txt:\n"
            << visible(literal.files["newint.txt"]) << "program newint.txt:\n"
            << visible(run.files["newint.txt"]);
    }
}

// One random token of the defined form: at most 9 characters, a partner that fits in 9 characters.
std::string random_token(std::mt19937 &gen) {
    auto pick = [&gen](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(gen);
    };
    switch (pick(0, 5)) {
    case 0:  // small numbers, where both parities and both signs are near
        return std::to_string(pick(-20, 20));
    case 1:  // any width the buffer holds
        return std::to_string(pick(0, 1) ? pick(-99999999, -1) : pick(0, 999999998));
    case 2: {  // leading zeros, sometimes after a sign
        std::string sign = pick(0, 2) == 0 ? "-" : pick(0, 1) ? "+" : "";
        std::string digits = std::to_string(pick(0, 99999));
        std::size_t width = static_cast<std::size_t>(pick(static_cast<long long>(digits.size()), 8));
        return sign + std::string(width - digits.size(), '0') + digits;
    }
    case 3: {  // digits then other characters
        std::string token = std::to_string(pick(-9999, 99999));
        const std::string tails[] = {"abc", "x", "-1", "+", ".5", "e3", "9z"};
        return token + tails[pick(0, 6)];
    }
    case 4: {  // no digit right after the optional sign: the number is 0
        const std::string words[] = {"abc", "-", "+", "-x", "+-3", "x12", "--1", "zero", "."};
        return words[pick(0, 8)];
    }
    default:
        return pick(0, 1) ? "+" + std::to_string(pick(0, 99999999)) : "-0";
    }
}

std::vector<Case> random_files() {
    std::mt19937 gen(20261212);
    const std::string gaps[] = {" ", "  ", "\t", "\n", "\r\n", " \r\n\t", "\n\n", "\v", "\f", " \t \n"};
    auto gap = [&]() { return gaps[std::uniform_int_distribution<int>(0, 9)(gen)]; };
    std::vector<Case> files;
    for (int f = 0; f < 40; f++) {
        std::string text = f % 3 == 0 ? gap() : "";
        int tokens = std::uniform_int_distribution<int>(0, 40)(gen);
        for (int t = 0; t < tokens; t++) {
            if (t > 0)
                text += gap();
            text += random_token(gen);
        }
        if (f % 2 == 0)
            text += gap();
        files.push_back({"random file " + std::to_string(f), text, ""});
    }
    return files;
}

}  // namespace

CONFORMANCE("parity-file");
TOUR("parity-file");

TEST(ParityFile, OwnChoices) {
    check_cases("parity-file", kParityFileOwn, files());
}

TEST(ParityFile, MatchesLiteral) {
    check_file_matches_literal(random_files());
    check_file_matches_literal(int_txt_rows());
}

// int.txt is only read.
TEST(ParityFile, InputFileLeftAsItWas) {
    const std::vector<Case> rows = int_txt_rows();
    for (std::span<const Case> table : {std::span<const Case>(rows), std::span<const Case>(kParityFileOwn)})
        for (const Case &c : table) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(run_with(c.input).files["int.txt"], c.input);
        }
}

// The pairing is its own inverse: the output, read back, gives the numbers first given.
TEST(ParityFile, SecondRunGivesTheNumbersBack) {
    const std::string numbers = "1 2 3 4 -1 0 -2 99 100 2147483646 -2147483647 123456789 ";
    Outcome first = run_with(numbers);
    Outcome second = run_with(first.files["newint.txt"]);
    EXPECT_NE(first.files["newint.txt"], numbers);
    EXPECT_EQ(second.files["newint.txt"], numbers);
}

TEST(ParityFile, EarlierNewintIsReplaced) {
    const std::string old = "old content that is longer than the new one\n";
    Outcome run = run_with("5", &old);
    EXPECT_EQ(run.files["newint.txt"], "6 ");
}

// A newint.txt that is not there yet is made with read and write for everyone, less what the umask
// takes away, as any file a program writes: the program is started from a shell that sets the umask,
// and the shell shows the new file's permissions.
TEST(ParityFile, NewFileModeFollowsTheUmask) {
    const struct {
        const char *umask;
        const char *mode;
    } rows[] = {{"022", "644"}, {"077", "600"}, {"000", "666"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string("umask ") + row.umask);
        Options o;
        o.files["int.txt"] = "1 2";
        const std::string script = std::string("umask ") + row.umask + "\n'" + program_binary("parity-file") +
                                   "' </dev/null || exit\nstat -c %a newint.txt\n";
        Outcome run = run_executable("/bin/sh", script, o);
        EXPECT_TRUE(run.status == 0 && run.err.empty()) << describe(run) << "\n" << run.err;
        EXPECT_EQ(run.out, std::string(row.mode) + "\n");
        EXPECT_EQ(run.files["newint.txt"], "2 1 ");
    }
}

// Started with standard input closed, the program gets descriptor 0 for int.txt: a descriptor like any
// other, not a failed open.
TEST(ParityFile, InputFileOnDescriptorZero) {
    Options o = files();
    o.stdin_closed = true;
    check_cases("parity-file", std::vector<Case>{{"int.txt on descriptor 0", "1 2 3 4", "2 1 4 3 "}}, o);
}

// A directory named int.txt opens but cannot be read: a read error, said on standard error with exit
// status 1, and newint.txt is left as it was (the first read comes before newint.txt is opened).
TEST(ParityFile, UnreadableInputFile) {
    Outcome run = run_prepared("", [](const std::string &dir) {
        std::filesystem::create_directory(dir + "/int.txt");
        std::ofstream(dir + "/newint.txt") << "keep";
    });
    EXPECT_TRUE(run.status == 1 && run.signal == 0 && !run.timed_out) << describe(run);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "parity-file: read error: int.txt: Is a directory\n");
    EXPECT_EQ(run.files["newint.txt"], "keep") << "newint.txt must not be changed";
}

// int.txt and newint.txt one file under two names: said on standard error, exit status 1, and int.txt
// left byte for byte as it was, also when it is longer than one 64 KB block (emptying the output after
// the first block would cut it, and writing into it would feed the input).
TEST(ParityFile, OneFileUnderBothNames) {
    std::string numbers;
    for (int i = 0; numbers.size() < 100000; i++)
        numbers += std::to_string(i * 7919 % 100003) + (i % 10 == 9 ? "\n" : " ");
    struct Row {
        const char *name;
        const char *link;    // made a link to the other name
        const char *target;  // holds the numbers
        bool symbolic;
    };
    const Row rows[] = {
        {"newint.txt a hard link to int.txt", "newint.txt", "int.txt", false},
        {"newint.txt a symbolic link to int.txt", "newint.txt", "int.txt", true},
        {"int.txt a symbolic link to newint.txt", "int.txt", "newint.txt", true},
    };
    for (const std::string &content : {std::string("1 2 3\n"), numbers, std::string()})
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(content.size()) + " bytes");
            Outcome run = run_prepared("", [&](const std::string &dir) {
                std::ofstream(dir + "/" + row.target, std::ios::binary) << content;
                if (row.symbolic)
                    std::filesystem::create_symlink(row.target, dir + "/" + row.link);
                else
                    std::filesystem::create_hard_link(dir + "/" + row.target, dir + "/" + row.link);
            });
            EXPECT_TRUE(run.status == 1 && run.signal == 0 && !run.timed_out) << describe(run);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "parity-file: int.txt and newint.txt are the same file\n");
            EXPECT_TRUE(run.files[row.target] == content) << "the numbers were changed: now "
                                                          << run.files[row.target].size() << " bytes";
        }
}

// A newint.txt that cannot be opened for writing, or written, is a write error: one line on stderr and
// exit status 1, nothing on stdout.
TEST(ParityFile, OutputCannotBeWritten) {
    struct Row {
        const char *name;
        std::function<void(const std::string &)> prepare;
        const char *message;
    };
    const Row rows[] = {
        {"newint.txt is a directory",
         [](const std::string &dir) { std::filesystem::create_directory(dir + "/newint.txt"); },
         "parity-file: write error: newint.txt: Is a directory\n"},
        {"the disk is full",
         [](const std::string &dir) { std::filesystem::create_symlink("/dev/full", dir + "/newint.txt"); },
         "parity-file: write error: No space left on device\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Outcome run = run_prepared("1 2\n", row.prepare);
        EXPECT_TRUE(run.status == 1 && run.signal == 0 && !run.timed_out) << describe(run);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, row.message);
    }
}

// Every hostile input, as the content of int.txt: a clean end and one partner per token.
TEST(ParityFile, HostileInput) {
    std::vector<Case> inputs = hostile_inputs();
    inputs.push_back({"one token of 100000 digits", std::string(100000, '9'), ""});
    std::string many;
    for (int i = 0; i < 100000; i++)
        many += "7\n";
    inputs.push_back({"100000 one-digit tokens", many, ""});
    for (const Case &c : inputs) {
        SCOPED_TRACE(c.name);
        Outcome run = run_with(c.input);
        ASSERT_TRUE(run.status == 0 && run.signal == 0 && !run.timed_out && run.err.empty()) << describe(run);
        std::istringstream in(c.input), out(run.files["newint.txt"]);
        std::size_t tokens = 0, numbers = 0;
        for (std::string t; in >> t;)
            tokens++;
        for (long long v; out >> v;) {
            EXPECT_TRUE(v >= -2147483649LL && v <= 2147483648LL) << v;
            numbers++;
        }
        EXPECT_TRUE(out.eof()) << "newint.txt holds something other than numbers";
        EXPECT_EQ(numbers, tokens);
    }
}
