/*
 * Tests the withholding rules of the two full-form validators and the free rate helpers from
 * TradeReportRules. The validators are reached through verifyGensenSelectCheckOff and
 * verifyGensenSelectCheckOn. withholding() is a document passing every rule of both forms;
 * transferOnly() and dividendOnly() strip it down to one section, and each case edits it with
 * with(). on<> and off<> build a fresh validator for each call and return the error only on
 * failure, and expectCases runs a table through one of them. The rate checks are tested at their
 * exact yen edges, against Int128 arithmetic on random values, on saturated inputs, and through a
 * scripted message box for a system error.
 */
#include <gtest/gtest.h>

#include <random>

#include "ValidatorTestSupport.h"
#include "validator/TradeReportRules.h"
#include "validator/ZqCDataValidatorSD00E070.h"
#include "validator/ZqCDataValidatorSD00E075.h"
#include "platform/MessageBox.h"

namespace {

using namespace validator_test;
using trade_report::Int128;
using trade_report::WithholdingCondition;

// Transfer and dividend sections that pass every rule with withholding of both forms.
DataKeyMap withholding() {
    return {{434, "1"},   {435, ""},      {436, "1"},    {438, "10000"}, {440, "1000"}, {441, "153"},
            {442, "50"},  {444, "10000"}, {446, "9000"}, {616, "1000"},  {617, ""},     {618, "1000"},
            {631, "150"}, {647, "50"},    {673, "10"},   {674, "20"},    {681, ""},     {682, ""}};
}

DataKeyMap transferOnly() {
    DataKeyMap items = withholding();
    // Dropping every dividend key leaves transfer input only.
    for (DATA_KEY key : {616, 617, 618, 631, 647, 673, 674, 681, 682}) items.erase(key);
    return items;
}

DataKeyMap dividendOnly() {
    DataKeyMap items = withholding();
    // Dropping the transfer amounts while keeping 434, 435 and 436 leaves dividend input only.
    for (DATA_KEY key : {438, 440, 441, 442, 444, 446}) items.erase(key);
    return items;
}

template <typename Validator>
std::optional<ErrorInfo> on(DataKeyMap items) {
    Validator validator;
    ErrorInfo error;
    if (validator.verifyGensenSelectCheckOn(items, error)) return std::nullopt;
    return error;
}

template <typename Validator>
std::optional<ErrorInfo> off(DataKeyMap items) {
    Validator validator;
    ErrorInfo error;
    if (validator.verifyGensenSelectCheckOff(items, error)) return std::nullopt;
    return error;
}

struct Case {
    DataKeyMap items;
    std::optional<Expected> expected;  // nullopt: passes
};

// nullopt means the case must pass; otherwise the error must match in full.
void expectCases(std::optional<ErrorInfo> (*run)(DataKeyMap), const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.items));
        auto error = run(c.items);
        if (!c.expected) {
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_TRUE(error);
        expectError(*error, *c.expected);
    }
}

class TradeReportWithholdingTest : public ValidatorTest {};

// --- without withholding (both forms) ----------------------------------------------------------

TEST_F(TradeReportWithholdingTest, WithoutWithholding) {
    const std::string noWithholding = "「源泉徴収の選択」が無の"_mb;
    const std::string listed =
        "「上場分の①譲渡の対価の額（収入金額）」と「上場分の②取得費及び譲渡に要した費用の額等」はいずれも入力"_mb;
    const std::string credit =
        "「特定信用分の①譲渡の対価の額（収入金額）」と「特定信用分の②取得費及び譲渡に要した費用の額等」はいずれも入力"_mb;
    const Expected gate{
        444, "", 48, {noWithholding, "「譲渡に係る年間取引損益及び源泉徴収税額等」を入力"_mb}};
    const Expected none{
        444,
        "",
        48,
        {noWithholding,
         "「上場分の①譲渡の対価の額（収入金額）」と「上場分の②取得費及び譲渡に要した費用の額等」もしくは「特定信用分の①譲渡の対価の額（収入金額）」と「特定信用分の②取得費及び譲渡に要した費用の額等」のいずれかを入力"_mb}};
    // No transfer amount gives the gate on 444. Dividend or outer-figure input alone does not
    // count as a transfer amount. Other transfer input without a complete listed or credit pair
    // gives `none`. A half pair reports its missing partner: 446 for 444, and 449 for 450. A
    // complete listed pair with half a credit pair still reports the credit pair. Complete pairs
    // pass even with a non-numeric 441.
    const std::vector<Case> cases = {
        {{}, gate},
        {{{604, "100"}, {616, "100"}, {631, "15"}}, gate},
        {{{445, "100"}, {447, "50"}}, gate},
        {{{441, "0"}}, none},
        {{{443, " "}}, none},
        {{{438, "100"}, {439, "50"}, {440, "50"}}, none},
        {{{444, "100"}}, {{446, "", 48, {noWithholding, listed}}}},
        {{{446, "100"}}, {{444, "", 48, {noWithholding, listed}}}},
        {{{444, "100"}, {446, "50"}, {449, "100"}}, {{450, "", 48, {noWithholding, credit}}}},
        {{{450, "100"}}, {{449, "", 48, {noWithholding, credit}}}},
        {{{444, "100"}, {446, "50"}}, std::nullopt},
        {{{449, "100"}, {450, "50"}}, std::nullopt},
        {{{444, "100"}, {446, "50"}, {449, "100"}, {450, "50"}, {441, "abc"}}, std::nullopt},
    };
    expectCases(&off<ZqCDataValidatorSD00E070>, cases);
    expectCases(&off<ZqCDataValidatorSD00E075>, cases);
}

// --- with withholding: the rules both forms share ------------------------------------------------

std::vector<Case> sharedWithholdingCases() {
    // Each rule message's first argument comes from WithholdingCondition, and the rules share its
    // indices 0 to 8.
    auto c = [](int n) { return WithholdingCondition(n); };
    const Expected gate{
        444,
        "",
        48,
        {c(0),
         "「譲渡に係る年間取引損益及び源泉徴収税額等」または「配当等の額及び源泉徴収税額等」を入力"_mb}};
    // Raised in the cases when neither 434 nor 435 is exactly "1": "0", absent, " 1" and "01" all
    // fail.
    const Expected rule1{434, "", 48, {c(1), "勘定の種類は「保管」もしくは「信用」を選択"_mb}};
    // Raised when 440 is negative and 436 is "1" but no dividend figures are entered. Leaving 436
    // empty, or adding the dividend figures, passes.
    const Expected rule2{604, "", 48, {c(2), "「配当等の額及び源泉徴収税額等」を入力"_mb}};
    const Expected rule3{441, "", 48, {c(1), "「源泉徴収税額（所得税）」を入力"_mb}};
    const Expected rule4{442, "", 48, {c(1), "「株式等譲渡所得割額（住民税）」を入力"_mb}};
    // Raised when listed amounts 444 or 446 are entered with 435 but not 434. Credit amounts alone
    // with 435 pass.
    const Expected rule5{434, "", 48, {c(3), "勘定の種類は「保管」を選択"_mb}};
    const Expected rule6{444, "", 48, {c(4), "上場分「譲渡の対価の額（収入金額）」を入力"_mb}};
    const Expected rule7{446, "", 48, {c(4), "上場分「取得費及び譲渡に要した費用の額等」を入力"_mb}};
    const Expected rule8{449, "", 48, {c(5), "特定信用分「譲渡の対価の額」を入力"_mb}};
    const Expected rule9{450, "", 48, {c(5), "特定信用分「取得費及び譲渡に要した費用の額等」を入力"_mb}};
    // Raised when 441 exceeds 438: 438 = 100 with 441 = 101 fails, 100 passes. A 438 of 0 does not
    // apply the limit.
    const Expected rule10{
        441,
        "",
        48,
        {c(1), "「源泉徴収税額（所得税）」には、「譲渡の合計の譲渡の対価の額」以下の額を入力"_mb}};
    // Raised when 440 is 0 or negative and 441 is not 0: 440 = -5 with 441 = -1 fails.
    const Expected rule11{441, "", 48, {c(6), "「源泉徴収税額（所得税）」には、0円を入力"_mb}};
    // 441 must be below 440 × 15.315 % plus 100 yen. With 440 = 100 the bound is 115.315, so 115
    // passes and 116 fails.
    const Expected rule12{
        441,
        "",
        48,
        {c(1), "「源泉徴収税額（所得税）」には、「譲渡の合計の差引金額×15.315%」未満の額を入力"_mb}};
    const Expected rule13{442, "", 48, {c(6), "「株式等譲渡所得割額（住民税）」には、0円を入力"_mb}};
    // 442 must be below 440 × 5 % plus 100 yen. With 440 = 100 the bound is 105, so 104 passes and
    // 105, equal to it, fails.
    const Expected rule14{
        442,
        "",
        48,
        {c(1), "「株式等譲渡所得割額（住民税）」には、「譲渡の合計の差引金額×5%」未満の額を入力"_mb}};
    // Raised when 436 holds "0" rather than "1" while dividend figures are present.
    const Expected rule15{436, "", 48, {c(7), "勘定の種類は「配当等」を選択"_mb}};
    // Raised when 616 is absent and 617 empty. Explicit zeros in every dividend total count as
    // entered and pass.
    const Expected rule16{604, "", 48, {c(8), "「配当等の額及び源泉徴収税額等」を入力"_mb}};
    const Expected rule17{631, "", 48, {c(7), "「源泉徴収税の⑱納付税額」を入力"_mb}};
    const Expected rule18{647, "", 48, {c(7), "「配当割の⑱納付税額」を入力"_mb}};
    // 631 may not exceed 616 + 617, with empty read as 0. With 616 empty and 617 = 400, 400 passes
    // and 401 fails.
    const Expected rule19{
        631,
        "",
        48,
        {c(7), "「源泉徴収税の⑱納付税額」には、「配当等の⑨合計＋配当等の⑮合計」以下の額を入力"_mb}};
    // Amounts near 10^13 at the exact edges of the rates, where doubles misjudge some of them.
    auto incomeTax = [](const char* base, const char* tax) {
        // 438 at its maximum keeps rule 10 out of the way, and 442 = 0 keeps rule 14 out. Example:
        // 9999999999999 × 15.315 % + 100 is 1531500000099.85, so ...099 passes and ...100 fails.
        return with(transferOnly(), {{438, "9999999999999"}, {440, base}, {441, tax}, {442, "0"}});
    };
    auto residentTax = [](const char* base, const char* tax) {
        // With 440 = 9999999999999 the 5 % bound plus 100 yen is 500000000099.95, so 500000000099
        // passes and ...100 fails.
        return with(transferOnly(), {{438, "9999999999999"}, {440, base}, {441, "0"}, {442, tax}});
    };
    const auto& w = withholding;
    return {
        {w(), std::nullopt},
        {{}, gate},
        {{{436, "1"}, {445, "1"}, {620, "1"}, {636, "1"}, {652, "1"}}, gate},
        {transferOnly(), std::nullopt},
        {dividendOnly(), std::nullopt},
        // Transfer input only: no dividend rule runs, even with 配当等 unticked; and the reverse.
        {with(transferOnly(), {{436, ""}}), std::nullopt},
        {with(dividendOnly(), {{434, ""}, {441, std::nullopt}}), std::nullopt},
        // A text of blanks is input.
        {{{443, " "}, {434, "1"}}, rule3},
        {with(w(), {{434, ""}, {435, "1"}}), rule5},
        {with(w(), {{434, "0"}, {435, "0"}}), rule1},
        {with(w(), {{434, std::nullopt}, {444, std::nullopt}, {446, std::nullopt}}), rule1},
        {with(w(), {{434, " 1"}, {435, "01"}}), rule1},
        {with(transferOnly(), {{440, "-1"}, {441, "0"}, {442, "0"}}), rule2},
        {with(transferOnly(), {{440, "-1"}, {441, "0"}, {442, "0"}, {436, ""}}), std::nullopt},
        {with(w(), {{440, "-1"}, {441, "0"}, {442, "0"}}), std::nullopt},
        {with(transferOnly(), {{440, "0"}, {441, "0"}, {442, "0"}}), std::nullopt},
        {with(w(), {{441, ""}}), rule3},
        {with(w(), {{442, std::nullopt}}), rule4},
        {with(w(), {{434, ""}, {435, "1"}, {449, "1"}, {450, "1"}}), rule5},
        {with(w(), {{434, ""}, {435, "1"}, {444, ""}, {446, ""}, {449, "1"}, {450, "1"}}), std::nullopt},
        {with(w(), {{444, ""}, {446, ""}}), rule6},
        {with(w(), {{446, ""}}), rule7},
        {with(w(), {{435, "1"}}), rule8},
        {with(w(), {{435, "1"}, {449, "5"}}), rule9},
        {with(w(), {{438, "100"}, {441, "101"}}), rule10},
        {with(w(), {{438, "100"}, {441, "100"}, {440, "10000"}}), std::nullopt},
        {with(w(), {{438, "0"}, {441, "101"}, {440, "10000"}}), std::nullopt},
        {with(w(), {{440, "0"}, {441, "1"}}), rule11},
        {with(w(), {{440, "-5"}, {441, "-1"}}), rule11},
        {with(w(), {{440, "0"}, {441, "0"}, {442, "1"}}), rule13},
        {with(w(), {{440, "100"}, {441, "115"}, {442, "0"}}), std::nullopt},
        {with(w(), {{440, "100"}, {441, "116"}, {442, "0"}}), rule12},
        {with(w(), {{440, "100"}, {441, "0"}, {442, "104"}}), std::nullopt},
        {with(w(), {{440, "100"}, {441, "0"}, {442, "105"}}), rule14},
        {incomeTax("9999999999999", "1531500000099"), std::nullopt},
        {incomeTax("9999999999999", "1531500000100"), rule12},
        {incomeTax("9873196091381", "1512079981495"), std::nullopt},
        {incomeTax("9873196091381", "1512079981496"), rule12},
        {incomeTax("1234567890123", "189074072472"), std::nullopt},
        {incomeTax("1234567890123", "189074072473"), rule12},
        {residentTax("9999999999999", "500000000099"), std::nullopt},
        {residentTax("9999999999999", "500000000100"), rule14},
        {residentTax("8765432109876", "438271605593"), std::nullopt},
        {residentTax("8765432109876", "438271605594"), rule14},
        {with(w(), {{436, "0"}}), rule15},
        {with(w(), {{616, std::nullopt}, {617, ""}}), rule16},
        {with(w(), {{616, "0"},
                    {617, "0"},
                    {618, "0"},
                    {631, "0"},
                    {673, "0"},
                    {674, "0"},
                    {681, "0"},
                    {682, "0"}}),
         std::nullopt},
        {with(w(), {{631, ""}}), rule17},
        {with(w(), {{647, std::nullopt}}), rule18},
        {with(w(), {{631, "1001"}}), rule19},
        {with(w(), {{616, ""},
                    {617, "400"},
                    {618, "10000"},
                    {631, "401"},
                    {673, ""},
                    {674, ""},
                    {681, "0"},
                    {682, "0"}}),
         rule19},
        {with(w(), {{616, ""},
                    {617, "400"},
                    {618, "10000"},
                    {631, "400"},
                    {673, ""},
                    {674, ""},
                    {681, "0"},
                    {682, "0"}}),
         std::nullopt},
    };
}

TEST_F(TradeReportWithholdingTest, SharedRulesOfBothForms) {
    const std::vector<Case> cases = sharedWithholdingCases();
    expectCases(&on<ZqCDataValidatorSD00E070>, cases);
    expectCases(&on<ZqCDataValidatorSD00E075>, cases);
}

// --- with withholding: the first form's last rule --------------------------------------------------

TEST_F(TradeReportWithholdingTest, FirstFormTaxPaidAgainstDifference) {
    // 631 must be below 618 × 15.315 % plus 100 yen. With 618 = -700 the bound is -7.205, so -8
    // passes and 0 fails. An empty 618 skips the rule. 616 at its maximum keeps rule 19 quiet.
    const Expected rule20{631,
                          "",
                          48,
                          {WithholdingCondition(7),
                           "「源泉徴収税の⑱納付税額」には、「配当等の⑰差引金額×15.315%」未満の額を入力"_mb}};
    auto tax = [](const char* difference, const char* paid) {
        return with(dividendOnly(), {{616, "9999999999999"}, {618, difference}, {631, paid}});
    };
    const std::vector<Case> cases = {
        {tax("100", "115"), std::nullopt},
        {tax("100", "116"), rule20},
        {tax("0", "99"), std::nullopt},
        {tax("0", "100"), rule20},
        {tax("-700", "-8"), std::nullopt},
        {tax("-700", "0"), rule20},
        {tax("9873196091381", "1512079981495"), std::nullopt},
        {tax("9873196091381", "1512079981496"), rule20},
        {with(tax("100", "116"), {{618, ""}}), std::nullopt},
        // The second form's columns are not the first form's concern.
        {with(tax("100", "115"), {{673, "5"}, {674, "1"}}), std::nullopt},
    };
    expectCases(&on<ZqCDataValidatorSD00E070>, cases);
    // The first form ignores 673, 674, 681 and 682 when deciding whether dividends were entered.
    // The second counts even a blank 682 as input.
    EXPECT_FALSE(
        ZqCDataValidatorSD00E070::hasDividendInput({{673, "1"}, {674, "1"}, {681, "1"}, {682, "1"}}));
    EXPECT_TRUE(ZqCDataValidatorSD00E075::hasDividendInput({{682, " "}}));
}

// --- with withholding: the second form's listed-share rules -------------------------------------

TEST_F(TradeReportWithholdingTest, SecondFormListedShareRules) {
    auto c9 = WithholdingCondition(9);
    const std::string inner9 = "「上場株式の内書き（控除所得税相当額）の⑨合計」"_mb;
    const std::string outer9 = "「上場株式の外書き（上場株式配当等控除額）の⑨合計」"_mb;
    const std::string inner15 = "「上場株式の内書き（控除所得税相当額）の⑮合計」"_mb;
    const std::string outer15 = "「上場株式の外書き（上場株式配当等控除額）の⑮合計」"_mb;
    const Expected rule20{
        665, "", 48, {c9, "「上場株式の特定上場株式等の配当等の内書き（控除所得税相当額）」を入力"_mb}};
    const Expected rule21{
        666, "", 48, {c9, "「上場株式の特定上場株式等の配当等の外書き（上場株式配当等控除額）」を入力"_mb}};
    // 673 may not exceed 674: 21 against 20 fails, and 20 passes.
    const Expected rule22{665, "", 59, {inner9, outer9}};
    // 674 may not exceed 616: 1001 against 1000 fails.
    const Expected rule23{666, "", 59, {outer9, "「配当等の⑨合計」"_mb}};
    const Expected rule24{
        665, "", 48, {c9, "「上場株式の上記以外のものの内書き（控除所得税相当額）」を入力"_mb}};
    const Expected rule25{
        666, "", 48, {c9, "「上場株式の上記以外のものの外書き（上場株式配当等控除額）」を入力"_mb}};
    const Expected rule26{665, "", 59, {inner15, outer15}};
    const Expected rule27{666, "", 59, {outer15, "「配当等の⑮合計」"_mb}};
    // 631 must stay within 618 × 15.315 % less 674 + 682, floored at 0, plus 99 yen. With 618 =
    // 100 and zero deductions the bound is 114.315, so 114 passes and 115 fails.
    const Expected rule28{631, "", 60, {}};
    // 674 + 682 may not exceed (616 + 617) × 15.315 % plus 99 yen. With 616 = 1000 the bound is
    // 252.15, so 252 passes and 253 fails.
    const Expected rule29{631, "", 61, {}};
    const DataKeyMap d = dividendOnly();
    // Both totals entered, the 外書き at zero: ⑱ is checked against ⑰ alone.
    auto paid = [&d](const char* difference, const char* tax) {
        return with(d, {{616, "9999999999999"},
                        {617, "0"},
                        {673, "0"},
                        {674, "0"},
                        {681, "0"},
                        {682, "0"},
                        {618, difference},
                        {631, tax}});
    };
    const std::vector<Case> cases = {
        {with(d, {{673, ""}}), rule20},
        {with(d, {{674, std::nullopt}}), rule21},
        {with(d, {{673, "21"}}), rule22},
        {with(d, {{673, "20"}}), std::nullopt},
        {with(d, {{673, "21"}, {674, ""}}), rule21},
        {with(d, {{674, "1001"}, {673, "0"}}), rule23},
        {with(d, {{674, "1000"}, {673, "0"}, {618, "100000"}}), rule29},
        {with(d, {{674, "1000"}, {673, "0"}, {618, "100000"}, {617, "100000"}, {681, "0"}, {682, "0"}}),
         std::nullopt},
        {with(d, {{617, "500"}}), rule24},
        {with(d, {{617, "500"}, {681, "0"}}), rule25},
        {with(d, {{617, "500"}, {681, "6"}, {682, "5"}}), rule26},
        {with(d, {{617, "500"}, {681, "0"}, {682, "501"}, {618, "100000"}}), rule27},
        {with(d, {{617, "500"}, {681, "5"}, {682, "5"}}), std::nullopt},
        // Rule 28 at its edge: 15.315 % of ⑰ plus 99 yen.
        {paid("100", "114"), std::nullopt},
        {paid("100", "115"), rule28},
        {paid("9873196091381", "1512079981494"), std::nullopt},
        {paid("9873196091381", "1512079981495"), rule28},
        {paid("9550419365746", "1462646725962"), std::nullopt},
        {paid("9550419365746", "1462646725963"), rule28},
        {paid("9999999999999", "1531500000098"), std::nullopt},
        {paid("9999999999999", "1531500000099"), rule28},
        // A transfer loss ⑯ takes rules 28 and 29 away; 0 or nothing keeps them.
        {with(paid("100", "115"), {{614, "5"}}), std::nullopt},
        {with(paid("100", "115"), {{614, "0"}}), rule28},
        {with(paid("100", "115"), {{614, ""}}), rule28},
        // Rule 29 through the 外書き totals: more than 15.315 % of ⑨ + ⑮ plus 99 yen.
        {with(d, {{673, "0"}, {674, "252"}, {618, "10000"}}), std::nullopt},
        {with(d, {{673, "0"}, {674, "253"}, {618, "10000"}}), rule29},
    };
    expectCases(&on<ZqCDataValidatorSD00E075>, cases);
}

// A total missing from the map altogether ends rule 29 in a system error.
TEST_F(TradeReportWithholdingTest, MissingTotalEndsRule29InSystemError) {
    for (DATA_KEY key : {617, 682}) {
        ResetErrorTraceState();
        // Stopping then starting the script clears the boxes from the previous key, so each run
        // must show exactly one.
        platform::MessageBoxScript::stop();
        platform::MessageBoxScript::start();
        DataKeyMap items = with(dividendOnly(), {{key, std::nullopt}});
        ZqCDataValidatorSD00E075 validator;
        ErrorInfo error;
        EXPECT_FALSE(validator.verifyGensenSelectCheckOn(items, error));
        // The system error carries key 0, message 1, an empty value and a text naming the
        // validator. The shown box must carry that same text.
        EXPECT_EQ(error.itemKey, 0);
        EXPECT_EQ(error.msgNo, 1);
        EXPECT_EQ(error.value, "");
        EXPECT_NE(error.text.find("ZqCDataValidatorSD00E075-A"), std::string::npos) << error.text;
        auto shown = platform::MessageBoxScript::shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, error.text);
    }
}

// --- the withholding-tax checks of the second form -----------------------------------------------

TEST_F(TradeReportWithholdingTest, TaxChecksAtTheirEdges) {
    const DataKeyMap listed{{616, "100"}, {617, "0"}, {682, "0"}};
    // With 616 = 100 the bound is 114.315, so a deduction of 114 passes and 115 is over.
    EXPECT_FALSE(isListedDeductionOverRate(with(listed, {{674, "114"}})));
    EXPECT_TRUE(isListedDeductionOverRate(with(listed, {{674, "115"}})));
    // Empty texts read as 0, but a key absent from the map throws std::out_of_range.
    EXPECT_FALSE(isListedDeductionOverRate({{616, ""}, {617, ""}, {674, ""}, {682, ""}}));
    EXPECT_THROW(isListedDeductionOverRate({{616, ""}, {617, ""}, {674, ""}}), std::out_of_range);

    // 100 × 15.315 % + 100 = 115.315, so 115 is below and 116 is not. With 440 at 0 or empty the
    // bound is 100.
    EXPECT_FALSE(isTaxNotBelowRate({{441, "115"}, {440, "100"}}, {441, 440}));
    EXPECT_TRUE(isTaxNotBelowRate({{441, "116"}, {440, "100"}}, {441, 440}));
    EXPECT_FALSE(isTaxNotBelowRate({{441, "99"}, {440, "0"}}, {441, 440}));
    EXPECT_TRUE(isTaxNotBelowRate({{441, "100"}, {440, ""}}, {441, 440}));
    EXPECT_THROW(isTaxNotBelowRate({{441, "100"}}, {441, 440}), std::out_of_range);

    // 100 × 15.315 % = 15.315 is less than the deduction of 20, so the limit floors at 0 and the
    // margin of 99 decides. 99 passes, and 100 is over.
    EXPECT_FALSE(isTaxPaidOverRateLessDeduction({{618, "100"}, {674, "20"}, {682, "0"}, {631, "99"}}));
    EXPECT_TRUE(isTaxPaidOverRateLessDeduction({{618, "100"}, {674, "20"}, {682, "0"}, {631, "100"}}));
    // Here an absent 682 throws nothing and still yields true.
    EXPECT_TRUE(isTaxPaidOverRateLessDeduction({{618, "100"}, {674, "20"}, {631, "100"}}));

    // 100 + 14 = 114 stays within 115.315 - 0.001 margin of 114.315; 101 + 14 = 115 is over.
    EXPECT_FALSE(isTaxPaidWithDeductionOverRate({{618, "100"}, {674, "14"}, {682, "0"}, {631, "100"}}));
    EXPECT_TRUE(isTaxPaidWithDeductionOverRate({{618, "100"}, {674, "14"}, {682, "0"}, {631, "101"}}));
    // With only 618 = -700, 0 exceeds -107.205 + 99 = -8.205, so the check is true.
    EXPECT_TRUE(isTaxPaidWithDeductionOverRate({{618, "-700"}}));

    // Absent or empty gives 0. Leading spaces are skipped and trailing junk ignored (" -12x" is
    // -12). A plus sign is read, and values past int64 saturate to its limits.
    EXPECT_EQ(getInt64Item({}, 618), 0);
    EXPECT_EQ(getInt64Item({{618, ""}}, 618), 0);
    EXPECT_EQ(getInt64Item({{618, " -12x"}}, 618), -12);
    EXPECT_EQ(getInt64Item({{618, "+7"}}, 618), 7);
    EXPECT_EQ(getInt64Item({{618, "99999999999999999999"}}, 618), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(getInt64Item({{618, "-99999999999999999999"}}, 618), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(getInt64Item({{618, "-9223372036854775808"}}, 618), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(getInt64Item({{618, "9223372036854775807"}}, 618), std::numeric_limits<std::int64_t>::max());
}

// Every check agrees with 128-bit arithmetic on amounts of up to 13 digits and on saturated items,
// whatever their signs.
TEST_F(TradeReportWithholdingTest, TaxChecksAgreeWith128BitArithmetic) {
    // A fixed seed makes any failing draw reproducible.
    std::mt19937_64 random(7);
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> pool = {0,    1,         -1,  9999999999999, -9999999999999,
                                      kMax, -kMax - 1, 100, 115,           114};
    // One draw in four comes from the edge pool, including the int64 extremes. The rest are
    // uniform from -9999999999999 to 9999999999999.
    auto draw = [&] {
        if (random() % 4 == 0) return pool[random() % pool.size()];
        return static_cast<std::int64_t>(random() % 19999999999999) - 9999999999999;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t v616 = draw(), v617 = draw(), v618 = draw(), v631 = draw(), v674 = draw(),
                           v682 = draw(), v440 = draw(), v441 = draw();
        DataKeyMap items;
        for (auto [key, value] : {std::pair{616, v616},
                                  {617, v617},
                                  {618, v618},
                                  {631, v631},
                                  {674, v674},
                                  {682, v682},
                                  {440, v440},
                                  {441, v441}})
            items[key] = std::to_string(value);
        // The reference scales 15.315 % to 15315/100000 and the 99 and 100 yen margins to 9900000
        // and 10000000, so every comparison is integral. Int128 holds these products and sums of
        // two extremes exactly.
        const Int128 deduction = Int128{v674} + v682;
        Int128 limit = Int128{v618} * 15315 - deduction * 100000;
        // A deduction above the rated 618 floors the limit at 0, as in the edge case 618 = 100
        // with 674 = 20.
        if (limit < 0) limit = 0;
        SCOPED_TRACE(testing::PrintToString(items));
        ASSERT_EQ(isListedDeductionOverRate(items),
                  deduction * 100000 > (Int128{v616} + v617) * 15315 + 9900000);
        ASSERT_EQ(isTaxPaidOverRateLessDeduction(items), Int128{v631} * 100000 > limit + 9900000);
        ASSERT_EQ(isTaxPaidWithDeductionOverRate(items),
                  (Int128{v631} + deduction) * 100000 > Int128{v618} * 15315 + 9900000);
        ASSERT_EQ(isTaxNotBelowRate(items, {441, 440}),
                  Int128{v441} * 100000 >= Int128{v440} * 15315 + 10000000);
        // The first form's static check takes its keys as two arguments and must agree with the
        // free helper.
        ASSERT_EQ(ZqCDataValidatorSD00E070::isTaxNotBelowRate(items, 441, 440),
                  Int128{v441} * 100000 >= Int128{v440} * 15315 + 10000000);
    }
}

// Oversized totals no longer overflow: the sums and products of the rules are exact.
TEST_F(TradeReportWithholdingTest, SaturatedItemsDoNotOverflow) {
    // Twenty nines saturate to the int64 maximum when read.
    const std::string huge = "99999999999999999999";
    // The maximum against the minimum plus -1 is judged true. So the sum of 616 and 617 is
    // computed past the int64 range instead of wrapping.
    EXPECT_TRUE(trade_report::isDividendTaxOverTotals({{631, huge}, {616, "-" + huge}, {617, "-1"}}));
    EXPECT_FALSE(trade_report::isDividendTaxOverTotals({{631, huge}, {616, huge}, {617, "1"}}));
    EXPECT_TRUE(ZqCDataValidatorSD00E070::isTaxNotBelowRate({{441, huge}, {440, huge}}, 441, 440));
    // 441 = 0 passes rule 12 even with a saturated 440. A saturated 442 is not below 5 % of the
    // same 440 plus 100 yen, so the error lands on 442.
    auto error = on<ZqCDataValidatorSD00E070>(with(transferOnly(), {{440, huge}, {441, "0"}, {442, huge}}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->itemKey, 442);
}

}  // namespace
