#pragma once
// The Japanese eras that every era combo box, date check and year conversion shares, with a blank
// row for the empty choice. Read-only once built.
#include <map>
#include <string>

// One era row: an end of 0/0/0 means the era has not ended.
struct EraInfo {
    int number;
    int startYear;
    int startMonth;
    int startDay;
    int endYear;
    int endMonth;
    int endDay;
};

class EraTable {
  public:
    // Keyed by the era name (CP932), so a walk meets the blank row first and then the names in
    // byte order: 昭和, 大正, 平成, 明治, 令和.
    using Rows = std::map<std::string, EraInfo>;
    using Row = Rows::value_type;

    EraTable() = delete;

    static const Rows& rows();
    // The first row, in map order, whose number is the one the text reads as; null when none.
    // An empty text or one that reads as 0 selects the blank row.
    static const Row* findByNumber(const std::string& eraText);
    // Reads a number as atoi does (leading blanks, a sign, digits up to the first non-digit, no
    // digits read as 0), held within int's range instead of overflowing.
    static int readNumber(const std::string& text);
};
