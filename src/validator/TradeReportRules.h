#pragma once
// What the report validators of both trade-report form editions share: the check lists of the main
// page, the composite dates of the account holder, the reading of amounts, and the withholding rules
// common to the editions. Texts are CP932.
#include <cstdint>
#include <map>
#include <vector>

#include "validator/ZqCDataValidatorSD00E070Base.h"

namespace trade_report {

// Products and sums of amounts that may exceed the 64-bit range.
__extension__ typedef __int128 Int128;

// An amount as the withholding rules read it: leading white space, an optional sign, the digits up
// to the first other character; no digits read 0; beyond the 64-bit range the nearest limit.
std::int64_t readInt64(const std::string& text);
// readInt64 of the item's text; an absent item reads 0.
std::int64_t valueOf(const DataKeyMap& items, DATA_KEY key);
// A ticked check box holds exactly "1".
bool isTicked(const DataKeyMap& items, DATA_KEY key);

// 生年月日 (422) and 口座開設年月日 (427).
const std::map<int, DateItemDef>& HolderDateItems();
// The account-holder block, the transfer summary amounts and the remarks of the main page.
std::vector<ItemChecks> AccountHolderChecks();
std::vector<ItemChecks> TransferSummaryChecks();
std::vector<ItemChecks> RemarksChecks();

// Some item of the transfer section has input (blanks count).
bool hasTransferInput(const DataKeyMap& items);
// Rule 1 with withholding: neither 保管 (434) nor 信用 (435) is ticked.
bool isAccountKindUnselected(const DataKeyMap& items);
// Rule 5 with withholding: listed transfers (444 or 446) without 保管 ticked.
bool isListedTransferNotCustody(const DataKeyMap& items);
// Tax paid ⑱ (631) above the dividend totals ⑨ + ⑮ (616, 617), when it and one total have input.
bool isDividendTaxOverTotals(const DataKeyMap& items);

// Without withholding: the gate and rules 1 to 5, in order.
std::vector<ValidationRule> WithoutWithholdingRules(const DataKeyMap& items);

// The tests in which the editions' rules with withholding differ.
struct EditionTests {
    bool (*hasDividendInput)(const DataKeyMap& items);
    // Income tax 441 at or above 15.315 % of the difference 440 plus 100 yen.
    bool (*isTransferTaxNotBelowRate)(const DataKeyMap& items);
};
// With withholding: the transfer table (rules 1 to 14) and the first five dividend rules (15 to 19).
std::vector<ValidationRule> TransferRulesWithWithholding(const DataKeyMap& items, EditionTests tests);
std::vector<ValidationRule> DividendRulesWithWithholding(const DataKeyMap& items);
// The condition texts ("%1" of message 48) C0 to C9 of the rules with withholding.
const std::string& WithholdingCondition(int n);
// The gate on item 444, then the transfer table when the transfer section has input and the
// dividend table when the dividend section has.
std::vector<ValidationRule> WithholdingSequence(const DataKeyMap& items, std::vector<ValidationRule> transfer,
                                                std::vector<ValidationRule> dividend, EditionTests tests);

// The report flow of either edition: the account holder, the transfer page, the transfer summary,
// the delivery page, the dividend page, the remarks, and last the rules of the withholding choice.
template <typename TransferPage, typename DeliveryPage, typename DividendPage, typename Report>
bool verifyReport(Report& report, DataKeyMap& items, ErrorInfo& error) {
    error.msgNo = 0;
    if (!report.verifyAccountHolder(items, error)) return false;
    if (!TransferPage().verify(items, error)) return false;
    if (!report.verifyTransferSummary(items, error)) return false;
    if (!DeliveryPage().verify(items, error)) return false;
    if (!DividendPage().verify(items, error)) return false;
    if (!report.verifyRemarks(items, error)) return false;
    auto choice = items.find(432);
    if (choice == items.end()) return true;
    // Only the exact text "0" (有) selects withholding; "00" passes the range check as well.
    if (choice->second == "0") return report.verifyGensenSelectCheckOn(items, error);
    return report.verifyGensenSelectCheckOff(items, error);
}

}  // namespace trade_report
