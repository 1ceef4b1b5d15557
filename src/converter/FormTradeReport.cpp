// The specified-account annual trade report in its two forms, both under the kind "385": one record
// per report page; the pages of one account holder make one delivery file. The second form is the
// first with 26 columns of dividend figures appended. The holder's items and annual totals stand
// once per file, and the totals must add up.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {
namespace {

using namespace columns;

constexpr std::int64_t kShares = 999999999999999;
constexpr int kHolderConflict = 202;
constexpr int kFileConflict = 174;
constexpr int kTotalConflict = 143;
constexpr int kTotalWrong = 142;
constexpr int kDifferenceWrong = 144;
constexpr int kDividendDifferenceWrong = 170;
constexpr int kTransferLossWrong = 169;
constexpr int kRefundWrong = 184;

Column Holder(Column column) { return PerFile(column, kHolderConflict); }
// The firm's items and the year: one value in the whole file, across every holder.
Column Firm(Column column) { return AllRecords(column, kFileConflict); }
// An amount in yen. The screens take 13 digits and a sign (the transfer loss 15) and compute totals
// and differences of them that reach 15; no message names 13 digits with a sign, and the one that
// names 15 digits with a sign names the range that holds them all, so every amount takes that range.
Column Figure(const char* caption) { return Amount(caption, kAmount15, -kAmount15); }
// The holder's annual figures.
Column Total(const char* caption) { return PerFile(Figure(caption), kTotalConflict); }

std::vector<Column> firstFormColumns() {
    std::vector<Column> c = {
        Kind(),
        Unused("予備１"),
        Unused("予備２"),
        Firm(Text("金融商品取引業者等の所在地", 100, true)),
        Firm(Text("金融商品取引業者等の名称", 50, true)),
        Firm([] {
            Column phone = HalfText("金融商品取引業者等の電話番号", 20);
            phone.phone = true;
            return phone;
        }()),
        Unused("予備３"),
        Unused("予備４"),
        Unused("予備５"),
        Hidden(Code("予備６", {"0", "1"})),
        Firm(EraCodePart("年分")),
        Holder(Text("住所（居所）", 200, true)),
        Unused("予備７"),
        Holder(Text("氏名（フリガナ）", 60)),
        Holder(Text("氏名", 50, true)),
        Holder(Text("前回提出時の住所又は居所", 200)),
        Holder(EraPart("生年月日（元号）", {"1", "2", "3", "4", "5"})),
        Holder(EraYearPart("生年月日（年）")),
        Holder(MonthPart("生年月日（月）")),
        Holder(DayPart("生年月日（日）")),
        Holder(Code("勘定の種類（保管）", {"0", "1"})),
        Holder(Code("勘定の種類（信用）", {"0", "1"})),
        Holder(Code("勘定の種類（配当等）", {"0", "1"})),
        Holder(EraCodePart("口座開設年月日（年）")),
        Holder(MonthPart("口座開設年月日（月）")),
        Holder(DayPart("口座開設年月日（日）")),
        Holder(Code("源泉徴収の選択", {"1", "2"}, true)),
    };
    for (int r = 0; r < 6; ++r) {
        c.insert(c.end(), {Text("譲渡の対価の支払状況（種類）", 20), Text("譲渡の対価の支払状況（銘柄）", 50),
                           Amount("譲渡の対価の支払状況（株（口）数又は額面金額）", kShares),
                           Figure("譲渡の対価の支払状況（譲渡の対価の額）"), EraCodePart("譲渡年月日（年）"),
                           MonthPart("譲渡年月日（月）"), DayPart("譲渡年月日（日）"),
                           Text("譲渡の対価の支払状況（譲渡区分）", 20)});
    }
    c.insert(c.end(), {
                          Total("源泉徴収税額（所得税）"),
                          Total("株式等譲渡所得割額（住民税）"),
                          Total("外国所得税の額"),
                          Total("上場分　譲渡の対価の額（収入金額）"),
                          Total("上場分　譲渡の対価の額（外書き）"),
                          Total("上場分　取得費及び譲渡に要した費用の額等"),
                          Total("上場分　取得費及び譲渡に要した費用の額等（外書き）"),
                          Total("上場分　差引金額"),
                          Total("特定信用分　譲渡の対価の額（収入金額）"),
                          Total("特定信用分　取得費及び譲渡に要した費用の額等"),
                          Total("特定信用分　差引金額"),
                          Total("合計　譲渡の対価の額（収入金額）"),
                          Total("合計　取得費及び譲渡に要した費用の額等"),
                          Total("合計　差引金額"),
                      });
    // The outer figures are written only when they say something.
    c[79].zeroNotWritten = c[81].zeroNotWritten = true;
    for (int r = 0; r < 4; ++r) {
        c.insert(c.end(),
                 {Text("配当等の交付状況（種類）", 20), Text("配当等の交付状況（銘柄）", 50),
                  Amount("配当等の交付状況（株（口）数又は額面金額）", kShares),
                  Figure("配当等の交付状況（配当等の額）"), Figure("配当等の交付状況（源泉徴収税額）"),
                  Figure("配当等の交付状況（配当割額）"), Figure("配当等の交付状況（外国所得税の額）"),
                  EraCodePart("交付年月日（年）"), MonthPart("交付年月日（月）"), DayPart("交付年月日（日）"),
                  EraCodePart("支払確定又は支払年月日（年）"), MonthPart("支払確定又は支払年月日（月）"),
                  DayPart("支払確定又は支払年月日（日）")});
    }
    // Columns 142-191: the dividend amounts line by line, as the layout lists them.
    struct Line {
        const char* caption;
        int pages;
    };
    static const Line lines[] = {
        {"④株式、出資又は基金", 3},          {"⑤特定株式投資信託", 3},        {"⑥投資信託又は特定受益証券発行信託", 3},
        {"⑦オープン型証券投資信託", 4},    {"⑧国外株式又は国外投資信託等", 4}, {"⑨合計", 5},
        {"⑩公社債", 3},                     {"⑪社債的受益権", 3},            {"⑫投資信託又は特定受益証券発行信託", 3},
        {"⑬オープン型証券投資信託", 4},    {"⑭国外公社債等又は国外投資信託等", 4}, {"⑮合計", 5},
        {"⑯譲渡損失の金額", 1},             {"⑰差引金額", 1},                {"⑱納付税額", 2},
        {"⑲還付税額", 2},
    };
    for (const Line& line : lines)
        for (int p = 0; p < line.pages; ++p) c.push_back(Total(line.caption));
    c.insert(c.end(), {
                          MultiLine(Text("摘要", 200)),
                          Unused("予備８"),
                          Unused("予備９"),
                          Unused("予備１０"),
                          Unused("予備１１"),
                          Firm(CorporateNumber("金融商品取引業者等の法人番号")),
                          Unused("予備１２"),
                      });
    return c;
}

std::vector<Column> secondFormColumns() {
    std::vector<Column> c = firstFormColumns();
    for (int r = 0; r < 4; ++r)
        c.insert(c.end(), {Figure("配当等の交付状況（上場株式配当等控除額）"),
                           Figure("配当等の交付状況（控除所得税相当額）")});
    // The outer and inner figures of the lines ④, ⑤, ⑥, ⑦, ⑨, ⑪, ⑫, ⑬ and ⑮.
    for (int line = 0; line < 9; ++line)
        c.insert(c.end(), {Total("上場株式配当等控除額（外書き）"), Total("控除所得税相当額（内書き）")});
    return c;
}

std::vector<DateGroup> tradeDates() {
    std::vector<DateGroup> d = {
        {"年分", 11, 0, 0, true, kEraInYear},
        {"生年月日", 18, 19, 20, false, 17},
        {"口座開設年月日", 24, 25, 26, false, kEraInYear},
    };
    for (int r = 0; r < 6; ++r) d.push_back({"譲渡年月日", 32 + 8 * r, 33 + 8 * r, 34 + 8 * r, false, kEraInYear});
    for (int r = 0; r < 4; ++r) {
        int b = 90 + 13 * r;
        d.push_back({"交付年月日", b + 7, b + 8, b + 9, false, kEraInYear});
        d.push_back({"支払確定又は支払年月日", b + 10, b + 11, b + 12, false, kEraInYear});
    }
    return d;
}

// The columns the cross-field rules read.
constexpr int kCustody = 21, kMarginAccount = 22, kDividendAccount = 23, kWithholding = 27;
constexpr int kIncomeTax = 76, kResidentTax = 77, kForeignTax = 78;
constexpr int kListedProceeds = 79, kListedCosts = 81, kListedDifference = 83;
constexpr int kMarginProceeds = 84, kMarginCosts = 85, kMarginDifference = 86;
constexpr int kTotalProceeds = 87, kTotalCosts = 88, kTotalDifference = 89;
constexpr int kDeliveries = 90, kDividendsEnd = 191;  // the deliveries, then the dividend amounts
constexpr int kListedDividends = 159, kOtherDividends = 181;  // ⑨ and ⑮ of the dividend amounts
constexpr int kTransferLoss = 186, kNetDividends = 187;        // ⑯ and ⑰
constexpr int kTaxPaid = 188, kDividendTaxPaid = 189;          // ⑱ of the income tax and of the resident tax
constexpr int kRefund = 190, kDividendRefund = 191;            // ⑲
// The second form: the dividend deductions of the listed shares, ⑨ and ⑮, outer and inner figures.
constexpr int kSecondStart = 199, kSecondEnd = 224;
constexpr int kListedDeduction = 215, kListedDeductedTax = 216, kOtherDeduction = 223, kOtherDeductedTax = 224;

// The rates are whole factors against amounts times 100000: 15.315 % of the income tax; the
// allowance of 100 yen, 99 yen where "more than 99" is the rule.
constexpr std::int64_t kScale = 100000, kIncomeTaxRate = 15315, kResidentTaxRate = 5000;
constexpr std::int64_t kHundredYen = 100 * kScale, kNinetyNineYen = 99 * kScale;

std::vector<int> span(int from, int to) {
    std::vector<int> columns;
    for (int column = from; column <= to; ++column) columns.push_back(column);
    return columns;
}

// The transfer figures whose input makes a report one of transfers, proceeds of the listed shares first.
std::vector<int> transferInput() {
    return {kListedProceeds, kIncomeTax, kResidentTax, kForeignTax, kListedCosts, kListedDifference,
            kMarginProceeds, kMarginCosts, kMarginDifference, kTotalProceeds, kTotalCosts, kTotalDifference};
}

// The dividend figures whose input makes a report one of dividends: the amounts and foreign taxes
// of the lines, their totals, ⑯ to ⑱, and in the second form the totals of the deductions.
std::vector<int> dividendInput(bool second) {
    std::vector<int> d = {142, 145, 148, 151, 155, 158, kListedDividends, 163,
                          164, 167, 170, 173, 177, 180, kOtherDividends,  185,
                          kTransferLoss, kNetDividends, kTaxPaid, kDividendTaxPaid};
    if (second) d.insert(d.end(), {kListedDeductedTax, kListedDeduction, kOtherDeductedTax, kOtherDeduction});
    return d;
}

// Every dividend column: the deliveries, the amounts and in the second form the deductions.
std::vector<int> dividendColumns(bool second) {
    std::vector<int> d = span(kDeliveries, kDividendsEnd);
    if (second) {
        std::vector<int> more = span(kSecondStart, kSecondEnd);
        d.insert(d.end(), more.begin(), more.end());
    }
    return d;
}

std::vector<Sum> tradeSums(bool second) {
    std::vector<Sum> s = {
        {kListedDifference, {kListedProceeds}, {kListedCosts}, kDifferenceWrong},
        {kMarginDifference, {kMarginProceeds}, {kMarginCosts}, kDifferenceWrong},
        {kTotalProceeds, {kListedProceeds, kMarginProceeds}, {}, kTotalWrong},
        {kTotalCosts, {kListedCosts, kMarginCosts}, {}, kTotalWrong},
        {kTotalDifference, {kTotalProceeds}, {kTotalCosts}, kDifferenceWrong},
    };
    // ⑨ and ⑮ of each page are the sums of the lines above them.
    for (int p = 0; p < 3; ++p) {
        s.push_back({159 + p, {142 + p, 145 + p, 148 + p, 151 + p, 155 + p}, {}, kTotalWrong});
        s.push_back({181 + p, {164 + p, 167 + p, 170 + p, 173 + p, 177 + p}, {}, kTotalWrong});
    }
    s.insert(s.end(), {{162, {154}, {}, kTotalWrong},
                       {163, {158}, {}, kTotalWrong},
                       {184, {176}, {}, kTotalWrong},
                       {185, {180}, {}, kTotalWrong},
                       // ⑰: the transfer loss offsets the dividends down to nothing, never below.
                       {kNetDividends, {kListedDividends, kOtherDividends}, {kTransferLoss}, kDividendDifferenceWrong,
                        Sum::Shape::NotBelowZero},
                       // ⑲: what was withheld on the lines less what is paid.
                       {kRefund, {160, 182}, {kTaxPaid}, kRefundWrong},
                       {kDividendRefund, {161, 183}, {kDividendTaxPaid}, kRefundWrong},
                       // ⑯ is the transfer loss carried over: the total difference without its sign.
                       {kTransferLoss, {kTotalDifference}, {}, kTransferLossWrong, Sum::Shape::SizeOrEmpty}});
    if (second) {
        // The outer and inner figures of ⑨ (lines ④ to ⑦) and of ⑮ (lines ⑪ to ⑬).
        for (int inner = 0; inner < 2; ++inner) {
            s.push_back({kListedDeduction + inner, {207 + inner, 209 + inner, 211 + inner, 213 + inner}, {}, kTotalWrong});
            s.push_back({kOtherDeduction + inner, {217 + inner, 219 + inner, 221 + inner}, {}, kTotalWrong});
        }
    }
    return s;
}

std::vector<Condition> tradeConditions(bool second) {
    const Test withheld = OneOf({kWithholding}, {"1"}), notWithheld = OneOf({kWithholding}, {"2"});
    const std::vector<int> transfers = transferInput(), dividends = dividendInput(second);
    std::vector<int> either = transfers;
    either.insert(either.end(), dividends.begin(), dividends.end());
    return {
        // Without withholding: transfers only, in pairs of proceeds and costs.
        {transfers, {notWithheld}, 146},
        {{kListedProceeds, kListedCosts, kMarginProceeds, kMarginCosts}, {notWithheld, Given(transfers)}, 168},
        {{kListedProceeds}, {notWithheld, Given({kListedCosts})}, 162},
        {{kListedCosts}, {notWithheld, Given({kListedProceeds})}, 162},
        {{kMarginProceeds}, {notWithheld, Given({kMarginCosts})}, 163},
        {{kMarginCosts}, {notWithheld, Given({kMarginProceeds})}, 163},
        {dividendColumns(second), {notWithheld}, 147, Condition::Need::None},
        {{kIncomeTax, kResidentTax, kForeignTax}, {notWithheld}, 148, Condition::Need::None},
        // With withholding: transfers or dividends, each under its kind of account and with its taxes.
        {either, {withheld}, 145},
        {{kCustody, kMarginAccount}, {withheld, Given(transfers)}, 149, Condition::Need::Any, {"1"}},
        {{kIncomeTax}, {withheld, Given(transfers)}, 151},
        {{kResidentTax}, {withheld, Given(transfers)}, 152},
        {{kCustody}, {withheld, Given({kListedProceeds, kListedCosts})}, 153, Condition::Need::Any, {"1"}},
        {{kListedProceeds}, {withheld, Given(transfers), OneOf({kCustody}, {"1"})}, 154},
        {{kListedCosts}, {withheld, Given(transfers), OneOf({kCustody}, {"1"})}, 154},
        {{kMarginProceeds}, {withheld, Given(transfers), OneOf({kMarginAccount}, {"1"})}, 155},
        {{kMarginCosts}, {withheld, Given(transfers), OneOf({kMarginAccount}, {"1"})}, 155},
        // A transfer loss of a dividend account is set off against its dividends.
        {dividends,
         {withheld, Given(transfers), Negative(kTotalDifference), OneOf({kDividendAccount}, {"1"})},
         150},
        {{kDividendAccount}, {withheld, Given(dividends)}, 156, Condition::Need::Any, {"1"}},
        {{kListedDividends, kOtherDividends}, {withheld, Given(dividends)}, 157},
        {{kTaxPaid}, {withheld, Given(dividends)}, 171},
        {{kDividendTaxPaid}, {withheld, Given(dividends)}, 173},
        // The figures an account kind that is not held cannot have.
        {{kListedProceeds, 80, kListedCosts, 82, kListedDifference}, {NoneOf({kCustody}, {"1"})}, 182,
         Condition::Need::None},
        {{kMarginProceeds, kMarginCosts, kMarginDifference}, {NoneOf({kCustody, kMarginAccount}, {"1"})}, 181,
         Condition::Need::None},
        // With withholding only: without it the rules above bar these figures already.
        {{kIncomeTax, kResidentTax, kForeignTax, kTransferLoss}, {withheld, NoneOf({kCustody, kMarginAccount}, {"1"})},
         181, Condition::Need::None},
        {dividendColumns(second), {withheld, NoneOf({kDividendAccount}, {"1"})}, 183, Condition::Need::None},
    };
}

std::vector<Limit> tradeLimits(bool second) {
    const Test withheld = OneOf({kWithholding}, {"1"});
    std::vector<Limit> l = {
        // The income tax on the transfers: no more than the proceeds, 0 without a gain, and below
        // 15.315 % of the gain plus 100 yen; the resident tax 0 or below 5 % plus 100 yen.
        {kIncomeTax, {{kIncomeTax}}, {{kTotalProceeds}}, 165, {withheld, Positive(kTotalProceeds)}},
        {kIncomeTax, {{kIncomeTax}}, {}, 179, {withheld, Given({kTotalDifference}), NotPositive(kTotalDifference)}},
        {kIncomeTax, {{kIncomeTax, kScale}}, {{kTotalDifference, kIncomeTaxRate}}, 166,
         {withheld, Given({kIncomeTax}), Positive(kTotalDifference)}, kHundredYen, true},
        {kResidentTax, {{kResidentTax}}, {}, 180, {withheld, Given({kTotalDifference}), NotPositive(kTotalDifference)}},
        {kResidentTax, {{kResidentTax, kScale}}, {{kTotalDifference, kResidentTaxRate}}, 167,
         {withheld, Given({kResidentTax}), Positive(kTotalDifference)}, kHundredYen, true},
        // The income tax paid on the dividends: no more than the dividends.
        {kTaxPaid, {{kTaxPaid}}, {{kListedDividends}, {kOtherDividends}}, 172,
         {withheld, Given({kTaxPaid}), Given({kListedDividends, kOtherDividends})}},
    };
    if (!second) {
        // ... and below 15.315 % of ⑰ plus 100 yen.
        l.push_back({kTaxPaid, {{kTaxPaid, kScale}}, {{kNetDividends, kIncomeTaxRate}}, 158,
                     {withheld, Given({kTaxPaid}), Given({kNetDividends})}, kHundredYen, true});
        return l;
    }
    // The second form: the inner figure within the outer, the outer within the dividends; with the
    // deductions added the tax paid stays within 15.315 % of ⑰ plus 99 yen, and the deductions
    // within 15.315 % of the dividends plus 99 yen. Both tax rules give way to a transfer loss.
    // (The tax paid over the rate less the deductions is always over the rate with them added, so it
    // is no rule of its own.)
    const Test noLoss = NotPositive(kTransferLoss);
    l.insert(l.end(), {
                          {kListedDeductedTax, {{kListedDeductedTax}}, {{kListedDeduction}}, 204,
                           {withheld, Given({kListedDeductedTax}), Given({kListedDeduction})}},
                          {kListedDeduction, {{kListedDeduction}}, {{kListedDividends}}, 203,
                           {withheld, Given({kListedDeduction}), Given({kListedDividends})}},
                          {kOtherDeductedTax, {{kOtherDeductedTax}}, {{kOtherDeduction}}, 204,
                           {withheld, Given({kOtherDeductedTax}), Given({kOtherDeduction})}},
                          {kOtherDeduction, {{kOtherDeduction}}, {{kOtherDividends}}, 203,
                           {withheld, Given({kOtherDeduction}), Given({kOtherDividends})}},
                          {kTaxPaid,
                           {{kTaxPaid, kScale}, {kListedDeduction, kScale}, {kOtherDeduction, kScale}},
                           {{kNetDividends, kIncomeTaxRate}},
                           158,
                           {withheld, Given(dividendInput(true)), noLoss},
                           kNinetyNineYen},
                          {kTaxPaid,
                           {{kListedDeduction, kScale}, {kOtherDeduction, kScale}},
                           {{kListedDividends, kIncomeTaxRate}, {kOtherDividends, kIncomeTaxRate}},
                           160,
                           {withheld, Given(dividendInput(true)), noLoss},
                           kNinetyNineYen},
                      });
    return l;
}

FormTable tradeForm(const char* root, std::vector<Column> columns, bool second) {
    return {
        .formCode = "385",
        .root = root,
        .vr = "1.0",
        .edition = "001",
        .title = "特定口座年間取引報告書",
        .fileTitle = "特定口座年間取引報告書",
        .family = Family::LegalReport,
        .groupLimit = 50,
        .groupLimitMessage = 175,
        .groupBy = {15, 17, 18, 19, 20},
        .idColumn = 15,
        .contractorColumn = 15,
        .columns = std::move(columns),
        .dates = tradeDates(),
        .conditions = tradeConditions(second),
        .sums = tradeSums(second),
        .limits = tradeLimits(second),
    };
}

}  // namespace

const FormTable& TradeReportForm() {
    static const FormTable form = tradeForm("SPA385", firstFormColumns(), false);
    return form;
}

const FormTable& TradeReportSecondForm() {
    static const FormTable form = tradeForm("SPB385", secondFormColumns(), true);
    return form;
}

}  // namespace conv
