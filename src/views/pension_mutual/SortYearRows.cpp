/*
 * Copies each row's texts out by key, stable-sorts the copied rows on their first two texts, then
 * writes sorted row r back into the keys of row r.
 */
#include "views/pension_mutual/SortYearRows.h"

#include <algorithm>
#include <string>

#include "utility/ZqCUtil.h"

void SortYearRows(DataKeyMap& items, const std::vector<std::vector<DATA_KEY>>& rows) {
    std::vector<std::vector<std::string>> texts;
    for (const auto& row : rows) {
        std::vector<std::string>& line = texts.emplace_back();
        for (DATA_KEY key : row) line.push_back(items.at(key));
    }
    // The comparator reads a[0] and a[1], so every row must list at least the era key and the year
    // key.
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
        return ZqCUtil::CompareEraYear(a[0], a[1], b[0], b[1]);
    });
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) items[rows[r][c]] = texts[r][c];
}
