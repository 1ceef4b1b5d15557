/*
 * Converts the year-end balance certificate into one CSV line of 48 columns. getComboBoxValue maps
 * the breakdown through a code table and passes the era items through as stored. getRadioButton
 * translates the three presence buttons through per-item tables that the constructor sets up
 * before the column layout.
 */
#include "module/ZqCCSVYearEndBalanceConverter.h"

#include <set>
#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

std::vector<DATA_KEY> makeColumns() {
    std::vector<DATA_KEY> columns = {1, 416};
    for (DATA_KEY key = 701; key <= 737; ++key) columns.push_back(key);
    columns.insert(columns.end(), {34, 35, 36, 738, 742, 743, 744, 745, 746});
    return columns;
}

const std::vector<DATA_KEY> kColumns = makeColumns();

const CSVColumnSpecMap kSpecialColumns = {
    {416, {{}, CSVCOLUMN_GROUPING_CODE}}, {703, {{}, CSVCOLUMN_COMBO_BOX}},
    {719, {{}, CSVCOLUMN_RADIO_BUTTON}},  {725, {{}, CSVCOLUMN_RADIO_BUTTON}},
    {728, {{}, CSVCOLUMN_RADIO_BUTTON}},  {738, {{739, 740, 741}, CSVCOLUMN_CORPORATION_NUMBER}},
};

const CSVCodeMap kBreakdownCodes = {{"0", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}};

// The era items of the certificate's dates, written as stored.
const std::set<DATA_KEY> kEraItems = {705, 710, 713, 730, 734};

}  // namespace

ZqCCSVYearEndBalanceConverter::ZqCCSVYearEndBalanceConverter() {
    // 有 is the first button ("0"), 無 the second.
    const CSVCodeMap presence = {{"0", "1"}, {"1", "2"}};
    // All three radio items share one table.
    m_RadioCodeMaps = {{719, presence}, {725, presence}, {728, presence}};
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

std::string ZqCCSVYearEndBalanceConverter::getComboBoxValue(const DataKeyMap& items, DATA_KEY key) {
    try {
        if (key == 703) return lookUpCode(kBreakdownCodes, items, key);
        // at throws out_of_range when the era item is absent, which is caught below and traced.
        if (kEraItems.count(key) != 0) return items.at(key);
        // Any other key is treated as a failed conversion.
        throw std::out_of_range("想定外のDATA_KEY"_mb);
    } catch (const std::out_of_range&) {
        PushErrorTrace("年末残高等証明書内容作成　コンボボックスの値変換に失敗しました。"_mb, 0);
        return "";
    }
}

std::string ZqCCSVYearEndBalanceConverter::getRadioButton(const DataKeyMap& items, DATA_KEY key) {
    auto choice = items.find(key);
    if (choice == items.end()) return "";
    auto map = m_RadioCodeMaps.find(key);
    // A key without a table, a missing item and an unknown value all give an empty field without a
    // trace.
    if (map == m_RadioCodeMaps.end()) return "";
    auto code = map->second.find(choice->second);
    return code == map->second.end() ? std::string() : code->second;
}
