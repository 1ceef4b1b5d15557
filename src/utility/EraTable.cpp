/*
 * Builds the era rows once, as a function-local static, and finds a row by the number read from
 * text. The lookup walks the whole map and compares numbers, so the blank row, number 0, answers
 * any text that reads as 0.
 */
#include "utility/EraTable.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/Cp932.h"

const EraTable::Rows& EraTable::rows() {
    // clang-format off
    static const Rows table = {
        {"令和"_mb, {5, 2019, 5, 1, 0, 0, 0}},
        {"平成"_mb, {4, 1989, 1, 8, 2019, 4, 30}},
        {"昭和"_mb, {3, 1926, 12, 25, 1989, 1, 7}},
        {"大正"_mb, {2, 1912, 7, 30, 1926, 12, 24}},
        {"明治"_mb, {1, 1868, 1, 1, 1912, 7, 29}},
        {"", {0, 0, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    return table;
}

const EraTable::Row* EraTable::findByNumber(const std::string& eraText) {
    int number = readNumber(eraText);
    for (const Row& row : rows()) {
        if (row.second.number == number) return &row;
    }
    return nullptr;
}

int EraTable::readNumber(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    // On overflow strtol saturates at LONG_MAX or LONG_MIN, and the clamp then brings that into
    // int, so "99999999999" gives INT_MAX.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
