// record-list: reads two (number, value) records into a singly linked list and prints them.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard input is read as bytes on every platform, set up at the end of this file.

// The one difference between the two builds: where a new record is linked, and how a value prints.
#ifdef RECORD_LIST_TAIL
// record-list-tail: each record goes after the last one (input order), values with two decimals.
static const char program[] = "record-list-tail";
static const bool link_at_tail = true;
static const char format[] = "%d,%.2f\n";
#else
// record-list-head: each record goes right after the header (newest first), values with six decimals.
static const char program[] = "record-list-head";
static const bool link_at_tail = false;
static const char format[] = "%d,%f\n";
#endif

struct node {
    int number;
    float value;
    node *link;
};

// Reads count records with "%d%f" and links each one into the list behind head as soon as it is read:
// record-list-head inserts it at the head, right after the header and in front of the records so far;
// record-list-tail inserts it at the tail, after the last record so far, which it then becomes.
// A record that cannot be allocated or read in full (not a number, input ended) is released and not
// linked, and reading stops there: only fully read records are ever printed.
static void create(node *head, int count) {
    node *tail = head;  // the last record so far: before the first record, the header
    while (count > 0) {
        node *p = static_cast<node *>(std::malloc(sizeof(node)));
        if (p == nullptr || std::scanf("%d%f", &p->number, &p->value) != 2) {
            std::free(p);
            break;
        }
        if (link_at_tail) {
            p->link = nullptr;
            tail->link = p;
            tail = p;
        } else {
            p->link = head->link;
            head->link = p;
        }
        count--;
    }
}

// Prints every record from the header's link to the end of the list, one per line.
static void output(node *head) {
    for (node *p = head->link; p != nullptr; p = p->link)
        std::printf(format, p->number, static_cast<double>(p->value));
}

int main() {
    node *head = static_cast<node *>(std::malloc(sizeof(node)));
    if (head == nullptr)
        return 0;
    head->link = nullptr;
    create(head, 2);
    output(head);
    // The list is released before the end so that leak checkers stay quiet.
    while (head != nullptr) {
        node *next = head->link;
        std::free(head);
        head = next;
    }
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(errno));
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
