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

// Two records of the defined form: an Integer and a real each, any white space between tokens.
const Row kRecordList[] = {
    {"two records", "1 2.5 2 3.14\n", "2,3.140000\n1,2.500000\n", "1,2.50\n2,3.14\n"},
    {"single precision shows", "1 123.456 2 99.99\n", "2,99.989998\n1,123.456001\n", "1,123.46\n2,99.99\n"},
    {"0.005 as a float lies below the half", "1 0.005 2 1\n", "2,1.000000\n1,0.005000\n", "1,0.00\n2,1.00\n"},
    // 1.125 and 0.375 are exact floats, so two decimals meet a true tie, which goes to the even digit;
    // 2.675 as a float lies just below the tie.
    {"rounding ties of the float", "1 1.125 2 2.675\n", "2,2.675000\n1,1.125000\n", "1,1.12\n2,2.67\n"},
    {"a tie rounded up to the even digit", "5 0.375 6 -0.125\n", "6,-0.125000\n5,0.375000\n",
     "5,0.38\n6,-0.12\n"},
    {"negative number and value", "-7 -1.5 8 0\n", "8,0.000000\n-7,-1.500000\n", "-7,-1.50\n8,0.00\n"},
    {"value without a decimal point", "3 4 5 6\n", "5,6.000000\n3,4.000000\n", "3,4.00\n5,6.00\n"},
    {"any white space separates", "1\n2.5\n\n2\t3.14", "2,3.140000\n1,2.500000\n", "1,2.50\n2,3.14\n"},
    {"what follows the second record is ignored", "1 2.5 2 3.14 9 9.9 junk\n", "2,3.140000\n1,2.500000\n",
     "1,2.50\n2,3.14\n"},
    {"Integer range ends", "2147483647 0.25 -2147483648 -0.75\n",
     "-2147483648,-0.750000\n2147483647,0.250000\n", "2147483647,0.25\n-2147483648,-0.75\n"},
};

// Input that ends early or is not a number. This suite's choice: a record that cannot be read in full is
// not linked and reading stops there, so only complete records are printed.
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

const std::vector<Case> kHead = cases(kRecordList, Build::head);
const std::vector<Case> kTail = cases(kRecordList, Build::tail);

const Case kOwnHostile[] = {
    {"huge exponent", "1 1e999 2 -1e999\n", ""},
    {"value of 100000 digits", "1 " + std::string(100000, '9') + " 2 3\n", ""},
    {"number of 100000 digits", std::string(100000, '9') + " 1 2 3\n", ""},
};

}  // namespace

CONFORMANCE("record-list-head", kHead);
CONFORMANCE("record-list-tail", kTail);
TOUR("record-list-head", kHead[0]);
TOUR("record-list-tail", kTail[0]);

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
