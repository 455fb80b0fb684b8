// Test support: the conformance files (conformance/<program>.txt, described in docs/conformance.md),
// their rows run as the tests Conformance.<program>, and the tour, which shows one row of each program.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iconv.h>
#include <stdexcept>
#include <tuple>

namespace {

// ---- reading a file ----

// The bytes of a quoted string's inside: \n \r \t \" \\ and \xNN are escapes, everything else stands
// for itself.
std::string unescape(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); i++) {
        if (static_cast<unsigned char>(text[i]) < 32 || static_cast<unsigned char>(text[i]) > 126)
            throw std::runtime_error(
                "only printable ASCII stands between the quotes; other bytes are escapes");
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char e = i + 1 < text.size() ? text[++i] : '?';
        if (e == 'n' || e == 'r' || e == 't')
            out += e == 'n' ? '\n' : e == 'r' ? '\r' : '\t';
        else if (e == '"' || e == '\\')
            out += e;
        else if (e == 'x' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                 std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            throw std::runtime_error("unknown escape \\" + std::string(1, e));
    }
    return out;
}

// The bytes a value's pieces stand for: "text", "text" * N, seq(first, last, step, "sep").
std::string value(const std::string &text) {
    std::size_t at = 0;
    auto skip_space = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            at++;
    };
    auto expect = [&](char c) {
        skip_space();
        if (at >= text.size() || text[at] != c)
            throw std::runtime_error("expected " + std::string(1, c) + " at: " + text.substr(at, 30));
        at++;
    };
    auto quoted = [&] {  // a quoted string's bytes
        expect('"');
        const std::size_t begin = at;
        while (at < text.size() && text[at] != '"')
            at += text[at] == '\\' ? 2 : 1;
        if (at >= text.size())
            throw std::runtime_error("a string without its closing quote: " + text.substr(begin - 1, 30));
        return unescape(text.substr(begin, at++ - begin));
    };
    auto number = [&] {
        skip_space();
        std::size_t used = 0;
        long long v = std::stoll(text.substr(at, 24), &used);
        at += used;
        return v;
    };
    std::string out;
    for (skip_space(); at < text.size(); skip_space()) {
        if (text.compare(at, 4, "seq(") == 0) {
            at += 4;
            const long long first = number();
            expect(',');
            const long long last = number();
            expect(',');
            const long long step = number();
            expect(',');
            const std::string separator = quoted();
            expect(')');
            if (step == 0 || (last - first) % step != 0 || (last - first) / step < 0)
                throw std::runtime_error("a seq that does not reach its last value");
            for (long long v = first;; v += step) {
                out += std::to_string(v);
                if (v == last)
                    break;
                out += separator;
            }
            continue;
        }
        const std::string bytes = quoted();
        long long times = 1;
        skip_space();
        if (at < text.size() && text[at] == '*') {
            at++;
            times = number();
        }
        for (; times > 0; times--)
            out += bytes;
    }
    return out;
}

// Stores one key's value in the row.
void store(ConformanceRow &row, const std::string &key, const std::string &name, const std::string &text) {
    if (key == "stdin")
        row.input = value(text);
    else if (key == "stdout")
        row.expected = value(text);
    else if (key == "file")
        row.files[name] = value(text);
    else if (key == "file-after" && text.find_first_not_of(' ') != std::string::npos &&
             text.substr(text.find_first_not_of(' ')) == "absent")
        row.after[name] = std::nullopt;
    else if (key == "file-after")
        row.after[name] = value(text);
    else if (key == "type")
        row.steps.push_back({value(text), ""});
    else {  // show: what the screen shows; before anything is typed (a prompt) it is a step of its own
        if (row.steps.empty() || !row.steps.back().answer.empty() || row.steps.back().keys.empty())
            row.steps.push_back({"", ""});
        row.steps.back().answer = value(text);
    }
}

// ---- judging a row ----

// The rows of one file, kept once read.
const std::vector<ConformanceRow> &rows_of(const std::string &program) {
    static std::map<std::string, std::vector<ConformanceRow>> files;
    auto found = files.find(program);
    if (found == files.end())
        found = files.emplace(program, conformance_rows(program)).first;
    return found->second;
}

// What a run left on stdout and in the files, against the row; "" when right.
std::string row_run_failure(const std::string &program, const ConformanceRow &row, const std::string &input,
                            const std::map<std::string, std::string> &files, const std::string &variant) {
    Options o;
    o.files = files;
    Outcome run = run_program(program, input, o);
    std::string shown;
    for (const auto &[name, content] : files)
        shown += name + ":\n" + visible(content);
    shown += "input" + variant + ":\n" + visible(input);
    const std::string head = program + ": " + row.name + variant + "\n" + describe(run) + "\n";
    if (run.status != 0 || run.timed_out || run.output_capped)
        return head + shown + "output:\n" + visible(run.out);
    std::vector<std::tuple<std::string, std::optional<std::string>, std::optional<std::string>>> checks = {
        {"output", row.expected, run.out}};
    for (const auto &[name, content] : row.after) {
        std::optional<std::string> expected = content;
        auto given = row.files.find(name);
        if (content && given != row.files.end() && given->second == *content)
            expected = files.at(name);  // a file expected as it was given: as it was given in this run
        auto left = run.files.find(name);
        checks.emplace_back("file " + name, expected,
                            left == run.files.end() ? std::nullopt
                                                    : std::optional<std::string>(left->second));
    }
    for (const auto &[what, expected, actual] : checks) {
        if (expected == actual)
            continue;
        if (!expected || !actual)
            return head + shown + what + (expected ? " does not exist\n" : " must not exist, but does\n");
        return head + shown + "expected " + what + ":\n" + visible(*expected) + "actual " + what + ":\n" +
               visible(*actual);
    }
    if (!run.err.empty())
        return head + shown;  // describe() has shown stderr
    return "";
}

// Digits only, without a leading zero (0 itself aside), after an optional minus sign.
bool is_decimal(const std::string &s) {
    const std::size_t begin = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() == begin || s.size() - begin > 19 || (s[begin] == '0' && s.size() > begin + 1))
        return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(begin), s.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// An Integer as "%d" writes it: decimal, within 32 bits, and never "-0".
bool is_integer(const std::string &s) {
    return is_decimal(s) && s != "-0" && std::stoll(s) >= -2147483648LL && std::stoll(s) <= 2147483647LL;
}

// A run's end that no property can excuse; "" when it ended well.
std::string bad_end(const Outcome &run) {
    return run.status == 0 && run.err.empty() && !run.timed_out && !run.output_capped ? "" : describe(run);
}

// Ten lines, each a value from 1 to 100 without leading zeros, and nothing else.
std::string ten_values(const std::string &program, const std::string &input) {
    Outcome run = run_program(program, input);
    if (std::string bad = bad_end(run); !bad.empty())
        return bad;
    int lines = 0;
    bool values = !run.out.empty() && run.out.back() == '\n';
    for (std::size_t at = 0; values && at < run.out.size(); lines++) {
        const std::size_t end = run.out.find('\n', at);
        const std::string line = run.out.substr(at, end - at);
        values = is_decimal(line) && line[0] != '-' && line.size() <= 3 && std::stoi(line) >= 1 &&
                 std::stoi(line) <= 100;
        at = end + 1;
    }
    return values && lines == 10 ? ""
                                 : "not ten lines each holding a value from 1 to 100:\n" + visible(run.out);
}

// Two runs within one second (the clock read before the first and after the second agree) print the
// same series, the C library generator's seeded with that second. A pair that crossed a second boundary
// is run again, a few times at most.
std::string same_second_series(const std::string &program, const std::string &input) {
    for (int t = 0; t < 5; t++) {
        std::time_t before = std::time(nullptr);
        Outcome first = run_program(program, input);
        Outcome second = run_program(program, input);
        if (std::time(nullptr) != before)
            continue;
        if (std::string bad = bad_end(first) + bad_end(second); !bad.empty())
            return bad;
        const std::string expected = c_rand_series(before);
        if (first.out != expected || second.out != expected)
            return "seeded with the second " + std::to_string(before) + ", expected:\n" + visible(expected) +
                   "first run:\n" + visible(first.out) + "second run:\n" + visible(second.out);
        return "";
    }
    return "every one of 5 tries crossed a second boundary (a very slow machine?)";
}

// "%d %d" with two Integers, then Yes when the first is divisible by the second and No when not, and
// nothing more; after a second number of 0 nothing is fixed.
std::string divisibility(const std::string &program, const std::string &input) {
    Outcome run = run_program(program, input);
    if (std::string bad = bad_end(run); !bad.empty())
        return bad;
    const std::string &out = run.out;
    const std::string where = "input:\n" + visible(input) + "output:\n" + visible(out);
    // The two numbers: the text up to the first space, and from there up to the first byte that is
    // neither a digit nor a leading minus sign.
    const std::size_t space = out.find(' ');
    std::size_t end = space == std::string::npos ? space : space + 1 + (out.compare(space + 1, 1, "-") == 0);
    while (end != std::string::npos && end < out.size() && out[end] >= '0' && out[end] <= '9')
        end++;
    const std::string first = out.substr(0, space);
    const std::string second = space == std::string::npos ? "" : out.substr(space + 1, end - space - 1);
    if (!is_integer(first) || !is_integer(second))
        return "the output does not begin with two Integers written with \"%d %d\"\n" + where;
    const long long num = std::stoll(first), num1 = std::stoll(second);
    if (num1 == 0)
        return "";
    const std::string answer = num % num1 == 0 ? "Yes" : "No";
    return out.substr(end) == answer
               ? ""
               : "after " + first + " and " + second + " expected " + answer + " and nothing more\n" + where;
}

std::string property_failure(const std::string &program, const ConformanceRow &row,
                             const std::string &input) {
    std::string why;
    if (row.property == "ten-values-1-to-100")
        why = ten_values(program, input);
    else if (row.property == "c-rand-of-the-second")
        why = same_second_series(program, input);
    else if (row.property == "divisibility-answer")
        why = divisibility(program, input);
    else
        why = "unknown property " + row.property;
    return why.empty() ? "" : program + ": " + row.name + " (" + row.property + ")\n" + why;
}

// One row as given and, where its input holds line ends, again with CR LF line ends; "" when right.
std::string row_failure_both_ways(const std::string &program, const ConformanceRow &row) {
    std::map<std::string, std::string> files = row.files;
    std::string failure = row.property.empty() ? row_run_failure(program, row, row.input, files, "")
                                               : property_failure(program, row, row.input);
    bool changes = lf_to_crlf(row.input) != row.input;
    for (auto &[name, content] : files) {
        changes = changes || lf_to_crlf(content) != content;
        content = lf_to_crlf(content);
    }
    if (failure.empty() && changes)
        failure = row.property.empty()
                      ? row_run_failure(program, row, lf_to_crlf(row.input), files, " (CR LF line ends)")
                      : property_failure(program, row, lf_to_crlf(row.input));
    return failure;
}

std::vector<std::string> &conformance_programs() {
    static std::vector<std::string> programs;
    return programs;
}

struct TourEntry {
    std::string program;
    std::string row;
};

std::vector<TourEntry> &tour_entries() {
    static std::vector<TourEntry> entries;
    return entries;
}

// The output read as GBK and converted to UTF-8, for a reader at a UTF-8 terminal; empty when the
// output is plain ASCII (nothing to decode) or is not valid GBK. Line ends and tabs stay as they are,
// other control characters are shown as \xNN, and a missing final line end is marked.
std::string gbk_as_utf8(std::string_view bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }))
        return "";
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "";
    std::string in(bytes), out(bytes.size() * 4 + 16, '\0');  // at most 3 UTF-8 bytes per input byte
    char *src = in.data(), *dst = out.data();
    std::size_t src_left = in.size(), dst_left = out.size();
    const bool clean =
        iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<std::size_t>(-1) && src_left == 0;
    iconv_close(cd);
    if (!clean)
        return "";
    out.resize(out.size() - dst_left);
    std::string text;
    for (unsigned char c : out) {
        if ((c < 32 && c != '\n' && c != '\t') || c == 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        } else
            text += static_cast<char>(c);
    }
    if (text.back() != '\n')
        text += "[no final line end]\n";
    return text;
}

}  // namespace

std::vector<ConformanceRow> conformance_rows(std::string_view program) {
    const std::string path = std::string(SOURCE_DIR) + "/conformance/" + std::string(program) + ".txt";
    std::ifstream f(path);
    if (!f)
        throw std::runtime_error("cannot read " + path);
    std::vector<ConformanceRow> rows;
    std::string key, name, text, line;
    int number = 0, at = 0;
    auto finish = [&] {
        if (key.empty())
            return;
        try {
            store(rows.back(), key, name, text);
        } catch (const std::exception &e) {
            throw std::runtime_error(path + ":" + std::to_string(at) + ": " + e.what());
        }
        key.clear();
    };
    while (std::getline(f, line)) {
        number++;
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (line[0] == ' ' || line[0] == '\t') {
            if (key.empty())
                throw std::runtime_error(path + ":" + std::to_string(number) +
                                         ": a continuation line without a key");
            text += "\n" + line;
            continue;
        }
        finish();
        const std::size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        at = number;
        if (word == "row" || word == "session") {
            rows.push_back({});
            rows.back().name = rest;
            rows.back().session = word == "session";
        } else if (rows.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + word +
                                     " before the first row");
        else if (word == "needs-faster-algorithm")
            rows.back().needs_faster = true;
        else if (word == "property")
            rows.back().property = rest;
        else if (word == "stdin" || word == "stdout" || word == "type" || word == "show")
            key = word, name.clear(), text = rest;
        else if (word == "file" || word == "file-after") {
            const std::size_t end = rest.find(' ');
            key = word, name = rest.substr(0, end),
            text = end == std::string::npos ? "" : rest.substr(end + 1);
        } else
            throw std::runtime_error(path + ":" + std::to_string(number) + ": unknown key " + word);
    }
    finish();
    return rows;
}

std::vector<Case> conformance_cases(std::string_view program) {
    std::vector<Case> cases;
    for (const ConformanceRow &row : rows_of(std::string(program)))
        if (!row.session && row.property.empty() && row.files.empty() && row.after.empty())
            cases.push_back({row.name, row.input, row.expected});
    return cases;
}

std::string c_rand_series(long long seconds) {
    std::srand(static_cast<unsigned>(seconds));
    std::string out;
    for (int i = 0; i <= 9; i++)
        out += std::to_string(std::rand() % 100 + 1) + "\n";
    return out;
}

bool register_conformance(std::string program) {
    conformance_programs().push_back(std::move(program));
    return true;
}

void register_conformance_tests() {
    for (const std::string &program : conformance_programs()) {
        std::string name = program;
        std::replace(name.begin(), name.end(), '-', '_');
        testing::RegisterTest("Conformance", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [program]() -> testing::Test * {
                                  struct Run : testing::Test {
                                      std::string program;
                                      explicit Run(std::string p) : program(std::move(p)) {}
                                      void TestBody() override {
                                          for (const ConformanceRow &row : rows_of(program)) {
                                              if (row.session) {
                                                  SCOPED_TRACE(row.name);
                                                  check_answers_at_terminal(program, row.steps);
                                                  continue;
                                              }
                                              std::string failure = row_failure_both_ways(program, row);
                                              EXPECT_TRUE(failure.empty()) << failure;
                                          }
                                      }
                                  };
                                  return new Run(program);
                              });
    }
}

bool register_tour(std::string program, std::string row) {
    tour_entries().push_back({std::move(program), std::move(row)});
    return true;
}

// Shows each registered example: the program, its input and files, and what it printed (and, where
// that is GBK text, the same text in UTF-8).
int run_tour() {
    int differs = 0;
    for (const TourEntry &t : tour_entries()) {
        const std::vector<ConformanceRow> &rows = rows_of(t.program);
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&t](const ConformanceRow &r) { return t.row.empty() || r.name == t.row; });
        if (row == rows.end() || row->session) {
            std::printf("==== %s: no row %s\n\n", t.program.c_str(), t.row.c_str());
            differs++;
            continue;
        }
        std::printf("==== %s  (%s)\n", t.program.c_str(), row->name.c_str());
        for (const auto &[name, content] : row->files)
            std::printf("-- file %s:\n%s", name.c_str(), visible(content).c_str());
        std::printf("-- input:\n%s", visible(row->input).c_str());
        Options o;
        o.files = row->files;
        Outcome run = run_program(t.program, row->input, o);
        std::printf("-- output:\n%s", visible(run.out).c_str());
        if (std::string text = gbk_as_utf8(run.out); !text.empty())
            std::printf("-- output as GBK text, in UTF-8:\n%s", text.c_str());
        for (const auto &[name, content] : run.files)
            if (row->files.count(name) == 0 || row->files.at(name) != content)
                std::printf("-- file %s afterwards:\n%s", name.c_str(), visible(content).c_str());
        if (!row->property.empty()) {
            if (std::string why = property_failure(t.program, *row, row->input); !why.empty()) {
                std::printf("-- WRONG: %s\n", why.c_str());
                differs++;
            }
        } else if (std::string why = row_run_failure(t.program, *row, row->input, row->files, "");
                   !why.empty()) {
            std::printf("-- DIFFERS:\n%s", why.c_str());
            differs++;
        }
        std::printf("\n");
    }
    return differs == 0 ? 0 : 1;
}
