/*
 * Answers true or false for single item texts held as CP932 bytes: digit, letter and white-space
 * scans, a length counted in CP932 characters, numeric ranges, a check digit, a reading-character
 * set, Gregorian and era dates, and file-system tests. Numeric checks first require isSignedDigits
 * and only then call readInt64, which assumes that shape. Era checks look up the era row by the
 * era item's text, compare the entered era year, month and day as numbers with the row's start and
 * end, then turn the era year into a Western year for the calendar test. Path checks convert the
 * CP932 path to UTF-8 before calling stat or open.
 */
#include "validator/FieldChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <utility>

#include "platform/Cp932.h"
#include "utility/EraTable.h"

namespace {

// The patterns are byte scanners rather than regular expressions: the library's engine recurses
// per character and overflows the stack on a long pasted text.
bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The white space of the classic "C" locale: TAB, LF, VT, FF, CR and space.
bool isAsciiSpace(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// The empty text passes every predicate, so a caller that needs content tests for emptiness
// itself.
template <typename Pred>
bool allBytes(std::string_view text, Pred pred) {
    for (unsigned char c : text)
        if (!pred(c)) return false;
    return true;
}

// The decimal value of a text that isSignedDigits accepts, held at the int64 limits.
std::int64_t readInt64(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (unsigned char c : text) {
        int digit = c - '0';
        // The guard runs before the step, so value * 10 + digit never passes the int64 maximum.
        // Example: "12" gives 1, then 12; an over-long text returns the limit at once, the int64
        // minimum when it starts with '-'.
        if (value > (kMax - digit) / 10) return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// A missing item reads as a static empty string, so the returned reference stays valid; a found
// text is a reference into the map and lasts only while the map is unchanged.
const std::string& textOf(const DataKeyMap& items, DATA_KEY key) {
    static const std::string empty;
    auto found = items.find(key);
    return found == items.end() ? empty : found->second;
}

// A date the program can hold: automation dates run from the year 100 to 9999.
bool isCalendarDate(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap rule: 2024 and 2000 are leap years, 1900 is not, being divisible by 100 but
    // not by 400.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    std::int64_t last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

// Era year, month and day read as numbers: the texts were compared as zero-padded strings once,
// which broke on texts longer than two characters such as a month "001".
struct EraPosition {
    std::int64_t year;
    std::int64_t month;
    std::int64_t day;
    // The defaulted comparison orders by year, then month, then day, as the members are declared,
    // so {31, 4, 30} comes before {31, 5, 1}.
    auto operator<=>(const EraPosition&) const = default;
};

bool readNumber(const std::string& text, std::int64_t& out) {
    // An absent item reads as the empty text, which fails here.
    if (!isSignedDigits(text)) return false;
    out = readInt64(text);
    return true;
}

}  // namespace

bool isDigits(const std::string& text) { return !text.empty() && allBytes(text, isAsciiDigit); }

bool isSignedDigits(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    return !digits.empty() && allBytes(digits, isAsciiDigit);
}

bool isFixedDigits(const std::string& text, int n) {
    return n >= 0 && text.size() == static_cast<std::size_t>(n) && allBytes(text, isAsciiDigit);
}

bool isAlphanumeric(const std::string& text) {
    return !text.empty() && allBytes(text, [](unsigned char c) { return isAsciiDigit(c) || isAsciiLetter(c); });
}

bool isHalfWidthChars(const std::string& text) {
    return allBytes(text, [](unsigned char c) { return isAsciiSpace(c) || (c >= 0x20 && c <= 0x7E); });
}

bool isBlank(const std::string& text) {
    if (text.empty()) return false;
    // A 0x81 byte without 0x40 after it, including one standing last, makes the text not blank.
    // Example: bytes 0x81 0x40 0x20 pass, while 0x81 0x41 fails.
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (isAsciiSpace(c)) continue;
        // The full-width space is the two bytes 0x81 0x40.
        if (c == 0x81 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x40) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

bool isWithinLength(const std::string& text, unsigned n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Example: "ab" followed by one double-byte character is four bytes and counts 3.
        if (platform::Cp932::isLeadByte(static_cast<unsigned char>(text[i]))) {
            // A lead byte standing last has no character to count.
            if (i + 1 == text.size()) break;
            ++i;
        }
        ++count;
    }
    return count <= n;
}

bool isValueEqual(const DataKeyMap& items, DATA_KEY key, const std::string& expected) {
    auto found = items.find(key);
    return found != items.end() && found->second == expected;
}

bool isInt64InRange(const std::string& text, std::int64_t lo, std::int64_t hi) {
    if (!isSignedDigits(text)) return false;
    std::int64_t value = readInt64(text);
    return lo <= value && value <= hi;
}

bool isNumberInRange(const std::string& text, std::int64_t lo, std::int64_t hi) {
    // Where lo is 0 or more the text must be plain digits, so "-0" fails although its value 0 is
    // in range; with lo at -5 the same text passes.
    return (lo < 0 || isDigits(text)) && isInt64InRange(text, lo, hi);
}

bool isCorporateNumber(const std::string& text) {
    if (text.size() != 13) return false;
    // position is 1-based, and position 1 holds the check digit.
    auto valueAt = [&](std::size_t position) {
        unsigned char c = static_cast<unsigned char>(text[position - 1]);
        return isAsciiDigit(c) ? c - '0' : 0;
    };
    int sum = 0;
    for (std::size_t position = 2; position <= 13; ++position) {
        // Weights alternate from the right: position 13 gets 1, position 12 gets 2, and so on down
        // to position 2, which gets 2.
        int weight = (14 - position) % 2 == 0 ? 2 : 1;
        sum += valueAt(position) * weight;
    }
    // sum % 9 lies in 0 to 8, so the expected check digit is 1 to 9, and a first byte of 0 or a
    // non-digit never matches. Example: twelve zero digits give sum 0 and check digit 9.
    return valueAt(1) == 9 - sum % 9;
}

bool isFuriganaChars(std::u16string_view text) {
    static constexpr std::pair<char16_t, char16_t> kRanges[] = {
        {0x0020, 0x007E}, {0x0080, 0x00FF}, {0x0370, 0x04FF}, {0x2000, 0x206F}, {0x2190, 0x21FF},
        {0x2200, 0x22FF}, {0x2500, 0x257F}, {0x25A0, 0x25FF}, {0x3000, 0x3020}, {0x3030, 0x3037},
        {0x30A1, 0x30FE}, {0xFF01, 0xFF5E}, {0xFF61, 0xFF64}, {0xFFE0, 0xFFE6}, {0xFFE8, 0xFFEE},
    };
    // Each unit is tested against the inclusive ranges in turn; a unit in none of them ends the
    // scan with false, and the empty text passes.
    for (char16_t unit : text) {
        bool inSet = false;
        for (const auto& [low, high] : kRanges) {
            if (unit >= low && unit <= high) {
                inSet = true;
                break;
            }
        }
        if (!inSet) return false;
    }
    return true;
}

bool isValidDate(const std::string& year, const std::string& month, const std::string& day) {
    // The range tests reject non-digit text before readInt64 reads it. Years 0 to 99 get past them
    // and are then refused by isCalendarDate. Example: 2024-2-29 passes, 2023-2-29 fails on the
    // day.
    if (!isInt64InRange(year, 0, 9999) || !isInt64InRange(month, 1, 12) || !isInt64InRange(day, 1, 31)) return false;
    return isCalendarDate(readInt64(year), readInt64(month), readInt64(day));
}

bool isValidEraYearMonth(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month) {
    const EraTable::Row* row = EraTable::findByNumber(textOf(items, era));
    // The day is fixed at 1, so only the era year and month are weighed against the era's start
    // and end months.
    EraPosition position{0, 0, 1};
    if (!row || !readNumber(textOf(items, year), position.year) || !readNumber(textOf(items, month), position.month))
        return false;
    const EraInfo& info = row->second;
    // Era year 1 begins at the era's start month, and an endYear of 0 marks an era with no end.
    // Example: a row with startYear 1989, startMonth 1, endYear 2019 and endMonth 4 admits year 1
    // month 1 up to year 31 month 4; year 31 month 5 fails.
    if (position < EraPosition{1, info.startMonth, 1}) return false;
    return info.endYear == 0 || position <= EraPosition{info.endYear - info.startYear + 1, info.endMonth, 1};
}

bool isValidEraDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month, DATA_KEY day) {
    const EraTable::Row* row = EraTable::findByNumber(textOf(items, era));
    EraPosition position{};
    if (!row || !readNumber(textOf(items, year), position.year) ||
        !readNumber(textOf(items, month), position.month) || !readNumber(textOf(items, day), position.day))
        return false;
    const EraInfo& info = row->second;
    if (position < EraPosition{1, info.startMonth, info.startDay}) return false;
    if (info.endYear != 0 && position > EraPosition{info.endYear - info.startYear + 1, info.endMonth, info.endDay})
        return false;
    // An era with no end has only a start bound, so the year is capped here to keep startYear +
    // year - 1 in range; isCalendarDate then checks that Western year and the real day.
    if (position.year > 9999) return false;
    return isCalendarDate(info.startYear + position.year - 1, position.month, position.day);
}

bool pathExists(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link whose target is missing counts as absent.
    return !path.empty() && ::stat(platform::Cp932::toUtf8(path).c_str(), &status) == 0;
}

// The 259 limit counts bytes of the CP932 text, so each double-byte character uses two of them.
bool isPathLengthValid(const std::string& path) {
    // There are no short names here, so the long form is the path itself.
    return pathExists(path) && path.size() <= 259;
}

bool canOpenFile(const std::string& path) {
    if (path.empty()) return false;
    // Non-blocking, so that a FIFO or a device does not hold the screen.
    int fd = ::open(platform::Cp932::toUtf8(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    // fstat on the opened descriptor tests the very file that was opened; a directory or device is
    // not regular and fails, and the descriptor is closed either way.
    bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return regular;
}
