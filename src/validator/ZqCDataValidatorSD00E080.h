#pragma once
// One page of the year-end housing-loan balance certificate (SD00E080), checked group by group in
// the order of the form; the first broken rule is reported with an empty value.
#include <vector>

#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E080 : public ZqCDataValidator {
  public:
    ZqCDataValidatorSD00E080();
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

    bool verifyBorrower(DataKeyMap& items, ErrorInfo& error);
    bool verifyHousingLoan(DataKeyMap& items, ErrorInfo& error);
    // Only when 連帯債務者 is 有 (item 719 "0").
    bool verifySolidarityDebtor(DataKeyMap& items, ErrorInfo& error);
    bool verifyDefermentPriod(DataKeyMap& items, ErrorInfo& error);
    // Only when 前払賃料融資額 is 有 (item 728 "0").
    bool verifyLoanAmount(DataKeyMap& items, ErrorInfo& error);
    bool verifySozeiAndSyomeiDate(DataKeyMap& items, ErrorInfo& error);
    bool verifyReference(DataKeyMap& items, ErrorInfo& error);

    static bool hasAnySolidarityDebtor(const DataKeyMap& items);
    bool hasAnyCorporateNumberPart(const DataKeyMap& items) const;

  private:
    // An era date in four items from the era's key on: the era chosen (平成 or 令和), year, month and
    // day present and in range, then a day of the era and the calendar (22 on the year).
    static void addEraDateRules(std::vector<ValidationRule>& rules, const DataKeyMap& items, DATA_KEY era,
                                const std::string& label);

    // The creditor's corporate number in its four parts, in the order they are joined.
    std::vector<DATA_KEY> m_CorporateNumberKeys;
};
