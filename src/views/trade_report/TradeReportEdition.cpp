/*
 * Expands the key ranges and page prefixes that an edition is built from.
 */
#include "views/trade_report/TradeReportEdition.h"

std::vector<DATA_KEY> TradeReportEdition::KeyRanges(
    std::initializer_list<std::pair<DATA_KEY, DATA_KEY>> ranges) {
    std::vector<DATA_KEY> keys;
    // Both ends are included: the range {5, 7} gives 5, 6, 7.
    for (const auto& [first, last] : ranges)
        for (DATA_KEY key = first; key <= last; ++key) keys.push_back(key);
    return keys;
}

std::vector<std::string> TradeReportEdition::NumberedPrefixes(const char* base, int count) {
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥"};
    std::vector<std::string> prefixes;
    // For base "A" and count 2 this gives "A①" and "A②".
    for (int i = 0; i < count; ++i) prefixes.push_back(std::string(base) + kCircled[i]);
    return prefixes;
}
