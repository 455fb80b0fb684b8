// prime-list: the primes from 3 to 1000, each followed by one space, no line end.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every prime from 3 to 997, each followed by one space.
const std::string kPrimes =
    "3 5 7 11 13 17 19 23 29 31 37 41 43 47 53 59 61 67 71 73 79 83 89 97 101 103 107 109 113 127 131"
    " 137 139 149 151 157 163 167 173 179 181 191 193 197 199 211 223 227 229 233 239 241 251 257 263"
    " 269 271 277 281 283 293 307 311 313 317 331 337 347 349 353 359 367 373 379 383 389 397 401 409"
    " 419 421 431 433 439 443 449 457 461 463 467 479 487 491 499 503 509 521 523 541 547 557 563 569"
    " 571 577 587 593 599 601 607 613 617 619 631 641 643 647 653 659 661 673 677 683 691 701 709 719"
    " 727 733 739 743 751 757 761 769 773 787 797 809 811 821 823 827 829 839 853 857 859 863 877 881"
    " 883 887 907 911 919 929 937 941 947 953 967 971 977 983 991 997 ";

// No input is read: any correct prime-list gives these bytes, whatever standard input holds.
const Case kPrimeList[] = {
    {"no input", "", kPrimes},
    {"input is ignored", "12\n", kPrimes},
};

}  // namespace

CONFORMANCE("prime-list", kPrimeList);
TOUR("prime-list", kPrimeList[0]);

// The program against the counting algorithm, which tries every divisor of every candidate (with the
// conformance rows, this also holds the list written out above to that algorithm).
TEST(PrimeList, MatchesTheCountingAlgorithm) {
    check_matches_literal("prime-list", kPrimeList);
}

TEST(PrimeList, KnownShape) {
    Outcome run = run_program("prime-list", "");
    ASSERT_EQ(run.status, 0) << describe(run);
    ASSERT_GE(run.out.size(), 6u);
    EXPECT_EQ(run.out.substr(0, 6), "3 5 7 ");              // 2 is never a candidate
    EXPECT_EQ(run.out.substr(run.out.size() - 4), "997 ");  // 1000 is tested and left out
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), ' '), 167);
    EXPECT_EQ(run.out.size(), 641u);
}

TEST(PrimeList, HostileInput) {
    check_survives("prime-list", hostile_inputs());
}
