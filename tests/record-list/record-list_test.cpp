// record-list: two (number, value) records; the head-linked build prints them newest first with "%f",
// the tail-linked build in input order with "%.2f". The value is a float before it is printed.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// One input and what each build prints for it.
struct Row {
    std::string name;
    std::string input;
    std::string head;  // record-list-head
    std::string tail;  // record-list-tail
};

// Input that ends early or is not a number, outside the form of conformance/record-list-*.txt. This suite's
// choice: a record that cannot be read in full is not linked and reading stops there, so only complete
// records are printed.
const Row kRecordListOwn[] = {
    {"one record then the end", "3 4\n", "3,4.000000\n", "3,4.00\n"},
    {"second value missing", "3 4 5\n", "3,4.000000\n", "3,4.00\n"},
    {"second value not a number", "3 4 5 x\n", "3,4.000000\n", "3,4.00\n"},
    {"second value cut short by CR LF and the end", "3 4\r\n5\r\n", "3,4.000000\n", "3,4.00\n"},
    {"first value not a number", "1 x 2 3\n", "", ""},
    {"no input at all", "", "", ""},
};

enum class Build { head, tail };

std::vector<Case> cases(std::span<const Row> rows, Build build) {
    std::vector<Case> out;
    for (const Row &r : rows)
        out.push_back({r.name, r.input, build == Build::head ? r.head : r.tail});
    return out;
}

const Case kOwnHostile[] = {
    {"huge exponent", "1 1e999 2 -1e999\n", ""},
    {"value of 100000 digits", "1 " + std::string(100000, '9') + " 2 3\n", ""},
    {"number of 100000 digits", std::string(100000, '9') + " 1 2 3\n", ""},
};

}  // namespace

CONFORMANCE("record-list-head");
CONFORMANCE("record-list-tail");
TOUR("record-list-head");
TOUR("record-list-tail");

TEST(RecordList, OwnChoices) {
    check_cases("record-list-head", cases(kRecordListOwn, Build::head));
    check_cases("record-list-tail", cases(kRecordListOwn, Build::tail));
}

TEST(RecordList, HostileInput) {
    for (const char *variant : {"record-list-head", "record-list-tail"}) {
        check_survives(variant, hostile_inputs());
        check_survives(variant, kOwnHostile);
    }
}
