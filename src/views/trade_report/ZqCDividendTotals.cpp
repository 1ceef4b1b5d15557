/*
 * Implements the totals arithmetic. Add and Subtract saturate at the int64 ends, while Sum and Net
 * parse trimmed text with readInt64, combine the values through Add and Subtract, and write the
 * result back with Format.
 */
#include "views/trade_report/ZqCDividendTotals.h"

#include <cstdio>
#include <limits>

#include "validator/TradeReportRules.h"
#include "views/framework/ZqCNumericEdit.h"

namespace {

std::string Format(std::int64_t value) {
    // 24 bytes hold the 20 characters of the int64 minimum and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

}  // namespace

std::int64_t ZqCDividendTotals::Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only a negative b can overflow downward, so its sign picks the end: max + 1 gives max, and
    // min + -1 gives min.
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::int64_t ZqCDividendTotals::Subtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a positive b can only overflow downward.
    return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

std::string ZqCDividendTotals::Sum(const std::vector<std::string>& amounts) {
    bool entered = false;
    std::int64_t sum = 0;
    for (const std::string& amount : amounts) {
        const std::string trimmed = TrimString(amount);
        // Blank amounts are skipped, so amounts that are all blank give "" rather than "0".
        if (trimmed.empty()) continue;
        entered = true;
        sum = Add(sum, trade_report::readInt64(trimmed));
    }
    return entered ? Format(sum) : std::string();
}

std::string ZqCDividendTotals::Net(const std::string& listed, const std::string& other,
                                   const std::string& deduction, bool floorAtZero) {
    const std::string taken = TrimString(deduction);
    if (listed.empty() && other.empty() && taken.empty()) return {};
    std::int64_t net = Add(trade_report::readInt64(listed), trade_report::readInt64(other));
    // An empty deduction subtracts nothing.
    if (!taken.empty()) net = Subtract(net, trade_report::readInt64(taken));
    if (floorAtZero && net < 0) net = 0;
    return Format(net);
}
