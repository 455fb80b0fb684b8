// Test support: the conformance set run by tools/check as the tests Conformance.<program>, its rows as
// tools/check hands them over (tools/check --dump PROGRAM, one item a line, bytes in hexadecimal), and
// the tour, which shows one row of each program. tools/check is the one reader of conformance/*.txt;
// nothing here reads those files.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <stdexcept>
#include <sys/wait.h>
#include <utility>

namespace {

// The bytes that lowercase or uppercase hexadecimal digits, two per byte, stand for.
std::string from_hex(const std::string &hex) {
    auto digit = [&hex](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        throw std::runtime_error("not hexadecimal bytes: " + hex.substr(0, 40));
    };
    if (hex.size() % 2 != 0)
        throw std::runtime_error("an odd number of hexadecimal digits: " + hex.substr(0, 40));
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
    return bytes;
}

// A word quoted for the shell: inside single quotes, each single quote written as '\''.
std::string quoted(const std::string &word) {
    std::string q(1, '\'');
    for (char c : word) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

// The command that runs tools/check with `arguments`, each quoted.
std::string check_command(const std::vector<std::string> &arguments) {
    std::string command = quoted(PYTHON_EXECUTABLE);
    command.append(" ").append(quoted(std::string(SOURCE_DIR) + "/tools/check"));
    for (const std::string &a : arguments)
        command.append(" ").append(quoted(a));
    return command;
}

// Runs a shell command; its whole standard output (and standard error, when `with_stderr`) and its
// exit status, or -1 when it did not end normally.
std::pair<std::string, int> run_command(const std::string &command, bool with_stderr = false) {
    FILE *pipe = popen((command + (with_stderr ? " 2>&1" : "")).c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    const int status = pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The rows of one program, kept once read.
const std::vector<ConformanceRow> &rows_of(const std::string &program) {
    static std::map<std::string, std::vector<ConformanceRow>> programs;
    auto found = programs.find(program);
    if (found == programs.end())
        found = programs.emplace(program, conformance_rows(program)).first;
    return found->second;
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

std::vector<std::string> &conformance_programs() {
    static std::vector<std::string> programs;
    return programs;
}

}  // namespace

std::vector<ConformanceRow> conformance_rows(std::string_view program) {
    const std::string command = check_command({"--dump", std::string(program)});
    const auto [dump, status] = run_command(command);
    if (status != 0)
        throw std::runtime_error(command + " failed");
    std::vector<ConformanceRow> rows;
    std::size_t at = 0;
    while (at < dump.size()) {
        std::size_t end = dump.find('\n', at);
        if (end == std::string::npos)
            throw std::runtime_error("tools/check --dump: a last line without its line end");
        const std::string line = dump.substr(at, end - at);
        at = end + 1;
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "row" || key == "session") {
            rows.push_back({});
            rows.back().name = rest;
            rows.back().session = key == "session";
            continue;
        }
        if (rows.empty())
            throw std::runtime_error("tools/check --dump: " + key + " before the first row");
        ConformanceRow &row = rows.back();
        const std::size_t name_end = rest.find(' ');
        const std::string name = rest.substr(0, name_end);
        const std::string data = name_end == std::string::npos ? "" : rest.substr(name_end + 1);
        if (key == "needs-faster-algorithm")
            row.needs_faster = true;
        else if (key == "property")
            row.property = rest;
        else if (key == "stdin")
            row.input = from_hex(rest);
        else if (key == "stdout")
            row.expected = from_hex(rest);
        else if (key == "file")
            row.files[name] = from_hex(data);
        else if (key == "file-after" && data == "absent")
            row.after[name] = std::nullopt;
        else if (key == "file-after")
            row.after[name] = from_hex(data);
        else if (key != "type" && key != "show" && key != "end")  // sessions run in tools/check alone
            throw std::runtime_error("tools/check --dump: unknown line " + line.substr(0, 60));
    }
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
        testing::RegisterTest("Conformance", name.c_str(), nullptr, nullptr, __FILE__, __LINE__, [program] {
            struct Run : testing::Test {
                std::string program;
                explicit Run(std::string p) : program(std::move(p)) {}
                void TestBody() override {
                    const std::string binary = program_binary(program);
                    const std::string dir = binary.substr(0, binary.rfind('/'));
                    const auto [report, status] = run_command(
                        check_command({"--only", program, "--all", "--strict-time", "--timeout", "20", dir}),
                        true);
                    if (status != 0)
                        ADD_FAILURE() << "tools/check on " << binary << ":\n" << report;
                    if (std::getenv("SUITE_SEED_DIR") != nullptr)  // the rows' inputs as fuzzing seeds
                        for (const ConformanceRow &row : rows_of(program))
                            if (!row.session) {
                                Options o;
                                o.files = row.files;
                                run_program(program, row.input, o);
                            }
                }
            };
            return static_cast<testing::Test *>(new Run(program));
        });
    }
}

bool register_tour(std::string program, std::string row) {
    tour_entries().push_back({std::move(program), std::move(row)});
    return true;
}

// Shows each registered example: the program, its input and files, and what it printed (and, where
// that is GBK text, the same text in UTF-8). An output that differs from the row's is marked; the
// output of a row judged by a property is shown for the reader to see (Conformance.<program> judges it).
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
        bool same = run.status == 0 && run.err.empty() && (!row->property.empty() || run.out == row->expected);
        for (const auto &[name, content] : row->after) {
            auto found = run.files.find(name);
            same = same && (content ? found != run.files.end() && found->second == *content
                                    : found == run.files.end());
        }
        if (!row->property.empty())
            std::printf("-- the output must have the property %s\n", row->property.c_str());
        if (!same) {
            std::printf("-- DIFFERS from the row (%s); expected output:\n%s", describe(run).c_str(),
                        visible(row->expected).c_str());
            differs++;
        }
        std::printf("\n");
    }
    return differs == 0 ? 0 : 1;
}
