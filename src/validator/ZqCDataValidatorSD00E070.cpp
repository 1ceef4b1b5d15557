/*
 * Checks a report of the first form edition by handing itself and the three tab validators to
 * trade_report::verifyReport. It also supplies the edition's own parts: its date items, the
 * account holder, transfer summary and remarks check lists, and the rule sets with and without
 * withholding. kFirstForm bundles the dividend-input test and the transfer tax-rate test for the
 * shared rule builders.
 */
#include "validator/ZqCDataValidatorSD00E070.h"

#include "validator/TradeReportRules.h"
#include "validator/ZqCDataValidatorSD00E070_1.h"
#include "validator/ZqCDataValidatorSD00E070_2.h"
#include "validator/ZqCDataValidatorSD00E070_3.h"
#include "platform/Cp932.h"

using trade_report::Int128;

namespace {

bool isTransferTaxNotBelowRate(const DataKeyMap& items) {
    // Compares item 441 with 15.315 % of item 440 plus 100 yen.
    return ZqCDataValidatorSD00E070::isTaxNotBelowRate(items, 441, 440);
}

constexpr trade_report::EditionTests kFirstForm = {&ZqCDataValidatorSD00E070::hasDividendInput,
                                                   &isTransferTaxNotBelowRate};

}  // namespace

bool ZqCDataValidatorSD00E070::verify(DataKeyMap& items, ErrorInfo& error) {
    return trade_report::verifyReport<ZqCDataValidatorSD00E070_1, ZqCDataValidatorSD00E070_2,
                                      ZqCDataValidatorSD00E070_3>(*this, items, error);
}

std::map<int, DateItemDef> ZqCDataValidatorSD00E070::getDateItems() const {
    return trade_report::HolderDateItems();
}

bool ZqCDataValidatorSD00E070::verifyAccountHolder(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(trade_report::AccountHolderChecks(), items, error);
}

bool ZqCDataValidatorSD00E070::verifyTransferSummary(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(trade_report::TransferSummaryChecks(), items, error);
}

bool ZqCDataValidatorSD00E070::verifyRemarks(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(trade_report::RemarksChecks(), items, error);
}

// Returns true at the first of the twenty keys that has a value, and false when none has.
bool ZqCDataValidatorSD00E070::hasDividendInput(const DataKeyMap& items) {
    for (DATA_KEY key :
         {604, 605, 606, 607, 608, 659, 616, 662, 609, 610, 611, 612, 613, 661, 617, 663, 614, 618, 631, 647})
        if (hasValue(items, key)) return true;
    return false;
}

bool ZqCDataValidatorSD00E070::isTaxNotBelowRate(const DataKeyMap& items, DATA_KEY taxKey, DATA_KEY baseKey) {
    // Scaled by 100000 so that the rate and the allowance are integers; in 128 bits both products
    // stay exact for any 64-bit amounts.
    const Int128 tax = trade_report::readInt64(items.at(taxKey));
    const Int128 base = trade_report::readInt64(items.at(baseKey));
    // Example: a base of 10000 and a tax of 1632 give 163200000 >= 153150000 + 10000000 =
    // 163150000, which is true. A tax of 1631 gives 163100000, which is false.
    return tax * 100000 >= base * 15315 + 10000000;
}

bool ZqCDataValidatorSD00E070::verifyGensenSelectCheckOn(DataKeyMap& items, ErrorInfo& error) {
    // The rule lambdas capture m by reference, so the rules are run before this function returns.
    const DataKeyMap& m = items;
    std::vector<ValidationRule> dividend = trade_report::DividendRulesWithWithholding(m);
    // A rule fails when its lambda returns true. Item 631 therefore fails with message 48 once it
    // reaches the rate of item 618, and both hasValue tests run before the items.at lookups.
    dividend.push_back(
        {[&m] { return hasValue(m, 631) && hasValue(m, 618) && isTaxNotBelowRate(m, 631, 618); },
         631,
         48,
         {trade_report::WithholdingCondition(7),
          "「源泉徴収税の⑱納付税額」には、「配当等の⑰差引金額×15.315%」未満の額を入力"_mb}});
    // dividend is moved in, and WithholdingSequence receives the transfer rules, the dividend
    // rules and kFirstForm.
    const auto rules = trade_report::WithholdingSequence(
        m, trade_report::TransferRulesWithWithholding(m, kFirstForm), std::move(dividend), kFirstForm);
    return runRules(rules, error, "ZqCDataValidatorSD00E070::verifyGensenSelectCheckOn",
                    "SYSTEMERROR:源泉徴収設定ONの入力値妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E070::verifyGensenSelectCheckOff(DataKeyMap& items, ErrorInfo& error) {
    return runRules(trade_report::WithoutWithholdingRules(items), error,
                    "ZqCDataValidatorSD00E070::verifyGensenSelectCheckOff",
                    "SYSTEMERROR:源泉徴収設定OFFの入力値妥当性チェックで例外が発生しました。"_mb);
}
