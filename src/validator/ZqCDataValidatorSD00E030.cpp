/*
 * Checks one donation receipt page field by field and stops at the first failure. The order is the
 * receipt number, the donor, the donation kind with its typed article for kind "16", and the
 * amount. After those come the date, issuer name, recipient address, other donation number and
 * proviso. Each call first sets m_DateLabel and m_NameLabel from the donation-receipt row of the
 * two label tables, before verifyDate and verifyIssuerName run.
 */
#include "validator/ZqCDataValidatorSD00E030.h"

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"

namespace {

constexpr int kDonationReceipt = 2;  // the certificate kind whose labels this screen uses
constexpr std::int64_t kAmountLimit = 999999999999999;

}  // namespace

bool ZqCDataValidatorSD00E030::verify(DataKeyMap& items, ErrorInfo& error) {
    // .at throws std::out_of_range if either table has no row 2.
    m_DateLabel = CertificateDateLabelTable().at(kDonationReceipt);
    m_NameLabel = IssuerNameLabelTable().at(kDonationReceipt);

    const std::string receiptLabel = "領収書発行番号"_mb;
    // The receipt number is judged in this order: missing (9), longer than 50 (18), then not
    // alphanumeric (13).
    if (isMissing(items, 141)) return recordError(141, "", 9, {receiptLabel}, error);
    const std::string& receipt = textOf(items, 141);
    if (!isWithinLength(receipt, 50)) return recordError(141, receipt, 18, {receiptLabel, "５０"_mb}, error);
    if (!isAlphanumeric(receipt)) return recordError(141, receipt, 13, {receiptLabel}, error);

    if (!verifyText(items, 142, "寄附者の氏名"_mb, true, 100, "１００"_mb, error) ||
        !verifyChoice(items, 143, "寄附の種類"_mb, 16, error))
        return false;
    // Only the kind "16" (none of the listed articles) takes a typed article; exact text.
    if (isValueEqual(items, 143, "16") && !verifyText(items, 145, "適用条文（その他）"_mb, true, 100, "１００"_mb, error))
        return false;

    // Any amount that is not a number within range is reported as out of range, "-0" as well.
    const std::string amountLabel = "寄附金額"_mb;
    if (isMissing(items, 146)) return recordError(146, "", 9, {amountLabel}, error);
    if (!isNumberInRange(textOf(items, 146), 0, kAmountLimit))
        return recordError(146, textOf(items, 146), 17, {amountLabel}, error);

    // The && chain stops at the first failing check, and only that check records its error.
    return verifyDate(items, error) && verifyIssuerName(items, 100, "１００"_mb, error) &&
           verifyRecipientAddress(items, error) && verifyOtherDonationNumber(items, error) &&
           verifyText(items, 148, "但し書き"_mb, true, 100, "１００"_mb, error);
}

bool ZqCDataValidatorSD00E030::verifyRecipientAddress(const DataKeyMap& items, ErrorInfo& error) {
    return verifyText(items, 18, "寄附を受けた団体の所在地"_mb, true, 100, "１００"_mb, error);
}

bool ZqCDataValidatorSD00E030::verifyOtherDonationNumber(const DataKeyMap& items, ErrorInfo& error) {
    const std::string label = "その他寄附番号"_mb;
    const std::string& text = textOf(items, 147);
    // The number is optional, so an empty one passes; otherwise it is judged on length (18), then
    // half-width characters (29), then isPelmoChars (15).
    if (text.empty()) return true;
    if (!isWithinLength(text, 50)) return recordError(147, text, 18, {label, "５０"_mb}, error);
    if (!isHalfWidthChars(text)) return recordError(147, text, 29, {label}, error);
    if (!isPelmoChars(text)) return recordError(147, text, 15, {label}, error);
    return true;
}
