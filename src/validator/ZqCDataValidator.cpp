/*
 * The shared item checks of the validator base. Each verify helper tests one item or group of
 * items in a fixed order. At the first failure it fills the error record through recordError and
 * answers false, so a caller stops at the first broken check. Item texts are read through textOf,
 * which never inserts into the map. The rule-table runner walks ValidationRule records in order
 * and turns a throw from any rule into the system-error report. Two lookup tables give the
 * issuer-name and certificate-date labels by certificate kind.
 */
#include "validator/ZqCDataValidator.h"

#include "validator/FieldChecks.h"
#include "utility/PelmoChars.h"
#include "platform/Cp932.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCMsgDic.h"

namespace {

// The upper bound of verifyAmount and, negated, the lower bound of verifySignedAmount.
constexpr std::int64_t kAmountLimit = 999999999999999;  // fifteen nines

// A text compared with isInputNotZero: an unticked check box.
const std::string& zeroText() {
    // A static keeps the returned reference valid for every caller.
    static const std::string zero = "0";
    return zero;
}

}  // namespace

// The keys are certificate kinds 0 to 3; a lookup with any other kind finds nothing.
const std::map<int, std::string>& IssuerNameLabelTable() {
    static const std::map<int, std::string> table = {
        {0, "生命保険会社等の名称"_mb},
        {1, "損害保険会社等の名称"_mb},
        {2, "寄附を受けた団体等の名称"_mb},
        {3, "証明書発行者名"_mb},
    };
    return table;
}

// Kinds 0 and 1 share one label.
const std::map<int, std::string>& CertificateDateLabelTable() {
    static const std::map<int, std::string> table = {
        {0, "証明日"_mb},
        {1, "証明日"_mb},
        {2, "受領年月日"_mb},
        {3, "証明書発行年月日"_mb},
    };
    return table;
}

// The address test skips copying a record onto itself.
void ZqCDataValidator::setStoredData(const DataKeyMap& record) {
    if (&record != &m_StoredData) m_StoredData = record;
}

// Returning the static empty string lets an absent key be answered by reference without inserting
// anything into the map.
const std::string& ZqCDataValidator::textOf(const DataKeyMap& items, DATA_KEY key) {
    static const std::string empty;
    auto found = items.find(key);
    return found == items.end() ? empty : found->second;
}

bool ZqCDataValidator::recordError(DATA_KEY key, const std::string& value, int msgNo,
                                   const std::vector<std::string>& params, ErrorInfo& error) {
    // A number the catalogue lacks leaves the record as it was; the check fails all the same.
    ZqCMsgDic::SetErrorInfo(key, value, msgNo, params, error);
    return false;
}

// Any non-empty text counts here, blanks included; isMissing is the stricter test.
bool ZqCDataValidator::hasValue(const DataKeyMap& items, DATA_KEY key) { return !textOf(items, key).empty(); }

bool ZqCDataValidator::isMissing(const DataKeyMap& items, DATA_KEY key) {
    return !hasValue(items, key) || isBlank(textOf(items, key));
}

// An absent or empty item passes without any range test.
bool ZqCDataValidator::isEmptyOrInRange(const DataKeyMap& items, DATA_KEY key, std::int64_t lo, std::int64_t hi) {
    return !hasValue(items, key) || isInt64InRange(textOf(items, key), lo, hi);
}

bool ZqCDataValidator::isEmptyOrDigits(const DataKeyMap& items, DATA_KEY key) {
    return !hasValue(items, key) || isDigits(textOf(items, key));
}

// An absent or empty item reads as no input, and so does exactly "0". Any other text, " 0" or "00"
// included, counts as input.
bool ZqCDataValidator::isInputNotZero(const DataKeyMap& items, DATA_KEY key) {
    return hasValue(items, key) && textOf(items, key) != zeroText();
}

// Returns at the first key holding more than blanks, so the order of the keys does not change the
// answer.
bool ZqCDataValidator::hasAnyInput(const DataKeyMap& items, std::vector<DATA_KEY> keys) {
    for (DATA_KEY key : keys)
        if (!isMissing(items, key)) return true;
    return false;
}

// Empty passes. Otherwise the digit test (12) runs before the range test (17), so "12a" reports 12
// and a sixteen-digit number reports 17.
bool ZqCDataValidator::verifyAmount(const DataKeyMap& items, DATA_KEY key, const std::vector<std::string>& params,
                                    ErrorInfo& error) {
    const std::string& text = textOf(items, key);
    if (text.empty()) return true;
    if (!isDigits(text)) return recordError(key, text, 12, params, error);
    if (!isInt64InRange(text, 0, kAmountLimit)) return recordError(key, text, 17, params, error);
    return true;
}

// Same order as verifyAmount, with a sign allowed and the range mirrored around zero.
bool ZqCDataValidator::verifySignedAmount(const DataKeyMap& items, DATA_KEY key,
                                          const std::vector<std::string>& params, ErrorInfo& error) {
    const std::string& text = textOf(items, key);
    if (text.empty()) return true;
    if (!isSignedDigits(text)) return recordError(key, text, 12, params, error);
    if (!isInt64InRange(text, -kAmountLimit, kAmountLimit))
        return recordError(key, text, 17, params, error);
    return true;
}

// A missing required item stops at message 9 with an empty value. An optional item of blanks only
// is not empty, so it goes on to the length and character tests.
bool ZqCDataValidator::verifyText(const DataKeyMap& items, DATA_KEY key, const std::string& label, bool required,
                                  unsigned maxLength, const std::string& maxLengthText, ErrorInfo& error) {
    if (required && isMissing(items, key)) return recordError(key, "", 9, {label}, error);
    const std::string& text = textOf(items, key);
    if (text.empty()) return true;
    if (!isWithinLength(text, maxLength))
        return recordError(key, text, 18, {label, maxLengthText}, error);
    if (!isPelmoChars(text)) return recordError(key, text, 15, {label}, error);
    return true;
}

// The length test runs only for a path that exists, so a path that is both too long and absent
// reports 32, not 16.
bool ZqCDataValidator::verifyFilePath(const DataKeyMap& items, DATA_KEY key, const std::string& label,
                                      ErrorInfo& error) {
    if (isMissing(items, key)) return recordError(key, "", 9, {label}, error);
    const std::string& path = textOf(items, key);
    bool exists = pathExists(path);
    if (exists && !isPathLengthValid(path)) return recordError(key, path, 16, {}, error);
    if (!exists) return recordError(key, path, 32, {}, error);
    if (!canOpenFile(path)) return recordError(key, path, 33, {}, error);
    return true;
}

bool ZqCDataValidator::verifyIssuerName(const DataKeyMap& items, unsigned maxLength, std::string maxLengthText,
                                        ErrorInfo& error) {
    return verifyText(items, 10, m_NameLabel, true, maxLength, maxLengthText, error);
}

bool ZqCDataValidator::verifyCorporateNumberParts(const DataKeyMap& items, const std::string& label,
                                                  ErrorInfo& error) {
    struct Part {
        DATA_KEY key;
        int digits;
        const char* suffix;  // ASCII, after the label
        std::string digitsText;
    };
    // Each part gives its key, its digit count, the suffix added to the label, and the count as a
    // full-width text for message 19.
    static const Part parts[] = {{4, 1, "1", "１"_mb}, {5, 4, "2", "４"_mb}, {6, 4, "3", "４"_mb}, {7, 4, "4", "４"_mb}};
    bool anyEntered = false;
    std::string joined;
    for (const Part& part : parts) {
        const std::string& text = textOf(items, part.key);
        // Empty parts add nothing, so when some parts are left out the number test sees only the
        // digits that were entered.
        joined += text;
        if (text.empty()) continue;
        anyEntered = true;
        if (!isFixedDigits(text, part.digits))
            return recordError(part.key, "", 19, {label + part.suffix, part.digitsText}, error);
    }
    // A part with the wrong number of digits has already returned, so this runs only when every
    // entered part has its length.
    if (anyEntered && !isCorporateNumber(joined)) return recordError(4, joined, 10, {"法人番号"_mb}, error);
    return true;
}

// An absent item, "0" and "-1" all fall outside 1..last and report 11.
bool ZqCDataValidator::verifyChoice(const DataKeyMap& items, DATA_KEY key, const std::string& label,
                                    std::int64_t last, ErrorInfo& error) {
    if (!hasValue(items, key) || !isInt64InRange(textOf(items, key), 1, last))
        return recordError(key, "", 11, {label}, error);
    return true;
}

bool ZqCDataValidator::verifyDatePart(const DataKeyMap& items, DATA_KEY key, const std::string& label, bool required,
                                      bool fourDigits, std::int64_t hi, ErrorInfo& error) {
    if (required && isMissing(items, key)) return recordError(key, "", 9, {label}, error);
    const std::string& text = textOf(items, key);
    if (text.empty()) return true;
    if (fourDigits && !isFixedDigits(text, 4)) return recordError(key, text, 19, {label, "４"_mb}, error);
    if (!isInt64InRange(text, 1, hi)) return recordError(key, text, 17, {label}, error);
    return true;
}

// Year, month and day are checked in that order, and the first failing part ends the check, so a
// bad month hides a bad day.
bool ZqCDataValidator::verifyDateItems(const DataKeyMap& items, const DateItems& date, bool required,
                                       ErrorInfo& error) {
    if (!verifyDatePart(items, date.year, date.yearLabel, required, true, 9999, error) ||
        !verifyDatePart(items, date.month, date.monthLabel, required, false, 12, error) ||
        !verifyDatePart(items, date.day, date.dayLabel, required, false, 31, error))
        return false;
    // When no part is entered, as is allowed when the date is not required, the calendar test is
    // skipped.
    bool anyEntered = hasValue(items, date.year) || hasValue(items, date.month) || hasValue(items, date.day);
    if (anyEntered && !isValidDate(textOf(items, date.year), textOf(items, date.month), textOf(items, date.day)))
        return recordError(date.year, textOf(items, date.day), 22, {}, error);
    return true;
}

// All three parts are required here, so an empty date reports 9 on the year.
bool ZqCDataValidator::verifyDate(const DataKeyMap& items, ErrorInfo& error) {
    return verifyDateItems(
        items, {11, 12, 13, m_DateLabel + "（年）"_mb, m_DateLabel + "（月）"_mb, m_DateLabel + "（日）"_mb}, true, error);
}

bool ZqCDataValidator::verifyEraDate(const DataKeyMap& items, ErrorInfo& error) {
    struct Part {
        DATA_KEY key;
        std::string label;
        std::int64_t hi;
    };
    // An era year has one or two digits and no fixed-digit test: 07 and 7 are the same year.
    const Part parts[] = {
        {15, m_DateLabel + "（年）"_mb, 99},
        {16, m_DateLabel + "（月）"_mb, 12},
        {17, m_DateLabel + "（日）"_mb, 31},
    };
    // Each part in turn: a missing part reports 9, and one outside 1..hi reports 17. The era item
    // 14 itself is not tested in this loop.
    for (const Part& part : parts) {
        if (isMissing(items, part.key)) return recordError(part.key, "", 9, {part.label}, error);
        const std::string& text = textOf(items, part.key);
        if (!isInt64InRange(text, 1, part.hi))
            return recordError(part.key, text, 17, {part.label}, error);
    }
    // An absent era reads as "" and so fails here like any era the table does not hold.
    if (!isValidEraDate(items, 14, 15, 16, 17))
        return recordError(15, textOf(items, 17), 22, {}, error);
    return true;
}

// Rules run in table order and only the first broken one is recorded, so a table must list its
// rules by priority.
bool ZqCDataValidator::runRules(const std::vector<ValidationRule>& rules, ErrorInfo& error, const char* function,
                                const std::string& message, SourceLocation site) {
    try {
        for (const ValidationRule& rule : rules) {
            if (!rule.isError()) continue;
            ZqCMsgDic::SetErrorInfo(rule.itemKey, "", rule.msgNo, rule.params, error);
            return false;
        }
        return true;
    } catch (...) {
        // Any exception from a rule's isError ends the walk, and the trace records result 0.
        return reportSystemError(function, message, 0, error, site);
    }
}

bool ZqCDataValidator::reportSystemError(const char* function, const std::string& message, int result,
                                         ErrorInfo& error, SourceLocation site) {
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTraceIn(function, message, result, site);
    // The code is taken first: the box and the log show the code made here, so all three agree.
    std::string code;
    MakeErrorCode(code);
    ShowSystemError();
    ZqCMsgDic::SetErrorInfo(0, "", 1, {code}, error);
    return false;
}
