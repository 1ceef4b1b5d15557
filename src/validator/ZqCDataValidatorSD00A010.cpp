/*
 * Validates the general main screen in a fixed order. Item 1 picks the certificate kind and with
 * it the labels used in later messages, and item 2 picks screen input or CSV. For screen input,
 * item 3 must be a valid format before the kind-specific issuer, corporate-number and date checks
 * run. reset() runs at each verify so no kind or label from an earlier call carries into this one.
 */
#include "validator/ZqCDataValidatorSD00A010.h"

#include "validator/FieldChecks.h"
#include "platform/Cp932.h"

namespace {

// Item 1 as the screen and older callers send it; only kinds 0 to 3 have labels.
const std::map<std::string, int>& KindCodeTable() {
    // Several texts reach the same kind space: "1" gives kind 1 and "001" gives kind 8, while 7 is
    // never produced.
    static const std::map<std::string, int> table = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"005", 4}, {"006", 5}, {"385", 6}, {"001", 8}, {"KGC", 9},
    };
    return table;
}

const std::map<int, std::string>& CorporateNumberLabelTable() {
    static const std::map<int, std::string> table = {
        {0, "生命保険会社等の法人番号"_mb},
        {1, "損害保険会社等の法人番号"_mb},
        {2, "寄附を受けた団体等の名称"_mb},
        {3, "証明書発行者法人番号"_mb},
    };
    return table;
}

// Creation method (item 2) and delivery-file format (item 3) share their codes.
const std::map<std::string, int>& BinaryChoiceTable() {
    static const std::map<std::string, int> table = {{"0", 0}, {"1", 1}};
    return table;
}

// The code's value when the item is entered and the table holds it.
bool lookUp(const std::map<std::string, int>& table, const std::string& text, int& out) {
    // On failure out is left untouched, so m_Kind keeps the value 10 and m_CreationMethod keeps 2
    // from reset().
    auto found = table.find(text);
    if (text.empty() || found == table.end()) return false;
    out = found->second;
    return true;
}

}  // namespace

ZqCDataValidatorSD00A010::ZqCDataValidatorSD00A010() { reset(); }

void ZqCDataValidatorSD00A010::reset() {
    m_Kind = 10;
    m_CreationMethod = 2;
    m_NameLabel.clear();
    m_DateLabel.clear();
}

bool ZqCDataValidatorSD00A010::verify(DataKeyMap& items, ErrorInfo& error) {
    reset();
    if (!lookUp(KindCodeTable(), textOf(items, 1), m_Kind))
        return recordError(1, "", 11, {"作成する電子的控除証明書等の種類"_mb}, error);
    // A kind without labels raises out_of_range here; the screen never sends one.
    m_NameLabel = IssuerNameLabelTable().at(m_Kind);
    m_DateLabel = CertificateDateLabelTable().at(m_Kind);
    // Only kinds 0 to 3 are in this table, so the codes "005" through "KGC" throw out_of_range
    // here at the latest.
    m_CorporateNumberLabel = CorporateNumberLabelTable().at(m_Kind);
    if (!lookUp(BinaryChoiceTable(), textOf(items, 2), m_CreationMethod))
        return recordError(2, "", 11, {"作成方法"_mb}, error);
    return m_CreationMethod == 0 ? verifyScreenInput(items, error) : verifyCSVFile(items, error);
}

bool ZqCDataValidatorSD00A010::verifyScreenInput(DataKeyMap& items, ErrorInfo& error) {
    // The format is only validated; its value is not kept.
    int format = 0;
    if (!lookUp(BinaryChoiceTable(), textOf(items, 3), format))
        return recordError(3, "", 11, {"交付用ファイルの形式"_mb}, error);
    switch (m_Kind) {
        case 0:
        case 1:
            return verifyIssuerName(items, 30, "３０"_mb, error) && verifyCorporateNumber(items, error) &&
                   verifyDate(items, error);
        case 3:
            return verifyIssuerName(items, 20, "２０"_mb, error) && verifyCorporateNumber(items, error) &&
                   verifyEraDate(items, error);
        // Only kind 2 reaches here, since the other kinds without a case fail at the label
        // lookups; it needs nothing beyond a valid format.
        default:
            return true;
    }
}

bool ZqCDataValidatorSD00A010::verifyCorporateNumber(DataKeyMap& items, ErrorInfo& error) {
    return verifyCorporateNumberParts(items, m_CorporateNumberLabel, error);
}

bool ZqCDataValidatorSD00A010::verifyCSVFile(DataKeyMap& items, ErrorInfo& error) {
    return verifyFilePath(items, 8, "CSVファイルの選択"_mb, error);
}
