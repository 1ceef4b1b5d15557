/*
 * Runs the second form's report: verify hands the three tab validators to
 * trade_report::verifyReport, and each section method runs a shared check list through
 * verifyItems. The rules with withholding combine the shared transfer and dividend rules with
 * rules 20 to 29 on the listed-stock deductions. The income-tax tests read amounts into
 * ZqCBigInteger, scale them by 100000 and compare them with the rate 15315 and the allowances as
 * integers. Each rule list goes to runRules together with its section's system-error text.
 */
#include "validator/ZqCDataValidatorSD00E075.h"

#include "validator/TradeReportRules.h"
#include "validator/ZqCBigInteger.h"
#include "validator/ZqCDataValidatorSD00E070_1.h"
#include "validator/ZqCDataValidatorSD00E070_2.h"
#include "validator/ZqCDataValidatorSD00E070_3.h"
#include "platform/Cp932.h"

namespace {

ZqCBigInteger constant(std::uint64_t value) {
    ZqCBigInteger number;
    number.setMagnitude(value);
    return number;
}

// A present item's amount; an absent key throws std::out_of_range.
ZqCBigInteger directValue(const DataKeyMap& items, DATA_KEY key) {
    // Unlike itemValue, which goes through getInt64Item and reads an absent or empty item as 0, so
    // only the tests built on directValue need their items present.
    return ZqCBigInteger(trade_report::readInt64(items.at(key)));
}

ZqCBigInteger itemValue(const DataKeyMap& items, DATA_KEY key) {
    return ZqCBigInteger(getInt64Item(items, key));
}

const ZqCBigInteger& scale() {
    // Built once, on the first call.
    static const ZqCBigInteger value = constant(100000);
    return value;
}
const ZqCBigInteger& rate() {
    // 15315 / 100000 is the rate 15.315 %.
    static const ZqCBigInteger value = constant(15315);
    return value;
}
// 99 yen, scaled: the allowance of the dividend tax tests.
const ZqCBigInteger& allowance99() {
    static const ZqCBigInteger value = constant(9900000);
    return value;
}
// 100 yen, scaled: the allowance of the transfer tax test.
const ZqCBigInteger& allowance100() {
    static const ZqCBigInteger value = constant(10000000);
    return value;
}

bool isTransferTaxNotBelowRate(const DataKeyMap& items) {
    // Tax 441 against the total difference 440; both must be present, since directValue reads
    // them.
    return isTaxNotBelowRate(items, {441, 440});
}

// The second form's pair of edition tests, handed to the shared builders of the transfer rules and
// of the withholding sequence.
constexpr trade_report::EditionTests kSecondForm = {&ZqCDataValidatorSD00E075::hasDividendInput,
                                                    &isTransferTaxNotBelowRate};

bool has(const DataKeyMap& items, DATA_KEY key) {
    return ZqCDataValidator::hasValue(items, key);
}

// Both items entered and the first above the second.
bool isEnteredAbove(const DataKeyMap& items, DATA_KEY upper, DATA_KEY lower) {
    // valueOf runs only after both hasValue tests pass.
    return has(items, upper) && has(items, lower) &&
           trade_report::valueOf(items, upper) > trade_report::valueOf(items, lower);
}

// Rules 28 and 29 apply only while there is no transfer loss ⑯.
bool hasNoTransferLoss(const DataKeyMap& items) {
    return !has(items, 614) || trade_report::valueOf(items, 614) == 0;
}

// Rules 20 to 29: entry and order of the 内書き and 外書き totals, and the tax paid against them.
std::vector<ValidationRule> ListedDeductionRules(const DataKeyMap& items) {
    // The conditions capture items by reference, so they must run while items lives, as they do
    // within verifyGensenSelectCheckOn.
    const auto& m = items;
    const std::string& c9 = trade_report::WithholdingCondition(9);
    const std::string inner9 = "「上場株式の内書き（控除所得税相当額）の⑨合計」"_mb;
    const std::string outer9 = "「上場株式の外書き（上場株式配当等控除額）の⑨合計」"_mb;
    const std::string inner15 = "「上場株式の内書き（控除所得税相当額）の⑮合計」"_mb;
    const std::string outer15 = "「上場株式の外書き（上場株式配当等控除額）の⑮合計」"_mb;
    // Each rule is a condition that is true on error, then the key reported, the message number
    // and its parameters. Example: 673 = 500 and 674 = 300 makes the third rule report message 59
    // on 665.
    return {
        {[&m] { return has(m, 616) && !has(m, 673); },
         665,
         48,
         {c9, "「上場株式の特定上場株式等の配当等の内書き（控除所得税相当額）」を入力"_mb}},
        {[&m] { return has(m, 616) && !has(m, 674); },
         666,
         48,
         {c9, "「上場株式の特定上場株式等の配当等の外書き（上場株式配当等控除額）」を入力"_mb}},
        {[&m] { return isEnteredAbove(m, 673, 674); }, 665, 59, {inner9, outer9}},
        {[&m] { return isEnteredAbove(m, 674, 616); }, 666, 59, {outer9, "「配当等の⑨合計」"_mb}},
        {[&m] { return has(m, 617) && !has(m, 681); },
         665,
         48,
         {c9, "「上場株式の上記以外のものの内書き（控除所得税相当額）」を入力"_mb}},
        {[&m] { return has(m, 617) && !has(m, 682); },
         666,
         48,
         {c9, "「上場株式の上記以外のものの外書き（上場株式配当等控除額）」を入力"_mb}},
        {[&m] { return isEnteredAbove(m, 681, 682); }, 665, 59, {inner15, outer15}},
        {[&m] { return isEnteredAbove(m, 682, 617); }, 666, 59, {outer15, "「配当等の⑮合計」"_mb}},
        {[&m] { return hasNoTransferLoss(m) && isTaxPaidWithDeductionOverRate(m); }, 631, 60, {}},
        {[&m] {
             // Fails when the tax paid exceeds the rate less the deductions, or when the
             // deductions themselves exceed the rate.
             return hasNoTransferLoss(m) &&
                    (isTaxPaidOverRateLessDeduction(m) || isListedDeductionOverRate(m));
         },
         631,
         61,
         {}},
    };
}

}  // namespace

std::int64_t getInt64Item(const DataKeyMap& items, DATA_KEY key) {
    return trade_report::valueOf(items, key);
}

bool isListedDeductionOverRate(const DataKeyMap& items) {
    const ZqCBigInteger total9 = directValue(items, 616);
    const ZqCBigInteger total15 = directValue(items, 617);
    const ZqCBigInteger outer9 = directValue(items, 674);
    const ZqCBigInteger outer15 = directValue(items, 682);
    // Example: 616 = 100000 and 617 = 0 give 1531500000 + 9900000 = 1541400000; outers summing to
    // 20000 give 2000000000, so true. Any outer sum above 15414 yen is flagged.
    return (total9 + total15) * rate() + allowance99() < (outer9 + outer15) * scale();
}

bool isTaxPaidOverRateLessDeduction(const DataKeyMap& items) {
    const ZqCBigInteger difference = itemValue(items, 618);
    const ZqCBigInteger outer9 = itemValue(items, 674);
    const ZqCBigInteger outer15 = itemValue(items, 682);
    const ZqCBigInteger paid = itemValue(items, 631);
    ZqCBigInteger limit = difference * rate() - (outer9 + outer15) * scale();
    // Clamped to 0 before the allowance, so a deduction above the rate still leaves 99 yen of
    // room. With 618 = 10000 and outers 2000, 153150000 − 200000000 is below 0, the limit becomes
    // 9900000, and a paid 100 is flagged.
    if (limit < ZqCBigInteger()) limit = ZqCBigInteger();
    limit += allowance99();
    return limit < paid * scale();
}

bool isTaxPaidWithDeductionOverRate(const DataKeyMap& items) {
    const ZqCBigInteger difference = itemValue(items, 618);
    const ZqCBigInteger paid = itemValue(items, 631);
    const ZqCBigInteger outer9 = itemValue(items, 674);
    const ZqCBigInteger outer15 = itemValue(items, 682);
    // Example: 618 = 10000 gives 163050000; paid 1000 plus outers 700 gives 170000000, so true.
    return difference * rate() + allowance99() < (paid + outer9 + outer15) * scale();
}

bool isTaxNotBelowRate(const DataKeyMap& items, std::pair<DATA_KEY, DATA_KEY> keys) {
    const ZqCBigInteger tax = directValue(items, keys.first);
    const ZqCBigInteger base = directValue(items, keys.second);
    // Example: base 10000 gives 163150000; tax 1632 yen (163200000) makes it true, and 1631 makes
    // it false.
    return tax * scale() >= base * rate() + allowance100();
}

bool ZqCDataValidatorSD00E075::verify(DataKeyMap& items, ErrorInfo& error) {
    // The second form's three tab validators; the transfer tab is the first form's own class under
    // another name.
    return trade_report::verifyReport<ZqCDataValidatorSD00E075_1, ZqCDataValidatorSD00E075_2,
                                      ZqCDataValidatorSD00E075_3>(*this, items, error);
}

std::map<int, DateItemDef> ZqCDataValidatorSD00E075::getDateItems() const {
    return trade_report::HolderDateItems();
}

bool ZqCDataValidatorSD00E075::verifyAccountHolder(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(trade_report::AccountHolderChecks(), items, error);
}

bool ZqCDataValidatorSD00E075::verifyTransferSummary(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(trade_report::TransferSummaryChecks(), items, error);
}

bool ZqCDataValidatorSD00E075::verifyRemarks(DataKeyMap& items, ErrorInfo& error) {
    return verifyItems(trade_report::RemarksChecks(), items, error);
}

bool ZqCDataValidatorSD00E075::hasDividendInput(const DataKeyMap& items) {
    // Stops at the first key with input; the order does not change the result.
    for (DATA_KEY key : {604, 605, 606, 607, 608, 659, 616, 673, 674, 662, 609, 610,
                         611, 612, 613, 661, 617, 681, 682, 663, 614, 618, 631, 647})
        if (hasValue(items, key)) return true;
    return false;
}

bool ZqCDataValidatorSD00E075::verifyGensenSelectCheckOn(DataKeyMap& items, ErrorInfo& error) {
    const DataKeyMap& m = items;
    // The listed-deduction rules follow the shared dividend rules in the list.
    std::vector<ValidationRule> dividend = trade_report::DividendRulesWithWithholding(m);
    for (ValidationRule& rule : ListedDeductionRules(m)) dividend.push_back(std::move(rule));
    // The transfer rules and the dividend list go into WithholdingSequence together with the
    // edition tests.
    const auto rules = trade_report::WithholdingSequence(
        m, trade_report::TransferRulesWithWithholding(m, kSecondForm), std::move(dividend), kSecondForm);
    return runRules(rules, error, "ZqCDataValidatorSD00E075::verifyGensenSelectCheckOn",
                    "SYSTEMERROR:源泉徴収設定ONの入力値妥当性チェックで例外が発生しました。"_mb);
}

bool ZqCDataValidatorSD00E075::verifyGensenSelectCheckOff(DataKeyMap& items, ErrorInfo& error) {
    // No edition-specific rules here: without withholding, the shared list runs alone.
    return runRules(trade_report::WithoutWithholdingRules(items), error,
                    "ZqCDataValidatorSD00E075::verifyGensenSelectCheckOff",
                    "SYSTEMERROR:源泉徴収設定OFFの入力値妥当性チェックで例外が発生しました。"_mb);
}
