#include "validator/ZqCDataValidatorSD00E020.h"

#include "validator/FieldChecks.h"
#include "platform/Cp932.h"

namespace {

constexpr DATA_KEY kPremiumKind = 121;  // "1" earthquake, "2" old long-term, "3" both

}  // namespace

bool ZqCDataValidatorSD00E020::verifyYears(const DataKeyMap& items, DATA_KEY key, const std::string& label,
                                           ErrorInfo& error) {
    if (isMissing(items, key)) return recordError(key, "", 9, {label}, error);
    const std::string& text = textOf(items, key);
    if (!isInt64InRange(text, 1, 999)) return recordError(key, text, 21, {label, "３"_mb}, error);
    return true;
}

bool ZqCDataValidatorSD00E020::verifyDeductible(const DataKeyMap& items, DATA_KEY key, const std::string& label,
                                                const std::string& ownKind, ErrorInfo& error) {
    // Exact texts, after the kind has passed its range rule.
    bool required = isValueEqual(items, kPremiumKind, ownKind) || isValueEqual(items, kPremiumKind, "3");
    if (required && isMissing(items, key)) return recordError(key, "", 9, {label}, error);
    return verifySignedAmount(items, key, {label}, error);
}

bool ZqCDataValidatorSD00E020::verify(DataKeyMap& items, ErrorInfo& error) {
    const std::string basic = "基本契約保険期間開始日"_mb;
    const std::string quake = "地震保険期間（旧長期損害保険期間）の開始日"_mb;
    // The filing service takes no certificate without its year (年分), nor a premium kind without
    // the premiums it names (地震保険料 for "1" and "3", 旧長期損害保険料 for "2" and "3"): the
    // screen refuses them on their fields rather than let the commit fail.
    return verifyDatePart(items, 133, "証明年"_mb, true, true, 9999, error) &&
           verifyText(items, 118, "証券番号"_mb, true, 30, "３０"_mb, error) &&
           verifyText(items, 119, "証券番号-枝番号"_mb, false, 5, "５"_mb, error) &&
           verifyText(items, 120, "契約者名"_mb, true, 100, "１００"_mb, error) &&
           verifyChoice(items, kPremiumKind, "保険料控除の対象となる保険料"_mb, 3, error) &&
           verifyChoice(items, 122, "保険の対象"_mb, 4, error) &&
           verifyText(items, 123, "被保険者名"_mb, false, 100, "１００"_mb, error) &&
           verifyDateItems(items, {124, 125, 126, basic + "（年）"_mb, basic + "（月）"_mb, basic + "（日）"_mb}, true,
                           error) &&
           verifyYears(items, 127, "基本契約保険期間"_mb, error) &&
           verifyDateItems(items, {129, 130, 131, quake + "（年）"_mb, quake + "（月）"_mb, quake + "（日）"_mb}, true,
                           error) &&
           verifyYears(items, 132, "地震保険期間（旧長期損害保険期間）"_mb, error) &&
           verifyDeductible(items, 135, "地震保険料"_mb, "1", error) &&
           verifyDeductible(items, 136, "地震保険の控除対象保険料"_mb, "1", error) &&
           verifyDeductible(items, 137, "旧長期損害保険料"_mb, "2", error) &&
           verifyDeductible(items, 138, "旧長期損害保険の控除対象保険料"_mb, "2", error) &&
           verifyText(items, 140, "その他特記事項"_mb, false, 500, "５００"_mb, error);
}
