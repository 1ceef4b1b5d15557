#pragma once
// The report of the second form edition (screen SD00E075, tax years Reiwa 2 and later): the flow of
// the first form with the second form's tabs and its rules with withholding, whose income-tax tests
// compare exact integers.
#include <cstdint>
#include <utility>

#include "validator/ZqCDataValidatorSD00E070Base.h"

class ZqCDataValidatorSD00E075 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    // 生年月日 and 口座開設年月日.
    std::map<int, DateItemDef> getDateItems() const override;

    bool verifyAccountHolder(DataKeyMap& items, ErrorInfo& error);
    bool verifyTransferSummary(DataKeyMap& items, ErrorInfo& error);
    bool verifyRemarks(DataKeyMap& items, ErrorInfo& error);
    // With withholding (item 432 "0") and without.
    bool verifyGensenSelectCheckOn(DataKeyMap& items, ErrorInfo& error);
    bool verifyGensenSelectCheckOff(DataKeyMap& items, ErrorInfo& error);

    // Some of the second form's twenty-four dividend items has input (blanks count).
    static bool hasDividendInput(const DataKeyMap& items);
};

// The withholding-tax checks: true when the amounts are inconsistent. Amounts are scaled by 100000
// so that the rate 15.315 % and the allowances of 99 and 100 yen are integers.

// The item's amount; an absent or empty item reads 0.
std::int64_t getInt64Item(const DataKeyMap& items, DATA_KEY key);
// (674 + 682) x 100000 > (616 + 617) x 15315 + 9900000. The four items must be present.
bool isListedDeductionOverRate(const DataKeyMap& items);
// 631 x 100000 > max(618 x 15315 - (674 + 682) x 100000, 0) + 9900000.
bool isTaxPaidOverRateLessDeduction(const DataKeyMap& items);
// (631 + 674 + 682) x 100000 > 618 x 15315 + 9900000.
bool isTaxPaidWithDeductionOverRate(const DataKeyMap& items);
// tax x 100000 >= base x 15315 + 10000000 for keys {tax, base}. Both items must be present.
bool isTaxNotBelowRate(const DataKeyMap& items, std::pair<DATA_KEY, DATA_KEY> keys);
