/*
 * Gives the donation certificate its fourteen columns, three of them computed: the kind code, the
 * grouping code and the donation kind. getComboBoxValue maps the kind's screen index to its CSV
 * code; a missing or unmapped item leaves a trace and an empty column.
 */
#include "module/ZqCCSVDonationConverter.h"

#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

const std::vector<DATA_KEY> kColumns = {1, 416, 141, 142, 143, 145, 146, 10, 18, 11, 12, 13, 148, 147};

const CSVColumnSpecMap kSpecialColumns = {
    {1, {{}, CSVCOLUMN_KIND_CODE}},
    {416, {{}, CSVCOLUMN_GROUPING_CODE}},
    {143, {{}, CSVCOLUMN_COMBO_BOX}},
};

// The screen lists the event-related kinds (codes 9-16) before the catch-all kind, code 8.
const CSVCodeMap kKindCodes = {
    {"0", ""},    {"1", "1"},   {"2", "2"},   {"3", "3"},   {"4", "4"},   {"5", "5"},
    {"6", "6"},   {"7", "7"},   {"8", "9"},   {"9", "10"},  {"10", "11"}, {"11", "12"},
    {"12", "13"}, {"13", "14"}, {"14", "15"}, {"15", "16"}, {"16", "8"},
};

}  // namespace

ZqCCSVDonationConverter::ZqCCSVDonationConverter() {
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

std::string ZqCCSVDonationConverter::getComboBoxValue(const DataKeyMap& items, DATA_KEY key) {
    try {
        // Index "0" maps to an empty code, so when no kind is chosen the column is empty with no
        // trace.
        return lookUpCode(kKindCodes, items, key);
    } catch (const std::out_of_range&) {
        PushErrorTrace(
            "電子的控除証明書等内容作成（寄附金） 寄附の種類コンボボックスの値変換に失敗しました。"_mb, 0);
        return "";
    }
}
