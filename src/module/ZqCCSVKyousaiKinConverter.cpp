/*
 * Converts the small-enterprise mutual-aid certificate into one CSV line. The column list is built
 * once, during static initialisation. The only special columns are the kind code and the radio
 * button for item 43.
 */
#include "module/ZqCCSVKyousaiKinConverter.h"

#include <stdexcept>

#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"

namespace {

std::vector<DATA_KEY> makeColumns() {
    // The certified year (1090, 1091) is written twice.
    std::vector<DATA_KEY> columns = {1,    1090, 1091, 43,   1092, 1093, 1094, 1090, 1091, 1095, 1096, 1097,
                                     1098, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108};
    // Twelve months of amount and remark.
    for (DATA_KEY key = 1111; key <= 1134; ++key) columns.push_back(key);
    // Seven closing items follow the monthly pairs, so 23 + 24 + 7 gives the 54 columns.
    columns.insert(columns.end(), {1109, 44, 45, 46, 47, 48, 1110});
    return columns;
}

const std::vector<DATA_KEY> kColumns = makeColumns();

const CSVColumnSpecMap kSpecialColumns = {
    {1, {{}, CSVCOLUMN_KIND_CODE}},
    {43, {{}, CSVCOLUMN_RADIO_BUTTON}},
};

}  // namespace

ZqCCSVKyousaiKinConverter::ZqCCSVKyousaiKinConverter() {
    setColumnList(kColumns);
    setSpecialColumns(kSpecialColumns);
}

std::string ZqCCSVKyousaiKinConverter::getRadioButton(const DataKeyMap& items, DATA_KEY key) {
    // Button values "1" and "2" pass through unchanged. Any lookup failure reported as
    // out_of_range is traced and gives an empty field.
    const CSVCodeMap premiumKindCodes = {{"1", "1"}, {"2", "2"}};
    // Other keys are not radio buttons of this certificate and get an empty field without a trace.
    if (key != 43) return "";
    try {
        return lookUpCode(premiumKindCodes, items, key);
    } catch (const std::out_of_range&) {
        PushErrorTrace(
            "電子的控除証明書等内容作成（小規模企業共済等掛金控除証明書）値変換に失敗しました。"_mb, 0);
        return "";
    }
}
