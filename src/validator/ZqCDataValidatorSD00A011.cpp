#include "validator/ZqCDataValidatorSD00A011.h"

#include <map>

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"
#include "utility/ZqCMsgDic.h"

namespace {

const std::map<std::string, int>& MakeKindTable() {
    static const std::map<std::string, int> table = {{"0", 0}, {"1", 1}};
    return table;
}

// The issuer's designation, the start of every label of the broker's items.
std::string BrokerLabel() {
    return "金融商品取引業者等"_mb;
}

}  // namespace

bool ZqCDataValidatorSD00A011::verify(DataKeyMap& items, ErrorInfo& error) {
    m_MakeKind = 2;
    auto method = items.find(2);
    if (method != items.end() && !method->second.empty()) {
        auto code = MakeKindTable().find(method->second);
        if (code != MakeKindTable().end()) {
            m_MakeKind = code->second;
            return m_MakeKind == 0 ? verifyScreenInput(items, error) : verifyCSVFile(items, error);
        }
    }
    return recordError(2, "", 11, {"作成方法"_mb}, error);
}

bool ZqCDataValidatorSD00A011::verifyScreenInput(DataKeyMap& items, ErrorInfo& error) {
    if (!verifyEraYearItem({19, 21}, items, "年分"_mb, error)) return false;
    m_NameLabel = BrokerLabel();
    return verifyAddress(items, error) && verifyName(items, error) && verifyTelephoneNumber(items, error) &&
           verifyCorporateNumber(items, error);
}

bool ZqCDataValidatorSD00A011::verifyIssuerText(const DataKeyMap& items, DATA_KEY key,
                                                const std::string& suffix, unsigned max,
                                                const std::string& maxText, ErrorInfo& error) {
    const std::string label = m_NameLabel + suffix;
    if (isMissing(items, key)) return recordError(key, "", 9, {label}, error);
    const std::string& text = textOf(items, key);
    if (!isWithinLength(text, max)) return recordError(key, "", 18, {label, maxText}, error);
    if (!isPelmoChars(text)) return recordError(key, "", 15, {label}, error);
    return true;
}

bool ZqCDataValidatorSD00A011::verifyAddress(DataKeyMap& items, ErrorInfo& error) {
    return verifyIssuerText(items, 22, "の所在地"_mb, 100, "１００"_mb, error);
}

bool ZqCDataValidatorSD00A011::verifyName(DataKeyMap& items, ErrorInfo& error) {
    return verifyIssuerText(items, 23, "の名称"_mb, 30, "３０"_mb, error);
}

bool ZqCDataValidatorSD00A011::verifyTelephoneNumber(DataKeyMap& items, ErrorInfo& error) {
    // Entered means present and not empty: a text of blanks is entered here.
    const std::string label = m_NameLabel + "の電話番号"_mb;
    if ((hasValue(items, 24) || hasValue(items, 25)) && !hasValue(items, 26))
        return recordError(26, "", 47, {label + "（加入者番号）"_mb}, error);
    std::string joined;
    for (DATA_KEY key : {24, 25, 26}) {
        if (!hasValue(items, key)) continue;
        if (!isDigits(textOf(items, key))) return recordError(key, "", 12, {label}, error);
        joined += textOf(items, key);
    }
    // The joined length is reported on the first part, even when that part is empty.
    if (hasValue(items, 26) && joined.size() > 11) return recordError(24, "", 21, {label, "１１"_mb}, error);
    // The filing service reads a number by its area code: without one the number is left out of the
    // report with a warning, and a report typed in cannot be completed, so it is asked for here.
    if (hasValue(items, 26) && !hasValue(items, 24))
        return recordError(24, "", 47, {label + "（市外局番）"_mb}, error);
    return true;
}

bool ZqCDataValidatorSD00A011::verifyCorporateNumber(DataKeyMap& items, ErrorInfo& error) {
    return verifyCorporateNumberParts(items, m_NameLabel + "の法人番号"_mb, error);
}

bool ZqCDataValidatorSD00A011::verifyCSVFile(DataKeyMap& items, ErrorInfo& error) {
    return verifyFilePath(items, 8, "CSVファイルの選択"_mb, error);
}
