// tools/copy-functions on a small program whose copy is broken the ways a hand slips: it must refuse,
// leave the file as it is, and name the command that writes the copy again.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const char *const kProgram = R"(// echo-numbers: writes each number it reads on a line of its own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main() {
    int v;
    while (read_int(v))
        print("%d\n", v);
    flush_out();
    return 0;
}
)";

const char *const kMarker = "// ---- Copied from tools/functions/stream.cpp";

struct Tree {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("copy-functions-test-" + std::to_string(::getpid()));
    Tree() { std::filesystem::create_directories(dir); }
    ~Tree() { std::filesystem::remove_all(dir); }

    std::string path() const { return (dir / "main.cpp").string(); }
    void write(const std::string &text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::string read() const {
        std::ostringstream s;
        s << std::ifstream(path(), std::ios::binary).rdbuf();
        return s.str();
    }
    // tools/copy-functions with `args` and the program's path, started in the source tree (through a shell).
    Outcome run(const std::string &args) const {
        const std::string script = (dir / "run").string();
        std::ofstream(script) << "#!/bin/sh\ncd '" << SOURCE_DIR << "' && exec tools/copy-functions " << args
                              << " '" << path() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        return run_executable(script, "");
    }
};

// The program with its copy written by --adopt, as a program that starts using the stream functions.
std::string adopted(const Tree &tree) {
    tree.write(kProgram);
    Outcome run = tree.run("--adopt tools/functions/stream.cpp");
    EXPECT_EQ(run.status, 0) << describe(run) << run.out;
    std::string text = tree.read();
    EXPECT_NE(text.find(kMarker), std::string::npos) << text;
    return text;
}

}  // namespace

TEST(CopyFunctions, AdoptedCopyPassesTheCheck) {
    Tree tree;
    adopted(tree);
    Outcome run = tree.run("--check");
    EXPECT_EQ(run.status, 0) << describe(run) << run.out;
}

// Each broken form: --check fails and a plain run writes nothing, both naming the --adopt command.
TEST(CopyFunctions, BrokenCopyIsRefusedWithTheWayBack) {
    Tree tree;
    const std::string good = adopted(tree);
    const std::size_t marker = good.find(kMarker);
    std::string misspelt = good;
    misspelt.replace(marker, 14, "// ---- Copyed");
    const struct {
        const char *name;
        std::string text;
        const char *says;
    } broken[] = {
        {"copy deleted with its marker", good.substr(0, marker), "holds no copy"},
        {"copy and declarations deleted", std::string(kProgram), "holds no copy"},
        {"misspelt marker", misspelt, "looks like a copy's marker"},
    };
    for (const auto &b : broken) {
        SCOPED_TRACE(b.name);
        for (const char *args : {"--check", ""}) {
            tree.write(b.text);
            Outcome run = tree.run(args);
            EXPECT_EQ(run.status, 1) << args << "\n" << describe(run) << run.out;
            EXPECT_NE(run.out.find(b.says), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("--adopt tools/functions/stream.cpp"), std::string::npos) << run.out;
            EXPECT_EQ(tree.read(), b.text) << args << ": the file was changed";
        }
    }
}
