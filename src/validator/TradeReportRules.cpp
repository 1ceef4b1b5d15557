/*
 * Defines the item checks and conditional rules of a trade report page: its account-holder,
 * transfer-summary and remarks items, and the rules that tie the withholding choice to the
 * transfer and dividend sections. Amounts are read by readInt64 with saturation and compared in
 * 128 bits wherever a sum or product could leave 64 bits. Every rule reports message 48, filled
 * with a condition text and a required action, at the item it focuses. WithholdingSequence puts
 * first a rule that some section has input, then the transfer and dividend rules, each gated on
 * its own section's input. Every returned rule keeps a reference to the item map, which must
 * outlive it.
 */
#include "validator/TradeReportRules.h"

#include <functional>
#include <limits>

#include "validator/FieldChecks.h"
#include "platform/Cp932.h"

namespace trade_report {

namespace {

// The two arguments are the condition text and the action required.
constexpr int kCondition = 48;  // "%1場合、%2してください。"

bool has(const DataKeyMap& items, DATA_KEY key) {
    return ZqCDataValidator::hasValue(items, key);
}

// Stops at the first key that holds a value; an empty list gives false.
bool anyHasValue(const DataKeyMap& items, std::initializer_list<DATA_KEY> keys) {
    for (DATA_KEY key : keys)
        if (has(items, key)) return true;
    return false;
}

// An optional signed amount of at most thirteen digits.
std::vector<CheckSpec> amountChecks(const std::string& label) {
    // The bounds are symmetric, so a negative amount of up to the same size passes.
    return NumberChecks(label, -kAmount13, kAmount13);
}

// An outer figure (外書き) says something or is left empty: a 0 is left out of the delivery file
// with a warning, which a page's commit cannot take, so 0 lies outside its range.
std::vector<CheckSpec> outerFigureChecks(const std::string& label) {
    std::vector<CheckSpec> checks = amountChecks(label);
    // The flag goes on the last CheckSpec that amountChecks returns and leaves the others as for a
    // plain amount.
    checks.back().zeroOutOfRange = true;
    return checks;
}

}  // namespace

std::int64_t readInt64(const std::string& text) {
    // Leading white space and one sign are taken, then digits up to the first other byte. Example:
    // "  +12abc" reads 12, and the empty text reads 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number, whose range reaches the smallest 64-bit value.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        // The test comes before the step, so value * 10 - digit never goes below the int64
        // minimum. Example: "-9223372036854775808" reaches exactly that minimum and returns it;
        // without the sign the same digits give the int64 maximum.
        if (value < (kMin + digit) / 10) return negative ? kMin : kMax;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // Negating the int64 minimum would overflow, so that one value saturates to the maximum.
    return value == kMin ? kMax : -value;
}

std::int64_t valueOf(const DataKeyMap& items, DATA_KEY key) {
    auto found = items.find(key);
    // An absent item reads 0, and a present one is read by the rules of readInt64.
    return found == items.end() ? 0 : readInt64(found->second);
}

bool isTicked(const DataKeyMap& items, DATA_KEY key) {
    // Only the exact text "1" counts as ticked.
    return isValueEqual(items, key, "1");
}

const std::map<int, DateItemDef>& HolderDateItems() {
    // Keyed by the item keys 422 and 427, to which AccountHolderChecks gives only an era-required
    // check; each entry lists three further item keys and the label for that date's messages.
    static const std::map<int, DateItemDef> dates = {
        {422, {{424, 425, 426}, "生年月日"_mb}},
        {427, {{429, 430, 431}, "口座開設年月日"_mb}},
    };
    return dates;
}

std::vector<ItemChecks> AccountHolderChecks() {
    const std::string address = "住所（居所）"_mb;
    const std::string previous = "前回提出時の住所又は居所"_mb;
    const std::string reading = "氏名（フリガナ）"_mb;
    const std::string name = "氏名"_mb;
    const std::string choice = "源泉徴収の選択"_mb;
    // Each TextChecks call gives its limit both as a number and as full-width text, such as 100
    // and "１００". The reading at 420 is written out by hand with the codes 14 and 18, the same
    // codes the rule builders use for a reading's set and length.
    return {
        {418, TextChecks(9, address, 100, "１００"_mb)},
        {419, TextChecks(0, previous, 100, "１００"_mb)},
        {420, {{0, {}, {}}, {14, {}, {reading}}, {18, {60}, {reading, "６０"_mb}}}},
        {421, TextChecks(9, name, 30, "３０"_mb)},
        // The composite dates write their own messages; these labels are never shown.
        {422, {{9, {}, {"生年月日(元号)"_mb}}}},
        {427, {{9, {}, {"口座開設(元号)"_mb}}}},
        {432, {{9, {}, {choice}}, {11, {0, 1}, {choice}}}},
    };
}

std::vector<ItemChecks> TransferSummaryChecks() {
    // Items 445 and 447 are outer figures, so 0 is out of their range. 444 and 449 share a label,
    // and so do 446 and 450.
    return {
        {441, amountChecks("源泉徴収税額（所得税）"_mb)},
        {442, amountChecks("株式等譲渡所得割額（住民税）"_mb)},
        {443, amountChecks("外国所得税の額"_mb)},
        {444, amountChecks("譲渡の対価の額（収入金額）"_mb)},
        {445, outerFigureChecks("譲渡の対価の額（収入金額） 外書き"_mb)},
        {446, amountChecks("取得費及び譲渡に要した費用の額等"_mb)},
        {447, outerFigureChecks("取得費及び譲渡に要した費用の額等 外書き"_mb)},
        {449, amountChecks("譲渡の対価の額（収入金額）"_mb)},
        {450, amountChecks("取得費及び譲渡に要した費用の額等"_mb)},
    };
}

std::vector<ItemChecks> RemarksChecks() {
    return {{437, TextChecks(0, "摘要"_mb, 125, "１２５"_mb)}};
}

bool hasTransferInput(const DataKeyMap& items) {
    // A value in any one of the twelve keys counts as transfer input.
    return anyHasValue(items, {441, 442, 443, 444, 446, 448, 449, 450, 451, 438, 439, 440});
}

bool isAccountKindUnselected(const DataKeyMap& items) {
    // Neither 434 nor 435 holds "1".
    return !isTicked(items, 434) && !isTicked(items, 435);
}

bool isListedTransferNotCustody(const DataKeyMap& items) {
    return (has(items, 444) || has(items, 446)) && !isTicked(items, 434);
}

bool isDividendTaxOverTotals(const DataKeyMap& items) {
    // Without 631 there is nothing to compare.
    if (!has(items, 631)) return false;
    bool any = false;
    Int128 totals = 0;
    // Only entered totals are summed, so when neither 616 nor 617 is entered, any stays false and
    // the rule does not fire. Example: 616 at 100, 617 absent and 631 at 150 give true.
    for (DATA_KEY key : {616, 617}) {
        if (!has(items, key)) continue;
        any = true;
        totals += valueOf(items, key);
    }
    // The sum is taken in 128 bits: two totals near the 64-bit limits must not overflow.
    return any && valueOf(items, 631) > totals;
}

std::vector<ValidationRule> WithoutWithholdingRules(const DataKeyMap& items) {
    const std::string off = "「源泉徴収の選択」が無の"_mb;
    const std::string listedPair =
        "「上場分の①譲渡の対価の額（収入金額）」と「上場分の②取得費及び譲渡に要した費用の額等」はいずれも入力"_mb;
    const std::string creditPair =
        "「特定信用分の①譲渡の対価の額（収入金額）」と「特定信用分の②取得費及び譲渡に要した費用の額等」はいずれも入力"_mb;
    // The rules hold m by reference, so items must outlive the returned vector.
    const auto& m = items;
    return {
        {[&m] { return !hasTransferInput(m); },
         444,
         kCondition,
         {off, "「譲渡に係る年間取引損益及び源泉徴収税額等」を入力"_mb}},
        {[&m] { return !has(m, 444) && has(m, 446); }, 444, kCondition, {off, listedPair}},
        {[&m] { return has(m, 444) && !has(m, 446); }, 446, kCondition, {off, listedPair}},
        {[&m] { return !has(m, 449) && has(m, 450); }, 449, kCondition, {off, creditPair}},
        {[&m] { return has(m, 449) && !has(m, 450); }, 450, kCondition, {off, creditPair}},
        {[&m] {
             // With none of the four amounts entered this fires at 444. When there is no transfer
             // input at all, the first rule fires as well.
             return !anyHasValue(m, {444, 446, 449, 450});
         },
         444,
         kCondition,
         {off,
          "「上場分の①譲渡の対価の額（収入金額）」と「上場分の②取得費及び譲渡に要した費用の額等」もしくは「特定信用分の①譲渡の対価の額（収入金額）」と「特定信用分の②取得費及び譲渡に要した費用の額等」のいずれかを入力"_mb}},
    };
}

const std::string& WithholdingCondition(int n) {
    static const std::vector<std::string> texts = {
        "「源泉徴収の選択」が有の"_mb,
        "「源泉徴収の選択」が有かつ「譲渡に係る年間取引損益及び源泉徴収税額等」に入力がある"_mb,
        "「源泉徴収の選択」が有かつ「譲渡に係る年間取引損益及び源泉徴収税額等」に入力があり、「譲渡の合計の差引金額」が赤字かつ勘定の種類は「配当等」を選択している"_mb,
        "「源泉徴収の選択」が有かつ「譲渡に係る年間取引損益及び源泉徴収税額等」と上場分「譲渡の対価の額（収入金額）」と上場分「取得費及び譲渡に要した費用の額等」に入力がある"_mb,
        "「源泉徴収の選択」が有かつ「譲渡に係る年間取引損益及び源泉徴収税額等」に入力があり、勘定の種類は「保管」を選択している"_mb,
        "「源泉徴収の選択」が有かつ「譲渡に係る年間取引損益及び源泉徴収税額等」に入力があり、勘定の種類は「信用」を選択している"_mb,
        "「源泉徴収の選択」が有かつ「譲渡に係る年間取引損益及び源泉徴収税額等」に入力があり、差引金額が赤字の"_mb,
        "「源泉徴収の選択」が有かつ「配当等の額及び源泉徴収税額等」に入力がある"_mb,
        "「源泉徴収の選択」が有かつ「配当等の額及び源泉徴収税額等」に入力があり、「配当等の⑨合計」が0かつ「配当等の⑮合計」が0の"_mb,
        "「源泉徴収の選択」が有かつ「配当等の額及び源泉徴収税額等」に入力があるかつ配当等の額がある"_mb,
    };
    // at throws std::out_of_range for an n outside 0 to 9.
    return texts.at(n);
}

// The transfer section's rules when withholding is chosen; each tests only the amounts it names.
// The residence-tax rule fires once 100 × 442 reaches 5 × (440 + 2000). Example: with 440 at
// 100000, a 442 of 5100 gives 510000 against 510000 and fires, while 5099 gives 509900 and passes.
std::vector<ValidationRule> TransferRulesWithWithholding(const DataKeyMap& items, EditionTests tests) {
    const auto& m = items;
    auto c = [](int n) { return WithholdingCondition(n); };
    return {
        {[&m] { return isAccountKindUnselected(m); },
         434,
         kCondition,
         {c(1), "勘定の種類は「保管」もしくは「信用」を選択"_mb}},
        {[&m, tests] {
             // A loss in 440 with 436 ticked needs dividend input, reported at 604. tests is
             // copied into the lambda and supplies the edition's own dividend test.
             return has(m, 440) && valueOf(m, 440) < 0 && isTicked(m, 436) && !tests.hasDividendInput(m);
         },
         604,
         kCondition,
         {c(2), "「配当等の額及び源泉徴収税額等」を入力"_mb}},
        {[&m] { return !has(m, 441); }, 441, kCondition, {c(1), "「源泉徴収税額（所得税）」を入力"_mb}},
        {[&m] { return !has(m, 442); }, 442, kCondition, {c(1), "「株式等譲渡所得割額（住民税）」を入力"_mb}},
        {[&m] { return isListedTransferNotCustody(m); },
         434,
         kCondition,
         {c(3), "勘定の種類は「保管」を選択"_mb}},
        {[&m] { return isTicked(m, 434) && !has(m, 444); },
         444,
         kCondition,
         {c(4), "上場分「譲渡の対価の額（収入金額）」を入力"_mb}},
        {[&m] { return isTicked(m, 434) && !has(m, 446); },
         446,
         kCondition,
         {c(4), "上場分「取得費及び譲渡に要した費用の額等」を入力"_mb}},
        {[&m] { return isTicked(m, 435) && !has(m, 449); },
         449,
         kCondition,
         {c(5), "特定信用分「譲渡の対価の額」を入力"_mb}},
        {[&m] { return isTicked(m, 435) && !has(m, 450); },
         450,
         kCondition,
         {c(5), "特定信用分「取得費及び譲渡に要した費用の額等」を入力"_mb}},
        {[&m] {
             // Example: 438 at 1000 with 441 at 1001 fires, and a 438 of 0 or below skips this
             // rule.
             return has(m, 441) && has(m, 438) && valueOf(m, 438) > 0 && valueOf(m, 441) > valueOf(m, 438);
         },
         441,
         kCondition,
         {c(1), "「源泉徴収税額（所得税）」には、「譲渡の合計の譲渡の対価の額」以下の額を入力"_mb}},
        {[&m] { return has(m, 441) && has(m, 440) && valueOf(m, 440) <= 0 && valueOf(m, 441) != 0; },
         441,
         kCondition,
         {c(6), "「源泉徴収税額（所得税）」には、0円を入力"_mb}},
        {[&m, tests] {
             // The rate test belongs to the edition and runs only while 440 is positive.
             return has(m, 441) && has(m, 440) && valueOf(m, 440) > 0 && tests.isTransferTaxNotBelowRate(m);
         },
         441,
         kCondition,
         {c(1), "「源泉徴収税額（所得税）」には、「譲渡の合計の差引金額×15.315%」未満の額を入力"_mb}},
        {[&m] { return has(m, 442) && has(m, 440) && valueOf(m, 440) <= 0 && valueOf(m, 442) != 0; },
         442,
         kCondition,
         {c(6), "「株式等譲渡所得割額（住民税）」には、0円を入力"_mb}},
        {[&m] {
             // 5 % plus 100 yen, scaled by 100; in 128 bits so that no amount can overflow.
             return has(m, 442) && has(m, 440) && valueOf(m, 440) > 0 &&
                    Int128{100} * valueOf(m, 442) >= Int128{5} * (Int128{valueOf(m, 440)} + 2000);
         },
         442,
         kCondition,
         {c(1), "「株式等譲渡所得割額（住民税）」には、「譲渡の合計の差引金額×5%」未満の額を入力"_mb}},
    };
}

std::vector<ValidationRule> DividendRulesWithWithholding(const DataKeyMap& items) {
    const auto& m = items;
    // c7 refers to an entry of the static list, so it stays valid while the rules are built.
    const std::string& c7 = WithholdingCondition(7);
    return {
        {[&m] { return !isTicked(m, 436); }, 436, kCondition, {c7, "勘定の種類は「配当等」を選択"_mb}},
        {[&m] { return !has(m, 616) && !has(m, 617); },
         604,
         kCondition,
         {WithholdingCondition(8), "「配当等の額及び源泉徴収税額等」を入力"_mb}},
        {[&m] { return !has(m, 631); }, 631, kCondition, {c7, "「源泉徴収税の⑱納付税額」を入力"_mb}},
        {[&m] { return !has(m, 647); }, 647, kCondition, {c7, "「配当割の⑱納付税額」を入力"_mb}},
        {[&m] { return isDividendTaxOverTotals(m); },
         631,
         kCondition,
         {c7, "「源泉徴収税の⑱納付税額」には、「配当等の⑨合計＋配当等の⑮合計」以下の額を入力"_mb}},
    };
}

// The section vectors are taken by value, and their rules are moved into the result.
std::vector<ValidationRule> WithholdingSequence(const DataKeyMap& items, std::vector<ValidationRule> transfer,
                                                std::vector<ValidationRule> dividend, EditionTests tests) {
    const auto& m = items;
    std::vector<ValidationRule> rules = {
        {[&m, tests] { return !hasTransferInput(m) && !tests.hasDividendInput(m); },
         444,
         kCondition,
         {WithholdingCondition(0),
          "「譲渡に係る年間取引損益及び源泉徴収税額等」または「配当等の額及び源泉徴収税額等」を入力"_mb}},
    };
    // A section's rules apply only when the section has input.
    auto append = [&](std::vector<ValidationRule>& section, std::function<bool()> hasInput) {
        for (ValidationRule& rule : section) {
            // The wrapper tests its section's input before the rule's own test, so a section
            // without input reports nothing. The original test is moved into the wrapper, and
            // hasInput is copied.
            rule.isError = [hasInput, broken = std::move(rule.isError)] { return hasInput() && broken(); };
            rules.push_back(std::move(rule));
        }
    };
    // Transfer rules come before dividend rules, and each section keeps its own order.
    append(transfer, [&m] { return hasTransferInput(m); });
    append(dividend, [&m, tests] { return tests.hasDividendInput(m); });
    return rules;
}

}  // namespace trade_report
