// Era dates to Gregorian years and dates, their ordering, and the tax-year windows of the salary
// withholding slip.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "utility/EraTable.h"
#include "utility/ZqCUtil.h"

namespace {

// The items of the salary slip's tax year.
constexpr DATA_KEY kTaxYearEra = 748;
constexpr DATA_KEY kTaxYearYear = 749;

// "%02s" pads with blanks on this C library; the program's texts want zeros.
std::string zeroPadTwo(const std::string& text) {
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

// Reads a number as strtoul does where unsigned long has 32 bits, raising as std::stoul does:
// a text that does not start with a number is an invalid argument, more than 32 bits out of
// range, and a minus sign wraps ("-1" is 4294967295).
std::uint32_t readUnsigned32(const std::string& text) {
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) throw std::invalid_argument("invalid stoul argument");
    errno = 0;
    unsigned long long magnitude = std::strtoull(p, nullptr, 10);
    if (errno == ERANGE || magnitude > UINT32_MAX) throw std::out_of_range("stoul argument out of range");
    auto value = static_cast<std::uint32_t>(magnitude);
    return negative ? 0u - value : value;
}

}  // namespace

std::string ZqCUtil::ConvertEraYearToYear(const std::string& era, const std::string& year) {
    const EraTable::Row* row = EraTable::findByNumber(era);
    if (!row) return {};
    // Wide enough for any int sum, so a year the callers did not check cannot overflow.
    long long gregorian = static_cast<long long>(row->second.startYear) + EraTable::readNumber(year) - 1;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04lld", gregorian);
    return buffer;
}

std::string ZqCUtil::GetYearFromEraItems(const DataKeyMap& items, std::pair<DATA_KEY, DATA_KEY> keys) {
    const std::string& year = items.at(keys.second);
    const std::string& era = items.at(keys.first);
    return ConvertEraYearToYear(era, year);
}

std::string ZqCUtil::ConvertEraDateToDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year,
                                          DATA_KEY month, DATA_KEY day) {
    const std::string& eraText = items.at(era);
    if (!EraTable::findByNumber(eraText)) return {};
    const std::string& yearText = items.at(year);
    const std::string& dayText = items.at(day);
    const std::string& monthText = items.at(month);
    return ConvertEraYearToYear(eraText, yearText) + zeroPadTwo(monthText) + zeroPadTwo(dayText);
}

std::string ZqCUtil::GetEraNameFromCode(const std::string& era) {
    const EraTable::Row* row = EraTable::findByNumber(era);
    return row ? row->first : std::string();
}

bool ZqCUtil::CompareEraYear(const std::string& eraA, const std::string& yearA, const std::string& eraB,
                             const std::string& yearB) {
    // Incomplete entries sort after every complete one.
    if (eraA.empty() || yearA.empty()) return false;
    if (eraB.empty() || yearB.empty()) return true;
    return ConvertEraYearToYear(eraA, yearA) < ConvertEraYearToYear(eraB, yearB);
}

int ZqCUtil::CompareRepaymentPeriod(const DataKeyMap& items) {
    auto period = [&](DATA_KEY era, DATA_KEY year, DATA_KEY month) {
        return items.at(era) + zeroPadTwo(items.at(year)) + zeroPadTwo(items.at(month));
    };
    std::string start = period(710, 711, 712);
    std::string end = period(713, 714, 715);
    int order = end.compare(start);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string ZqCUtil::JoinItemsWithHyphen(const DataKeyMap& items, DATA_KEY first, DATA_KEY second,
                                         DATA_KEY third) {
    bool found = false;
    auto text = [&](DATA_KEY key) -> std::string {
        auto item = items.find(key);
        if (item == items.end() || item->second.empty()) return "    ";
        found = true;
        return item->second;
    };
    std::string joined = text(first) + "-" + text(second) + "-" + text(third);
    return found ? joined : std::string();
}

bool ZqCUtil::IsEraYearInRange(const DataKeyMap& items, unsigned fromEra, unsigned fromYear, unsigned toEra,
                               unsigned toYear) {
    auto eraItem = items.find(kTaxYearEra);
    auto yearItem = items.find(kTaxYearYear);
    if (eraItem == items.end() || eraItem->second.empty()) return false;
    if (yearItem == items.end() || yearItem->second.empty()) return false;
    std::uint32_t era = readUnsigned32(eraItem->second);
    std::uint32_t year = readUnsigned32(yearItem->second);
    if (era < fromEra || era > toEra) return false;
    if (era == fromEra && year < fromYear) return false;
    if (era == toEra && year > toYear) return false;
    return true;
}

bool isTaxYearH28ToH29(const DataKeyMap& items) {
    return ZqCUtil::IsEraYearInRange(items, 4, 28, 4, 29);
}
bool isTaxYearH30ToR1(const DataKeyMap& items) {
    return ZqCUtil::IsEraYearInRange(items, 4, 30, 5, 1);
}
bool isTaxYearR2ToR3(const DataKeyMap& items) {
    return ZqCUtil::IsEraYearInRange(items, 5, 2, 5, 3);
}
bool isTaxYearR4(const DataKeyMap& items) {
    return ZqCUtil::IsEraYearInRange(items, 5, 4, 5, 4);
}
bool isTaxYearR5OrLater(const DataKeyMap& items) {
    return ZqCUtil::IsEraYearInRange(items, 5, 5, 9, 99);
}
