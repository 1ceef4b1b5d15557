/*
 * Checks ConverterErrorMessage, which maps a code made of HCD, four digits and E or W to a message
 * number, or to nullopt for any code the table lacks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "utility/ConverterErrorTable.h"

TEST(ConverterErrorTable, MapsCodesToMessages) {
    // Matching is exact: the letter counts, lower case fails, and numbers inside the range may be
    // absent.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"HCD6000E", 64}, {"HCD6010E", 65}, {"HCD6076E", 131}, {"HCD6078E", 132}, {"HCD6088E", 141},
        {"HCD6089W", 142}, {"HCD6090W", 143}, {"HCD6111W", 164}, {"HCD6122W", 175}, {"HCD6132W", 185},
        {"HCD6138E", 191}, {"HCD6140E", 192}, {"HCD6147E", 198}, {"HCD6153E", 203}, {"HCD6174E", 224},
        // no such code
        {"HCD6089E", std::nullopt}, {"hcd6012e", std::nullopt}, {"HCD6077E", std::nullopt},
        {"HCD6001E", std::nullopt}, {"HCD6175E", std::nullopt}, {"HCD6000", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [code, message] : cases) EXPECT_EQ(ConverterErrorMessage(code), message) << code;
}

// All 175 numbers are tried with both letters. There are 161 hits with 161 distinct messages from
// 64 to 224, and 224 - 64 + 1 = 161, so each message number belongs to exactly one code.
TEST(ConverterErrorTable, CoversEveryMessageFrom64To224Once) {
    std::set<int> messages;
    int codes = 0;
    for (int number = 6000; number <= 6174; ++number) {
        for (char letter : {'E', 'W'}) {
            char code[16];
            std::snprintf(code, sizeof code, "HCD%04d%c", number, letter);
            if (auto message = ConverterErrorMessage(code)) {
                ++codes;
                messages.insert(*message);
            }
        }
    }
    EXPECT_EQ(codes, 161);
    EXPECT_EQ(messages.size(), 161u);
    EXPECT_EQ(*messages.begin(), 64);
    EXPECT_EQ(*messages.rbegin(), 224);
}
