// In-process fuzzing harness: runs one program's main() many times in one process, each time on a
// fresh input, so that a fuzzer is not held to the cost of a fork per input (about 200 microseconds
// on a small virtual machine, a hundred times the cost of running most of these programs).
//
// Built by tools/fuzz with afl-clang-fast++ and AddressSanitizer + UndefinedBehaviorSanitizer:
//
//   afl-clang-fast++ -std=c++20 -DPROGRAM_SOURCE='"<dir>/main.cpp"' [-DSTREAM_STATE]
//   [-DINPUT_FILE='"int.txt"'] -Wl,--wrap=exit
//       [the program's own -D definitions] tools/fuzz_harness.cpp
//
// Every run starts from the state a fresh process has: standard input is a file holding exactly the
// test case (read from its first byte, stdio's buffer and end-of-file flag cleared), standard output a
// file emptied before the run, and the variables of the stream functions (STREAM_STATE, for programs
// that hold them) back at their initial values. None of the programs keeps any other state between
// runs of main(). INPUT_FILE names the file a program reads instead of standard input.
//
// Standard output takes at most 1 MiB a run, as if its reader went away after that much: a program
// whose output has no bound in its input (a count of a billion lines) sees its writes fail and must
// stop, as it does when a pipe is closed. So an input that only asks for gigabytes of output ends in
// milliseconds, and a run that passes the time limit is a real hang. A program meets its failed write by
// saying so and ending with status 1, from main or through exit(1) wherever the write failed; linked
// with --wrap=exit, that exit ends the run instead of the process. Status 1 is a normal end only when
// the output reached the bound: any other nonzero status is reported to the fuzzer as a crash.
//
// With --echo (used when the kept inputs are replayed) the harness runs once on standard input and
// copies the run's output to its own standard output, so its bytes can be compared with a fresh
// process of the program.
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#define main program_main
#include PROGRAM_SOURCE
#undef main

__AFL_FUZZ_INIT();

static const long output_bound = 1L << 20;

// Every call to exit lands here (--wrap=exit). During a run it ends the run with that status, back in
// the loop as if main had returned it; outside a run it is the real exit. The program's frames are left
// without their destructors, which only leaves the memory of a few containers behind.
static sigjmp_buf run_ended;
static bool in_run = false;
static int exit_status = 0;
extern "C" [[noreturn]] void __real_exit(int status);
extern "C" [[noreturn]] void __wrap_exit(int status) {
    if (!in_run)
        __real_exit(status);
    exit_status = status;
    siglongjmp(run_ended, 1);
}

// A new, empty in-memory file.
static int memory_file(const char *name) {
    int f = memfd_create(name, 0);
    if (f < 0) {
        std::perror("fuzz harness: memfd_create");
        _exit(2);
    }
    return f;
}

static void write_all(int fd, const unsigned char *data, std::size_t len) {
    while (len > 0) {
        ssize_t w = write(fd, data, len);
        if (w <= 0)
            _exit(2);
        data += w;
        len -= static_cast<std::size_t>(w);
    }
}

// Puts the test case where the program reads it, and gives it an empty output file. Both files go
// back onto descriptors 0 and 1 every run: a program may have moved its streams to files of its own.
static void prepare_run(const unsigned char *data, std::size_t len, int input, int output) {
    if (dup2(input, 0) < 0 || dup2(output, 1) < 0)
        _exit(2);
#ifdef INPUT_FILE
    int f = open(INPUT_FILE, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (f < 0)
        _exit(2);
    write_all(f, data, len);
    close(f);
#else
    if (ftruncate(0, 0) != 0 || lseek(0, 0, SEEK_SET) != 0)
        _exit(2);
    write_all(0, data, len);
    lseek(0, 0, SEEK_SET);
#endif
    __fpurge(stdin);
    clearerr(stdin);
    if (ftruncate(1, 0) != 0 || lseek(1, 0, SEEK_SET) != 0)
        _exit(2);
    __fpurge(stdout);
    clearerr(stdout);
#ifdef STREAM_STATE
    in_at = in_end = in_block;
    out_len = 0;
    in_ended = false;
#endif
}

// After the run: whatever stdio still holds goes to the output file, and (with --echo) the output
// file is copied to the harness's own standard output. A status other than 0 must be the 1 of a write
// refused at the bound; anything else aborts, which the fuzzer records as a crash.
static void finish_run(int status, int echo_fd) {
    std::fflush(stdout);
    struct stat output;
    if (status != 0 && (status != 1 || fstat(1, &output) != 0 || output.st_size < output_bound))
        std::abort();
    if (echo_fd < 0)
        return;
    static char block[1 << 16];
    for (off_t at = 0;;) {
        ssize_t r = pread(1, block, sizeof block, at);
        if (r <= 0)
            break;
        write_all(echo_fd, reinterpret_cast<unsigned char *>(block), static_cast<std::size_t>(r));
        at += r;
    }
}

int main(int argc, char **argv) {
    bool echo = argc > 1 && std::strcmp(argv[1], "--echo") == 0;
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the bound fails with EFBIG instead
    rlimit bound = {output_bound, output_bound};
    setrlimit(RLIMIT_FSIZE, &bound);

    __AFL_INIT();
    unsigned char *data = __AFL_FUZZ_TESTCASE_BUF;
    int echo_fd = echo ? dup(1) : -1;
    int input = memory_file("input"), output = memory_file("output");
    while (__AFL_LOOP(100000)) {
        // Outside the fuzzer the test case is read from standard input, before it is replaced.
        std::size_t len = __AFL_FUZZ_TESTCASE_LEN;
        prepare_run(data, len, input, output);
        int status;
        in_run = true;
        if (sigsetjmp(run_ended, 0) == 0)
            status = program_main();
        else
            status = exit_status;
        in_run = false;
        finish_run(status, echo_fd);
    }
    return 0;
}
