// reader-probe: runs one of the suite's input readers on many inputs in one process, each input as the
// whole standard input of a fresh run, and writes what the reader made of each.
//
// Standard input: a first line naming the reader, then the inputs, each as its length in decimal, a
// line feed and its bytes. Readers:
//   int-stream        read_int of the stream functions, until it returns false
//   int-scanf         scanf("%d"), until it does not return 1 (the reference for int-stream)
//   line-stream CAP   read_line of the stream functions into a buffer of exactly CAP bytes
//   line-stdio CAP    read_line of the one-line text tools (standard input through stdio), the same way
//   char-stream       read_char of the stream functions, until EOF
//   print-stream      print of the stream functions: the input is decimal 64-bit values, each written
//                     with print("%d,", value) into a file that stands in for standard output
// Standard output: one line per input. Numbers: each value read, then "|" and the codes of the bytes the
// reader left unread. Lines: each line's bytes (up to its terminating NUL) as hexadecimal in brackets.
// Characters: each character's code. Printed values: the bytes print wrote.
//
// The readers are compiled from their masters in tools/functions/, of which every program holds an exact
// copy (tools/copy-functions checks that); the masters' own includes are taken first, so that including
// a master inside a namespace adds only its functions. A line buffer is a heap block of exactly CAP
// bytes, so that under AddressSanitizer a write or read one byte outside it is a report.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdio_ext.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace stream {
#include "stream.cpp"

// A fresh process's state of the stream functions.
void reset() {
    in_at = in_end = in_block;
    out_len = 0;
    in_ended = false;
}
}  // namespace stream

namespace stdio_line {
#include "stdio_line.cpp"
}

// Makes `input` the whole of standard input, read from its first byte, for the stream functions and
// for stdio alike.
static void give_input(int memory, const std::string &input) {
    if (ftruncate(memory, 0) != 0 ||
        pwrite(memory, input.data(), input.size(), 0) != static_cast<ssize_t>(input.size()) ||
        lseek(memory, 0, SEEK_SET) != 0) {
        std::perror("reader-probe");
        std::exit(2);
    }
    __fpurge(stdin);
    clearerr(stdin);
    stream::reset();
}

static void append_number(std::string &out, long long v) {
    out += std::to_string(v);
    out += ' ';
}

// What print writes for each value of the input, through the output block and its writes into a file
// that is standard output meanwhile.
static std::string printed() {
    std::vector<long long> values;
    for (long long v; std::scanf("%lld", &v) == 1;)
        values.push_back(v);
    std::fflush(stdout);
    int saved = dup(1), file = memfd_create("output", 0);
    if (saved < 0 || file < 0 || dup2(file, 1) < 0) {
        std::perror("reader-probe");
        std::exit(2);
    }
    for (long long v : values)
        stream::print("%d,", v);
    stream::flush_out();
    dup2(saved, 1);
    close(saved);
    std::string out(static_cast<std::size_t>(lseek(file, 0, SEEK_END)), '\0');
    if (pread(file, out.data(), out.size(), 0) != static_cast<ssize_t>(out.size()))
        std::exit(2);
    close(file);
    return out;
}

static std::string probe(const std::string &reader, int cap) {
    std::string out;
    if (reader == "print-stream")
        return printed() + "\n";
    if (reader == "int-stream" || reader == "int-scanf") {
        int v = 0;
        if (reader == "int-stream")
            while (stream::read_int(v))
                append_number(out, v);
        else
            while (std::scanf("%d", &v) == 1)
                append_number(out, v);
        out += "| ";
        for (int c; (c = reader == "int-stream" ? stream::get_byte() : std::getchar()) != EOF;)
            append_number(out, c);
    } else if (reader == "line-stream" || reader == "line-stdio") {
        std::vector<char> buf(static_cast<std::size_t>(cap));
        while (reader == "line-stream" ? stream::read_line(buf.data(), cap)
                                       : stdio_line::read_line(buf.data(), cap)) {
            out += '[';
            for (std::size_t i = 0; buf[i] != '\0'; i++) {
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(buf[i]));
                out += hex;
            }
            out += "] ";
        }
    } else {
        for (int c; (c = stream::read_char()) != EOF;)
            append_number(out, c);
    }
    out += '\n';
    return out;
}

int main() {
    std::string batch;
    char block[1 << 16];
    for (ssize_t r; (r = read(0, block, sizeof block)) > 0;)
        batch.append(block, static_cast<std::size_t>(r));
    std::size_t at = batch.find('\n');
    if (at == std::string::npos)
        return 2;
    const std::string head = batch.substr(0, at++);
    const std::string reader = head.substr(0, head.find(' '));
    const int cap = head.find(' ') == std::string::npos ? 0 : std::atoi(head.c_str() + head.find(' ') + 1);

    int memory = memfd_create("input", 0);
    if (memory < 0 || dup2(memory, 0) < 0)
        return 2;
    std::string results;
    while (at < batch.size()) {
        std::size_t end = batch.find('\n', at);
        std::size_t len = std::strtoul(batch.c_str() + at, nullptr, 10);
        give_input(memory, batch.substr(end + 1, len));
        at = end + 1 + len;
        results += probe(reader, cap);
    }
    std::fwrite(results.data(), 1, results.size(), stdout);
    return 0;
}
