#include "module/ZqCCSVSHKokuminNenkinHokenConverter.h"

#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

std::vector<DATA_KEY> makeColumns() {
    std::vector<DATA_KEY> columns = {1, 873, 878, 871, 872, 875, 876, 877, 879, 880, 881, 882, 883, 884, 885};
    // Certified amounts by year: the three amounts stand before the year they belong to.
    for (DATA_KEY line = 0; line < 3; ++line) {
        DATA_KEY b = 890 + 6 * line;
        columns.insert(columns.end(), {b + 2, b + 3, b + 4, b, b + 1, b + 5});
    }
    // Payment status: thirteen years of era, year and twelve monthly marks.
    for (DATA_KEY key = 908; key <= 1089; ++key) columns.push_back(key);
    columns.insert(columns.end(), {886, 887, 888, 889, 39, 40, 41, 42, 37, 38, 874});
    return columns;
}

const std::vector<DATA_KEY> kColumns = makeColumns();

const CSVColumnSpecMap kSpecialColumns = {
    {1, {{}, CSVCOLUMN_KIND_CODE}},
    {873, {{}, CSVCOLUMN_COMBO_BOX}},
    {887, {{}, CSVCOLUMN_COMBO_BOX}},
};

}  // namespace

ZqCCSVSHKokuminNenkinHokenConverter::ZqCCSVSHKokuminNenkinHokenConverter() {
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

std::string ZqCCSVSHKokuminNenkinHokenConverter::getComboBoxValue(const DataKeyMap& items, DATA_KEY key) {
    const CSVCodeMap premiumKindCodes = {{"0", ""}, {"1", "1"}, {"2", "2"}};
    try {
        if (key == 873) return lookUpCode(premiumKindCodes, items, key);
        // 該当 is "1"; 非該当 and no choice both count as not applying.
        if (key == 887) return items.at(key) == "1" ? "1" : "2";
        return "";
    } catch (const std::out_of_range&) {
        PushErrorTrace(
            "電子的控除証明書等内容作成（社会保険料（国民年金保険料等）控除証明書）値変換に失敗しました。"_mb,
            0);
        return "";
    }
}
