/*
 * Converts the life-insurance premium certificate into one CSV line of 69 columns through the base
 * class. Three columns are terms built from a pair of items (55 with 56, 64 with 65, 69 with 70).
 * Item 4 is joined with 5-7 as a corporation number.
 */
#include "module/ZqCCSVLifeInsurConverter.h"

#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

const std::vector<DATA_KEY> kColumns = {
    1,   416, 49,  50,  51,  55,  57,  58,  59,  60,  61,  62,  63, 64, 66, 67,  68,  69,
    85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97, 98, 99, 100, 101, 102,
    103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 10, 4,  71, 72,  73,  74,
    75,  117, 115, 116, 81,  82,  83,  84,  11,  12,  13,  76,  77, 78, 79,
};

const CSVColumnSpecMap kSpecialColumns = {
    {1, {{}, CSVCOLUMN_KIND_CODE}},
    {416, {{}, CSVCOLUMN_GROUPING_CODE}},
    {55, {{56}, CSVCOLUMN_TERM}},
    {64, {{65}, CSVCOLUMN_TERM}},
    {69, {{70}, CSVCOLUMN_TERM}},
    {76, {{}, CSVCOLUMN_COMBO_BOX}},
    {4, {{5, 6, 7}, CSVCOLUMN_CORPORATION_NUMBER}},
};

// The blank entry "0" maps to an empty field, and 1-3 pass through.
const CSVCodeMap kSystemCodes = {{"0", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}};

}  // namespace

ZqCCSVLifeInsurConverter::ZqCCSVLifeInsurConverter() {
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

std::string ZqCCSVLifeInsurConverter::getComboBoxValue(const DataKeyMap& items, DATA_KEY key) {
    try {
        // When lookUpCode fails with out_of_range, the failure is traced and the field is written
        // empty.
        return lookUpCode(kSystemCodes, items, key);
    } catch (const std::out_of_range&) {
        PushErrorTrace(
            "電子的控除証明書等内容作成（生命保険料）対象制度コンボボックスの値変換に失敗しました。"_mb, 0);
        return "";
    }
}
