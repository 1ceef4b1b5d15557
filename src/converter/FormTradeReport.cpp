// The specified-account annual trade report in its two forms, both under the kind "385": one record
// per report page; the pages of one account holder make one delivery file. The second form is the
// first with 26 columns of dividend figures appended. The holder's items and annual totals stand
// once per file, and the totals must add up.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {
namespace {

using namespace columns;

constexpr std::int64_t kAmount12 = 999999999999;
constexpr std::int64_t kSigned12Min = -99999999999;
constexpr std::int64_t kShares = 999999999999999;
constexpr int kHolderConflict = 202;
constexpr int kTotalConflict = 143;
constexpr int kTotalWrong = 142;
constexpr int kDifferenceWrong = 144;
constexpr int kDividendDifferenceWrong = 170;

Column Holder(Column column) { return PerFile(column, kHolderConflict); }
Column Total(const char* caption, std::int64_t min = 0) { return PerFile(Amount(caption, kAmount12, min), kTotalConflict); }

std::vector<Column> firstFormColumns() {
    std::vector<Column> c = {
        Kind(),
        Unused("予備１"),
        Unused("予備２"),
        PerFile(Text("金融商品取引業者等の所在地", 100, true)),
        PerFile(Text("金融商品取引業者等の名称", 50, true)),
        PerFile([] {
            Column phone = HalfText("金融商品取引業者等の電話番号", 20);
            phone.phone = true;
            return phone;
        }()),
        Unused("予備３"),
        Unused("予備４"),
        Unused("予備５"),
        Hidden(Code("予備６", {"0", "1"})),
        PerFile(EraCodePart("年分")),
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
                           Amount("譲渡の対価の支払状況（譲渡の対価の額）", kAmount12),
                           EraCodePart("譲渡年月日（年）"), MonthPart("譲渡年月日（月）"), DayPart("譲渡年月日（日）"),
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
                          Total("上場分　差引金額", kSigned12Min),
                          Total("特定信用分　譲渡の対価の額（収入金額）"),
                          Total("特定信用分　取得費及び譲渡に要した費用の額等"),
                          Total("特定信用分　差引金額", kSigned12Min),
                          Total("合計　譲渡の対価の額（収入金額）"),
                          Total("合計　取得費及び譲渡に要した費用の額等"),
                          Total("合計　差引金額", kSigned12Min),
                      });
    // The outer figures are written only when they say something.
    c[79].zeroNotWritten = c[81].zeroNotWritten = true;
    for (int r = 0; r < 4; ++r) {
        c.insert(c.end(), {Text("配当等の交付状況（種類）", 20), Text("配当等の交付状況（銘柄）", 50),
                           Amount("配当等の交付状況（株（口）数又は額面金額）", kShares),
                           Amount("配当等の交付状況（配当等の額）", kAmount12),
                           Amount("配当等の交付状況（源泉徴収税額）", kAmount12),
                           Amount("配当等の交付状況（配当割額）", kAmount12),
                           Amount("配当等の交付状況（外国所得税の額）", kAmount12), EraCodePart("交付年月日（年）"),
                           MonthPart("交付年月日（月）"), DayPart("交付年月日（日）"),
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
    for (const Line& line : lines) {
        bool difference = &line == &lines[13];  // ⑰ goes below 0 when the losses are larger
        for (int p = 0; p < line.pages; ++p) c.push_back(Total(line.caption, difference ? kSigned12Min : 0));
    }
    c.insert(c.end(), {
                          Text("摘要", 100),
                          Unused("予備８"),
                          Unused("予備９"),
                          Unused("予備１０"),
                          Unused("予備１１"),
                          PerFile(CorporateNumber("金融商品取引業者等の法人番号")),
                          Unused("予備１２"),
                      });
    return c;
}

std::vector<Column> secondFormColumns() {
    std::vector<Column> c = firstFormColumns();
    for (int r = 0; r < 4; ++r)
        c.insert(c.end(), {Amount("配当等の交付状況（上場株式配当等控除額）", kAmount12),
                           Amount("配当等の交付状況（控除所得税相当額）", kAmount12)});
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

std::vector<Sum> tradeSums() {
    std::vector<Sum> s = {
        {83, {79}, {81}, kDifferenceWrong},
        {86, {84}, {85}, kDifferenceWrong},
        {87, {79, 84}, {}, kTotalWrong},
        {88, {81, 85}, {}, kTotalWrong},
        {89, {87}, {88}, kDifferenceWrong},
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
                       {187, {159, 181}, {186}, kDividendDifferenceWrong}});
    return s;
}

std::vector<Condition> tradeConditions() {
    std::vector<int> dividends;
    for (int column = 142; column <= 191; ++column) dividends.push_back(column);
    return {
        {{79, 84}, {27}, {"2"}, 146},
        {dividends, {27}, {"2"}, 147, Condition::Need::None},
        {{76, 77, 78}, {27}, {"2"}, 148, Condition::Need::None},
    };
}

FormTable tradeForm(const char* root, std::vector<Column> columns) {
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
        .groupConflictMessage = 174,
        .groupBy = {15, 17, 18, 19, 20},
        .idColumn = 15,
        .contractorColumn = 15,
        .columns = std::move(columns),
        .dates = tradeDates(),
        .conditions = tradeConditions(),
        .sums = tradeSums(),
    };
}

}  // namespace

const FormTable& TradeReportForm() {
    static const FormTable form = tradeForm("SPA385", firstFormColumns());
    return form;
}

const FormTable& TradeReportSecondForm() {
    static const FormTable form = tradeForm("SPB385", secondFormColumns());
    return form;
}

}  // namespace conv
