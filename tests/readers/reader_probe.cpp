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
//                     with print("%lld,", value) into a file that stands in for standard output
// Standard output: one line per input. Numbers: each value read, then "|" and the codes of the bytes the
// reader left unread. Lines: each line's bytes (up to its terminating NUL) as hexadecimal in brackets.
// Characters: each character's code. Printed values: the bytes print wrote.
//
// With PROBE_COPY set in the environment (to int, char or line CAP), the probe is instead a streaming
// program like the suite's own (its input named PROBE_INPUT_NAME in a read error, where that is set): it reads its standard input through the stream functions and writes
// what it reads through them as it goes, each number as "<value>\n", each line as "[<line>]\n", each
// character as "<code> ", then ends with flush_out. So a read or write error ends it as it ends them.
//
// Faults: the probe is linked with its read and write calls wrapped (-Wl,--wrap=read,--wrap=write), and
// FAULTS in the environment, a list of the words below, makes the reads of standard input and the
// writes of standard output that the stream functions make misbehave, afresh for each input:
//   read-max=N        each read returns at most 1, 2, ..., N bytes in turn
//   read-eintr        every other read fails with EINTR before reading anything
//   read-eio=K        once K bytes have been read, each read fails with EIO (read-eagain=K: EAGAIN)
//   end-then-eio      once a read has returned the end of input, each further read fails with EIO
//   write-max=N       each write takes at most N bytes
//   write-eintr       every other write fails with EINTR before writing anything
//   write-calls=N     every write after the first N fails with EIO (the output must leave in N writes)
//   write-enospc=K    once K bytes have been written, each write fails with ENOSPC (write-zero=K: it
//                     returns 0 and leaves errno as it was)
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

// The fault plan (see above) and what the wrapped calls have done under it since the last input began.
struct Faults {
    bool on = false;
    int read_max = 0, write_max = 0;
    bool read_eintr = false, write_eintr = false, end_then_eio = false;
    long long read_fail_at = -1, write_fail_at = -1;  // -1: never
    long long write_calls = -1;                       // -1: no limit
    int read_errno = 0, write_errno = 0;              // the failure's errno; 0 for a write: it returns 0
    long long read_bytes = 0, write_bytes = 0, reads = 0, writes = 0;
    bool ended = false;
};
static Faults faults;

static void read_fault_plan() {
    const char *plan = std::getenv("FAULTS");
    for (const char *p = plan; p != nullptr && *p != '\0';) {
        const char *end = std::strchr(p, ' ');
        std::string word(p, end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p));
        p = end != nullptr ? end + 1 : p + word.size();
        std::size_t eq = word.find('=');
        std::string name = word.substr(0, eq);
        long long k = eq == std::string::npos ? 0 : std::atoll(word.c_str() + eq + 1);
        if (name == "read-max")
            faults.read_max = static_cast<int>(k);
        else if (name == "read-eintr")
            faults.read_eintr = true;
        else if (name == "read-eio" || name == "read-eagain") {
            faults.read_fail_at = k;
            faults.read_errno = name == "read-eio" ? EIO : EAGAIN;
        } else if (name == "end-then-eio")
            faults.end_then_eio = true;
        else if (name == "write-max")
            faults.write_max = static_cast<int>(k);
        else if (name == "write-eintr")
            faults.write_eintr = true;
        else if (name == "write-calls")
            faults.write_calls = k;
        else if (name == "write-enospc" || name == "write-zero") {
            faults.write_fail_at = k;
            faults.write_errno = name == "write-enospc" ? ENOSPC : 0;
        } else if (!word.empty()) {
            std::fprintf(stderr, "reader-probe: unknown fault %s\n", word.c_str());
            std::exit(2);
        }
    }
}

// The fault plan starts afresh: what has been read and written so far is forgotten.
static void restart_faults() {
    faults.read_bytes = faults.write_bytes = faults.reads = faults.writes = 0;
    faults.ended = false;
    faults.on = true;
}

extern "C" ssize_t __real_read(int fd, void *buf, std::size_t n);
extern "C" ssize_t __real_write(int fd, const void *buf, std::size_t n);

extern "C" ssize_t __wrap_read(int fd, void *buf, std::size_t n) {
    if (fd != 0 || !faults.on)
        return __real_read(fd, buf, n);
    if (faults.read_eintr && faults.reads++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    if ((faults.read_fail_at >= 0 && faults.read_bytes >= faults.read_fail_at) ||
        (faults.end_then_eio && faults.ended)) {
        errno = faults.read_fail_at >= 0 && faults.read_bytes >= faults.read_fail_at ? faults.read_errno : EIO;
        return -1;
    }
    if (faults.read_max > 0)
        n = std::min(n, static_cast<std::size_t>(1 + faults.read_bytes % faults.read_max));
    if (faults.read_fail_at >= 0)
        n = std::min(n, static_cast<std::size_t>(faults.read_fail_at - faults.read_bytes));
    ssize_t r = __real_read(fd, buf, n);
    if (r > 0)
        faults.read_bytes += r;
    faults.ended = faults.ended || r == 0;
    return r;
}

extern "C" ssize_t __wrap_write(int fd, const void *buf, std::size_t n) {
    if (fd != 1 || !faults.on)
        return __real_write(fd, buf, n);
    if (faults.write_eintr && faults.writes++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    if (faults.write_calls >= 0 && faults.write_calls-- == 0) {
        faults.write_calls = 0;
        errno = EIO;
        return -1;
    }
    if (faults.write_fail_at >= 0 && faults.write_bytes >= faults.write_fail_at) {
        if (faults.write_errno == 0)
            return 0;  // errno as it was: a reason left over from an earlier call, such as EINTR
        errno = faults.write_errno;
        return -1;
    }
    if (faults.write_max > 0)
        n = std::min(n, static_cast<std::size_t>(faults.write_max));
    if (faults.write_fail_at >= 0)
        n = std::min(n, static_cast<std::size_t>(faults.write_fail_at - faults.write_bytes));
    ssize_t w = __real_write(fd, buf, n);
    if (w > 0)
        faults.write_bytes += w;
    return w;
}

namespace stream {
#include "stream.cpp"

// A fresh process's state of the stream functions, reading standard input (named `name` in a read
// error, where it is given) and writing standard output.
void reset(const char *name = nullptr) {
    in_at = in_end = in_block;
    out_len = 0;
    in_ended = false;
    set_input(0, name);
    set_output(1);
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
    restart_faults();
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
        stream::print("%lld,", v);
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

// The probe as a streaming program (PROBE_COPY): what it reads, written as it reads it.
static int copy(const std::string &reader) {
    stream::reset(std::getenv("PROBE_INPUT_NAME"));
    restart_faults();
    if (reader == "int") {
        for (int v; stream::read_int(v);)
            stream::print("%d\n", v);
    } else if (reader == "char") {
        for (int c; (c = stream::read_char()) != EOF;)
            stream::print("%d ", c);
    } else if (reader.rfind("line ", 0) == 0) {
        const int cap = std::atoi(reader.c_str() + 5);
        std::vector<char> buf(static_cast<std::size_t>(cap));
        while (stream::read_line(buf.data(), cap)) {
            stream::put_byte('[');
            stream::put_text(buf.data());
            stream::put_text("]\n");
        }
    } else
        return 2;
    stream::flush_out();
    return 0;
}

int main() {
    read_fault_plan();
    if (const char *reader = std::getenv("PROBE_COPY"))
        return copy(reader);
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
