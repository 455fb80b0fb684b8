// temperature: whole degrees Fahrenheit to whole degrees Celsius, cut toward zero.
#include "harness.hpp"

#include <gtest/gtest.h>

// This suite's choices for input outside the form of conformance/temperature.txt: beyond the Integer range
// of 5 * (f - 32) the exact truncated value is printed, and without a number nothing is.
const Case kTemperatureOwn[] = {
    {"product just past the largest Integer", "429496762\n", "Celsius = 238609294\n"},
    {"product just past the smallest Integer", "-429496698\n", "Celsius = -238609294\n"},
    {"largest Integer", "2147483647\n", "Celsius = 1193046452\n"},
    {"smallest Integer", "-2147483648\n", "Celsius = -1193046488\n"},
    {"no number: no answer", "", ""},
    {"letters for the number: no answer", "hot\n", ""},
};

CONFORMANCE("temperature");
TOUR("temperature");

TEST(Temperature, OwnChoices) {
    check_cases("temperature", kTemperatureOwn);
}

TEST(Temperature, HostileInput) {
    check_survives("temperature", hostile_inputs());
}
