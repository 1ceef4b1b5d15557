/*
 * Shared flow of the main screens that offer typing or a CSV file. verify reads the creation
 * method from item 2, records it in m_MakeKind and hands over to the subclass's verifyInputData or
 * to the item-8 file check. verifySyoumeiDate is a static helper those subclasses call with their
 * own item keys.
 */
#include "validator/ZqCDataValidatorMainScreen.h"

#include <map>

#include "validator/FieldChecks.h"
#include "validator/RuleBuilders.h"
#include "platform/Cp932.h"

namespace {

// Item 2 by its exact text: a blank or a leading zero around the digit is no method.
const std::map<std::string, int>& MakeKindTable() {
    static const std::map<std::string, int> table = {{"0", 0}, {"1", 1}};
    return table;
}

}  // namespace

bool ZqCDataValidatorMainScreen::verify(DataKeyMap& items, ErrorInfo& error) {
    // Set before the lookup so a refused item 2 leaves the not-read value behind.
    m_MakeKind = 2;
    auto found = MakeKindTable().find(textOf(items, 2));
    if (!hasValue(items, 2) || found == MakeKindTable().end())
        return recordError(2, "", 11, {"作成方法"_mb}, error);
    m_MakeKind = found->second;
    return m_MakeKind == 0 ? verifyInputData(items, error) : verifyCSVFile(items, error);
}

bool ZqCDataValidatorMainScreen::verifyCSVFile(DataKeyMap& items, ErrorInfo& error) {
    return verifyFilePath(items, 8, "CSVファイルの選択"_mb, error);
}

bool ZqCDataValidatorMainScreen::verifySyoumeiDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year,
                                                   DATA_KEY month, DATA_KEY day, ErrorInfo& error) {
    // A missing era is reported with code 17, not the code 9 used for the other parts.
    if (isMissing(items, era)) return recordError(era, "", 17, {"証明日（元号）"_mb}, error);
    struct Part {
        DATA_KEY key;
        std::string label;
        std::int64_t hi;
    };
    const Part parts[] = {
        {year, "証明日（年）"_mb, 99},
        {month, "証明日（月）"_mb, 12},
        {day, "証明日（日）"_mb, 31},
    };
    for (const Part& part : parts) {
        if (isMissing(items, part.key)) return recordError(part.key, "", 9, {part.label}, error);
        const std::string& text = textOf(items, part.key);
        // Parts are tested year, month, day, and the first bad one stops the check; month "13"
        // fails here with code 17 and "13" as the value.
        if (!isInt64InRange(text, 1, part.hi)) return recordError(part.key, text, 17, {part.label}, error);
    }
    if (!isScreenEraDate(items, era, year, month, day))
        return recordError(year, textOf(items, day), 22, {}, error);
    return true;
}
