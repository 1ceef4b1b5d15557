/*
 * Converts one earthquake-insurance certificate record into a CSV line through the base class. It
 * uses a fixed column list and marks which columns need term, combo-box or corporation-number
 * handling. Each of the four combo-box items has its own code table, and getComboBoxValue picks it
 * by key.
 */
#include "module/ZqCCSVEQInsurConverter.h"

#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

const std::vector<DATA_KEY> kColumns = {
    1,   416, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130,
    131, 132, 133, 11,  12,  13,  10,  4,   134, 135, 136, 137, 138, 140,
};

const CSVColumnSpecMap kSpecialColumns = {
    {1, {{}, CSVCOLUMN_KIND_CODE}},
    {416, {{}, CSVCOLUMN_GROUPING_CODE}},
    {127, {{}, CSVCOLUMN_TERM}},
    {132, {{}, CSVCOLUMN_TERM}},
    {121, {{}, CSVCOLUMN_COMBO_BOX}},
    {122, {{}, CSVCOLUMN_COMBO_BOX}},
    {128, {{}, CSVCOLUMN_COMBO_BOX}},
    {134, {{}, CSVCOLUMN_COMBO_BOX}},
    {4, {{5, 6, 7}, CSVCOLUMN_CORPORATION_NUMBER}},
};

// Every map sends the blank entry "0" to the empty code and the other entries to themselves.
const std::map<DATA_KEY, CSVCodeMap> kCodeMaps = {
    {121, {{"0", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}}},
    {122, {{"0", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}},
    {128, {{"0", ""}, {"1", "1"}, {"2", "2"}}},
    {134, {{"0", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}}},
};

}  // namespace

ZqCCSVEQInsurConverter::ZqCCSVEQInsurConverter() {
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

std::string ZqCCSVEQInsurConverter::getComboBoxValue(const DataKeyMap& items, DATA_KEY key) {
    try {
        auto map = kCodeMaps.find(key);
        // A key without its own code table is handled like a failed value lookup: it is traced and
        // written as an empty field.
        if (map == kCodeMaps.end()) throw std::out_of_range("想定外のDATA_KEY"_mb);
        return lookUpCode(map->second, items, key);
    } catch (const std::out_of_range&) {
        PushErrorTrace(
            "電子的控除証明書等内容作成（地震保険料）保険の種類コンボボックスの値変換に失敗しました。"_mb, 0);
        return "";
    }
}
