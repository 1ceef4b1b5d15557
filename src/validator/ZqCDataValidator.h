#pragma once
// The base of every validator: one check of a screen page's items that reports the first rule the
// page breaks as one error record. Also the rule record of the table-driven validators and the
// item checks several screens share. Texts are CP932.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"
#include "utility/ErrorInfo.h"
#include "utility/SourceLocation.h"

// One rule of a rule table: isError reads the items it captured and answers true when broken.
struct ValidationRule {
    std::function<bool()> isError;
    DATA_KEY itemKey;
    int msgNo;
    std::vector<std::string> params;
};

// Display labels by certificate kind of the general documents (0 life insurance, 1 earthquake
// insurance, 2 donation receipt, 3 donation-deduction certificate).
const std::map<int, std::string>& IssuerNameLabelTable();
const std::map<int, std::string>& CertificateDateLabelTable();

class ZqCDataValidator {
public:
    ZqCDataValidator() = default;
    virtual ~ZqCDataValidator() = default;
    ZqCDataValidator(const ZqCDataValidator&) = delete;
    ZqCDataValidator& operator=(const ZqCDataValidator&) = delete;

    // True when every rule passes, the record untouched; otherwise the first broken rule is in it.
    virtual bool verify(DataKeyMap& items, ErrorInfo& error) = 0;

    // The certificate as the data model holds it, for the checks that look beyond the page.
    void setStoredData(const DataKeyMap& record);

    static bool verifyAmount(const DataKeyMap& items, DATA_KEY key, const std::vector<std::string>& params,
                             ErrorInfo& error);
    static bool verifySignedAmount(const DataKeyMap& items, DATA_KEY key, const std::vector<std::string>& params,
                                   ErrorInfo& error);
    static bool isEmptyOrInRange(const DataKeyMap& items, DATA_KEY key, std::int64_t lo, std::int64_t hi);
    static bool isEmptyOrDigits(const DataKeyMap& items, DATA_KEY key);
    static bool isInputNotZero(const DataKeyMap& items, DATA_KEY key);
    static bool hasValue(const DataKeyMap& items, DATA_KEY key);
    static bool hasAnyInput(const DataKeyMap& items, std::vector<DATA_KEY> keys);

protected:
    // Issuer name (item 10), labelled m_NameLabel.
    bool verifyIssuerName(const DataKeyMap& items, unsigned maxLength, std::string maxLengthText, ErrorInfo& error);
    // Certificate date, Gregorian (items 11-13) and in an era (items 14-17), labelled m_DateLabel.
    bool verifyDate(const DataKeyMap& items, ErrorInfo& error);
    bool verifyEraDate(const DataKeyMap& items, ErrorInfo& error);

    // The item's text; "" for an absent key (the map is never written).
    static const std::string& textOf(const DataKeyMap& items, DATA_KEY key);
    // Not entered, or blanks only.
    static bool isMissing(const DataKeyMap& items, DATA_KEY key);

    // Records the error through the message catalogue and answers false.
    static bool recordError(DATA_KEY key, const std::string& value, int msgNo, const std::vector<std::string>& params,
                            ErrorInfo& error);

    // A free-text item: when required it must not be missing; when entered it holds at most
    // maxLength characters, all of the filing service's set (messages 9, 18, 15).
    static bool verifyText(const DataKeyMap& items, DATA_KEY key, const std::string& label, bool required,
                           unsigned maxLength, const std::string& maxLengthText, ErrorInfo& error);

    // A file chosen on a screen: not missing (9), not too long a path when it exists (16), existing
    // (32) and a regular file that opens for reading (33); the path is the error's value.
    static bool verifyFilePath(const DataKeyMap& items, DATA_KEY key, const std::string& label, ErrorInfo& error);

    // The corporate number in four parts (items 4-7 of 1, 4, 4 and 4 digits): each entered part
    // has its digits (19, labelled label + "1" to "4"); when any is entered the thirteen digits
    // carry their check digit (10 on item 4, the joined number as value).
    static bool verifyCorporateNumberParts(const DataKeyMap& items, const std::string& label, ErrorInfo& error);

    // A combo box: one of its entries 1..last is chosen (11); "0" is the empty entry, "-1" none.
    static bool verifyChoice(const DataKeyMap& items, DATA_KEY key, const std::string& label, std::int64_t last,
                             ErrorInfo& error);

    // One part of a Gregorian date: when required not missing (9); when entered a four-digit year
    // (19 "４") and within 1..hi (17).
    static bool verifyDatePart(const DataKeyMap& items, DATA_KEY key, const std::string& label, bool required,
                               bool fourDigits, std::int64_t hi, ErrorInfo& error);

    // A Gregorian date in three items: each part, when required, must not be missing; an entered
    // year is four digits in 1..9999 (19, 17), month and day within 1..12 and 1..31 (17); when any
    // part is entered the three make a real date (22 on the year, the day's text as value).
    struct DateItems {
        DATA_KEY year, month, day;
        std::string yearLabel, monthLabel, dayLabel;
    };
    static bool verifyDateItems(const DataKeyMap& items, const DateItems& date, bool required, ErrorInfo& error);

    // Walks a rule table: the first broken rule is recorded with an empty value. A failure inside
    // a rule becomes the system-error report under the given function name and trace message.
    static bool runRules(const std::vector<ValidationRule>& rules, ErrorInfo& error, const char* function,
                         const std::string& message,
                         SourceLocation site = SourceLocation::current());

    // A check that failed itself: error kind 8, one trace record, the system-error box, and
    // message 1 with the same error code recorded on item 0. Always false.
    static bool reportSystemError(const char* function, const std::string& message, int result, ErrorInfo& error,
                                  SourceLocation site = SourceLocation::current());

    DataKeyMap m_StoredData;
    std::string m_NameLabel;
    std::string m_CorporateNumberLabel;
    std::string m_DateLabel;
};
