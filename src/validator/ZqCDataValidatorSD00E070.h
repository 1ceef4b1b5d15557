#pragma once
// The report of the first form edition (screen SD00E070): the account holder, the three tabs, the
// summary amounts and remarks, then the rules of the account's withholding choice.
#include "validator/ZqCDataValidatorSD00E070Base.h"

class ZqCDataValidatorSD00E070 : public ZqCDataValidatorSD00E070Base {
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

    // Some of the first form's twenty dividend items has input (blanks count).
    static bool hasDividendInput(const DataKeyMap& items);
    // taxKey x 100000 >= baseKey x 15315 + 10000000: the tax reaches 15.315 % of the base plus 100
    // yen. Both items must be present (std::out_of_range otherwise).
    static bool isTaxNotBelowRate(const DataKeyMap& items, DATA_KEY taxKey, DATA_KEY baseKey);
};
