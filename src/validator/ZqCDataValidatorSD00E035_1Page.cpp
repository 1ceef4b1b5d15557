/*
 * Checks the first page of a donation-deduction certificate. Its certificate-level items go
 * through a table of rules. Only if they pass are the donation rows checked, by a fresh detail
 * validator working on the same items.
 */
#include "validator/ZqCDataValidatorSD00E035_1Page.h"

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "validator/ZqCDataValidatorSD00E035_Detail.h"
#include "platform/Cp932.h"

namespace {

constexpr std::int64_t kAmountLimit = 9999999999999;  // thirteen nines

}  // namespace

bool ZqCDataValidatorSD00E035_1Page::verify(DataKeyMap& items, ErrorInfo& error) {
    if (!verifyCommonData(items, error)) return false;
    // The detail validator reads the row slots from this same items map, and a failing row carries
    // its slot in error.rowIndex.
    ZqCDataValidatorSD00E035_Detail rows;
    return rows.verify(items, error);
}

// Each rule pairs a condition that is true on failure with the key, message number and message
// parameters to report. The lambdas capture locals by reference, so the table must be run before
// this function returns.
bool ZqCDataValidatorSD00E035_1Page::verifyCommonData(DataKeyMap& items, ErrorInfo& error) {
    auto present = [&](DATA_KEY key) { return hasValue(items, key); };
    auto missing = [&](DATA_KEY key) { return isMissing(items, key); };
    auto text = [&](DATA_KEY key) -> const std::string& { return textOf(items, key); };
    // Only the kind "8" (none of the listed articles) takes a typed article: "08" passes the range
    // rule but does not select it.
    auto otherKind = [&] { return isValueEqual(items, 154, "8"); };
    const std::string year = "証明年分（年）"_mb;
    const std::string donor = "寄附者の氏名"_mb;
    const std::string address = "寄附者の住所"_mb;
    const std::string donorId = "寄附者ＩＤ"_mb;
    const std::string article = "適用条文（その他）"_mb;
    const std::string total = "年間寄附額"_mb;
    // For each key the rules are listed from missing, through format, to range, and the optional
    // items 152 and 153 are judged only when present. Kind 154 is effectively required: absent or
    // outside 1..8, it fails with message 11.
    const std::vector<ValidationRule> rules = {
        {[&] { return missing(150); }, 150, 9, {year}},
        {[&] { return !isInt64InRange(text(150), 1, 99); }, 150, 17, {year}},
        {[&] { return missing(151); }, 151, 9, {donor}},
        {[&] { return !isWithinLength(text(151), 100); }, 151, 18, {donor, "１００"_mb}},
        {[&] { return !isPelmoChars(text(151)); }, 151, 15, {donor}},
        {[&] { return present(152) && !isWithinLength(text(152), 100); }, 152, 18, {address, "１００"_mb}},
        {[&] { return present(152) && !isPelmoChars(text(152)); }, 152, 15, {address}},
        {[&] { return present(153) && !isHalfWidthChars(text(153)); }, 153, 29, {donorId}},
        {[&] { return present(153) && !isWithinLength(text(153), 20); }, 153, 18, {donorId, "２０"_mb}},
        {[&] { return present(153) && !isPelmoChars(text(153)); }, 153, 15, {donorId}},
        {[&] { return !present(154) || !isInt64InRange(text(154), 1, 8); }, 154, 11, {"寄附の種類"_mb}},
        {[&] { return otherKind() && missing(156); }, 156, 9, {article}},
        {[&] { return otherKind() && !isWithinLength(text(156), 90); }, 156, 18, {article, "９０"_mb}},
        {[&] { return otherKind() && !isPelmoChars(text(156)); }, 156, 15, {article}},
        {[&] { return missing(157); }, 157, 9, {total}},
        {[&] { return !isDigits(text(157)); }, 157, 12, {total}},
        {[&] { return !isInt64InRange(text(157), 0, kAmountLimit); }, 157, 17, {total}},
    };
    // runRules receives the function name and a SYSTEMERROR text that reports an exception during
    // this check.
    return runRules(rules, error, "ZqCDataValidatorSD00E035_1Page::verifyCommonData",
                    "SYSTEMERROR:寄附金控除に関する証明書（1ページ目）の妥当性チェックで例外が発生しました。"_mb);
}
