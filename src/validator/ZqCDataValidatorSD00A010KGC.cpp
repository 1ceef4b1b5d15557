/*
 * Checks the slip screen's items in order, stopping at the first failure. It covers the era and
 * year of the tax year, the address and name, then the optional telephone number, which
 * verifyTelNo treats as one value split over items 752 to 754.
 */
#include "validator/ZqCDataValidatorSD00A010KGC.h"

#include "validator/FieldChecks.h"
#include "platform/Cp932.h"

bool ZqCDataValidatorSD00A010KGC::verify(DataKeyMap& items, ErrorInfo& error) {
    const std::string year = "年分（年）"_mb;
    if (isMissing(items, 748)) return recordError(748, "", 17, {year}, error);
    if (isMissing(items, 749)) return recordError(749, "", 9, {year}, error);
    // Slips are made for 平成28 onwards; an era left on the empty entry ("0") has no year at all.
    const std::string& yearText = textOf(items, 749);
    // Era "4" takes years 28 to 31 and era "5" takes 1 to 99; era "4" with year "27" fails with
    // code 17 and "27" as the value.
    bool yearInEra = (isValueEqual(items, 748, "4") && isInt64InRange(yearText, 28, 31)) ||
                     (isValueEqual(items, 748, "5") && isInt64InRange(yearText, 1, 99));
    if (!yearInEra) return recordError(749, yearText, 17, {year}, error);
    return verifyText(items, 750, "住所（居所）又は所在地"_mb, true, 100, "１００"_mb, error) &&
           verifyText(items, 751, "氏名又は名称"_mb, true, 30, "３０"_mb, error) && verifyTelNo(items, error);
}

bool ZqCDataValidatorSD00A010KGC::verifyTelNo(DataKeyMap& items, ErrorInfo& error) {
    if (!hasValue(items, 752) && !hasValue(items, 753) && !hasValue(items, 754)) return true;
    // A subscriber number alone passes this step, but an area or local code without it is code 47.
    if ((hasValue(items, 752) || hasValue(items, 753)) && !hasValue(items, 754))
        return recordError(754, "", 47, {"電話番号（加入者番号）"_mb}, error);
    struct Part {
        DATA_KEY key;
        std::string label;
    };
    const Part parts[] = {
        {752, "電話番号（市外局番）"_mb},
        {753, "電話番号（市内局番）"_mb},
        {754, "電話番号（加入者番号）"_mb},
    };
    // Blank parts count toward the length: the number is sent as typed.
    std::string number;
    for (const Part& part : parts) {
        auto found = items.find(part.key);
        if (found == items.end()) continue;
        const std::string& text = found->second;
        if (!text.empty() && !isBlank(text) && !isDigits(text))
            return recordError(part.key, text, 12, {part.label}, error);
        number += text;
    }
    // For example "03", "1234" and "5678" join to ten characters and pass.
    if (!isWithinLength(number, 11)) return recordError(752, "", 21, {"電話番号"_mb, "１１"_mb}, error);
    return true;
}
