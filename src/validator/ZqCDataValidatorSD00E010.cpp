/*
 * Checks one page of the life-insurance certificate and stops at the first failing field. It then
 * checks the premiums of the stored certificate with a separate premium validator. Which premium
 * kinds are ticked decides which fields are required. General or nursing-and-medical premiums
 * require 保険種類 and 保険期間. Pension premiums require the payee, the payee's birth date, the pension
 * kind, and the pension's payment period and start date.
 */
#include "validator/ZqCDataValidatorSD00E010.h"

#include "validator/FieldChecks.h"
#include "validator/ZqCDataValidatorSD00E011.h"
#include "platform/Cp932.h"

bool ZqCDataValidatorSD00E010::verifyPeriod(const DataKeyMap& items, DATA_KEY period, DATA_KEY wholeLife,
                                            const std::string& label, bool required, ErrorInfo& error) {
    // A ticked whole-life box passes the period whatever it holds, so neither the requirement nor
    // the range rule is applied to the period's text.
    if (isInputNotZero(items, wholeLife)) return true;
    if (required && !hasValue(items, period)) return recordError(period, "", 26, {label}, error);
    const std::string& text = textOf(items, period);
    // Once the requirement is met, an empty period passes here, while "0" or "1000" fails with
    // message 21.
    if (!text.empty() && !isInt64InRange(text, 1, 999)) return recordError(period, text, 21, {label, "３"_mb}, error);
    return true;
}

// The || chain stops at the first failure, so only that field's error is recorded, and the list
// order is the order in which the user meets the errors.
bool ZqCDataValidatorSD00E010::verify(DataKeyMap& items, ErrorInfo& error) {
    // The premium kinds ticked: general (52), nursing and medical care (53), individual pension (54).
    bool general = isInputNotZero(items, 52) || isInputNotZero(items, 53);
    bool pension = isInputNotZero(items, 54);
    // When neither kind is ticked, the error is placed on key 52 with message 11.
    if (!general && !pension) return recordError(52, "", 11, {"保険料の種類"_mb}, error);

    if (!verifyDatePart(items, 71, "証明年"_mb, true, true, 9999, error) ||
        !verifyText(items, 49, "題"_mb, true, 35, "３５"_mb, error) ||
        !verifyChoice(items, 76, "適用制度"_mb, 3, error) ||
        !verifyText(items, 50, "証券番号"_mb, true, 30, "３０"_mb, error) ||
        !verifyText(items, 51, "保険種類"_mb, general, 30, "３０"_mb, error) ||
        !verifyDateItems(items, {73, 74, 75, "契約日（年）"_mb, "契約日（月）"_mb, "契約日（日）"_mb}, false, error) ||
        !verifyText(items, 57, "契約者"_mb, true, 100, "１００"_mb, error) ||
        !verifyText(items, 78, "事業所（団体）コード"_mb, false, 30, "３０"_mb, error) ||
        !verifyText(items, 58, "被保険者"_mb, false, 100, "１００"_mb, error) ||
        !verifyText(items, 79, "被保険者番号"_mb, false, 20, "２０"_mb, error) ||
        !verifyText(items, 72, "払込方法"_mb, false, 15, "１５"_mb, error) ||
        !verifyText(items, 59, "受取人"_mb, pension, 100, "１００"_mb, error) ||
        !verifyPeriod(items, 55, 56, "保険期間"_mb, general, error) ||
        !verifyDateItems(items,
                         {60, 61, 62, "受取人生年月日（年）"_mb, "受取人生年月日（月）"_mb, "受取人生年月日（日）"_mb},
                         pension, error) ||
        !verifyPeriod(items, 69, 70, "保険料払込期間"_mb, false, error) ||
        !verifyText(items, 63, "年金種類"_mb, pension, 30, "３０"_mb, error) ||
        !verifyPeriod(items, 64, 65, "年金支払期間"_mb, pension, error) ||
        !verifyDateItems(items,
                         {66, 67, 68, "年金支払開始日（年）"_mb, "年金支払開始日（月）"_mb, "年金支払開始日（日）"_mb},
                         pension, error) ||
        !verifyText(items, 77, "その他特記事項"_mb, false, 500, "５００"_mb, error))
        return false;

    // The premiums are judged on the certificate as last stored, by a validator of this call's
    // own; whatever premium failed, the user is sent to the premium entry as a whole.
    ZqCDataValidatorSD00E011 premiums;
    ErrorInfo premiumError;
    // Only key 80 with message 40 reaches the caller, and premiumError is dropped. The check reads
    // m_StoredData, not the items passed in.
    if (!premiums.verify(m_StoredData, premiumError)) return recordError(80, "", 40, {}, error);
    return true;
}
