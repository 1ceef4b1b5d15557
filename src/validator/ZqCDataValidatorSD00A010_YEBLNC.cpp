/*
 * Checks the creditor's address (34) and name (35) for presence, length and allowed characters. It
 * then checks the licence number (36) for presence, digits only and at most 30 characters,
 * stopping at the first failure.
 */
#include "validator/ZqCDataValidatorSD00A010_YEBLNC.h"

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"

// Every record of this screen carries an empty value.
bool ZqCDataValidatorSD00A010_YEBLNC::verifyInputData(DataKeyMap& items, ErrorInfo& error) {
    struct Text {
        DATA_KEY key;
        std::string label;
        unsigned maxLength;
        std::string maxText;
    };
    const Text texts[] = {
        {34, "住宅借入金等に係る債権者等の所在地"_mb, 100, "１００"_mb},
        {35, "住宅借入金等に係る債権者等の名称"_mb, 30, "３０"_mb},
    };
    // Each text is tested for missing (9), too long (18), then bad characters (15), so an overlong
    // text with bad characters reports 18.
    for (const Text& text : texts) {
        if (isMissing(items, text.key)) return recordError(text.key, "", 9, {text.label}, error);
        if (!isWithinLength(textOf(items, text.key), text.maxLength))
            return recordError(text.key, "", 18, {text.label, text.maxText}, error);
        if (!isPelmoChars(textOf(items, text.key))) return recordError(text.key, "", 15, {text.label}, error);
    }
    const std::string licence = "住宅借入金等に係る債権者等の事業免許番号等"_mb;
    if (isMissing(items, 36)) return recordError(36, "", 9, {licence}, error);
    if (!isDigits(textOf(items, 36))) return recordError(36, "", 12, {licence}, error);
    if (!isWithinLength(textOf(items, 36), 30)) return recordError(36, "", 21, {licence, "３０"_mb}, error);
    return true;
}
