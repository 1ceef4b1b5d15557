// The social-insurance premium certificate for national-pension premiums: one record per
// certificate, one delivery file each. The certified year gives the year of the certified period;
// three year lines of certified amounts and thirteen years of monthly payment marks follow.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {
namespace {

using namespace columns;

// Three year lines of certified amounts start at column 16, and thirteen rows of monthly marks
// start at column 34; every later column number follows from these.
constexpr int kLines = 3, kLineStart = 16, kRows = 13, kRowStart = 34;

int line(int r) { return kLineStart + 6 * r; }  // 納付済額, 見込額, 合計額, era, year, 証明額
// Each row has fourteen columns: row 0 is 34 to 47, and row 12 is 202 to 215, so the trailing
// items start at 216.
int row(int r) { return kRowStart + 14 * r; }   // era, year, January to December

// Builds all 226 columns. The 15 fixed ones put the certified year at 4 and 5 and the insured's
// name at 7 (contractorColumn).
std::vector<Column> pensionColumns() {
    std::vector<Column> c = {
        Kind(),
        Code("社会保険料種別", {"1", "2"}, true),
        Code("前納分", {"1", "2"}, true),
        EraPart("証明年分（元号）", {"4", "5"}),
        EraYearPart("証明年分（年）"),
        Text("基礎年金番号等", 15, true),
        Text("被保険者氏名", 100, true),
        Text("被保険者住所", 200, true),
        MonthPart("証明期間（自）（月）"),
        DayPart("証明期間（自）（日）"),
        MonthPart("証明期間（至）（月）"),
        DayPart("証明期間（至）（日）"),
        Amount("納付済額", kAmount15),
        Amount("見込額", kAmount15),
        Amount("合計額", kAmount15),
    };
    static const char* const lines[kLines][6] = {
        {"証明額（当年分）納付済額", "証明額（当年分）見込額", "証明額（当年分）合計額", "証明額（当年分）申告年分（元号）",
         "証明額（当年分）申告年分（年）", "証明額（当年分）証明額"},
        {"証明額（翌年分）納付済額", "証明額（翌年分）見込額", "証明額（翌年分）合計額", "証明額（翌年分）申告年分（元号）",
         "証明額（翌年分）申告年分（年）", "証明額（翌年分）証明額"},
        {"証明額（翌々年分）納付済額", "証明額（翌々年分）見込額", "証明額（翌々年分）合計額",
         "証明額（翌々年分）申告年分（元号）", "証明額（翌々年分）申告年分（年）", "証明額（翌々年分）証明額"},
    };
    for (const auto& captions : lines) {
        c.insert(c.end(), {Amount(captions[0], kAmount15), Amount(captions[1], kAmount15), Amount(captions[2], kAmount15),
                           EraPart(captions[3], {"4", "5"}), EraYearPart(captions[4]), Amount(captions[5], kAmount15)});
    }
    static const char* const months[12] = {"１月", "２月", "３月", "４月", "５月", "６月",
                                            "７月", "８月", "９月", "１０月", "１１月", "１２月"};
    // Every row repeats the same captions, so only a row's column numbers tell the rows apart.
    for (int r = 0; r < kRows; ++r) {
        c.push_back(EraPart("納付対象年（元号）", {"4", "5"}));
        c.push_back(EraYearPart("納付対象年（年）"));
        for (const char* month : months) c.push_back(Code(month, {"1", "2"}));
    }
    // These end the record: 証明日 takes 220 to 223, and the ユニークコード at 226 is idColumn.
    c.insert(c.end(), {
                          MultiLine(Text("期間外納付保有メッセージ", 100)),
                          Code("特例事由申出表示", {"1", "2"}),
                          MultiLine(Text("特定事由申出（再掲）", 100)),
                          Amount("特例保険料額", kAmount15),
                          EraPart("証明日（元号）", {"4", "5"}),
                          EraYearPart("証明日（年）"),
                          MonthPart("証明日（月）"),
                          DayPart("証明日（日）"),
                          Text("発行者", 100, true),
                          Text("発行団体", 100),
                          Text("ユニークコード", 20, true),
                      });
    return c;
}

std::vector<DateGroup> pensionDates() {
    std::vector<DateGroup> d = {
        {"証明年分", 5, 0, 0, true, 4},
        {"証明期間（自）", 5, 9, 10, false, 4, true, 213},
        {"証明期間（至）", 5, 11, 12, false, 4, true, 213},
        {"証明日", 221, 222, 223, true, 220},
    };
    for (int r = 0; r < kLines; ++r) d.push_back({"申告年分", line(r) + 4, 0, 0, false, line(r) + 3, false, 215});
    for (int r = 0; r < kRows; ++r) d.push_back({"納付対象年", row(r) + 1, 0, 0, false, row(r), false, 217});
    return d;
}

// For each line, its era and year are tied under 215 to the line's amounts being given, and its
// 証明額 under 216 to the era and year being given. For each row, its era and year are tied under 217
// to its months being given, and the months under 218 to the era and year being given.
std::vector<Condition> pensionConditions() {
    std::vector<Condition> c;
    for (int r = 0; r < kLines; ++r) {
        int b = line(r);
        for (int eraOrYear : {b + 3, b + 4}) c.push_back({{eraOrYear}, {Given({b, b + 1, b + 2, b + 5})}, 215});
        c.push_back({{b + 5}, {Given({b + 3, b + 4})}, 216});
    }
    for (int r = 0; r < kRows; ++r) {
        int b = row(r);
        std::vector<int> months;
        // These are the months of one row; for row 0, b is 34, so January to December are 36 to
        // 47.
        for (int m = 1; m <= 12; ++m) months.push_back(b + 1 + m);
        for (int eraOrYear : {b, b + 1}) c.push_back({{eraOrYear}, {Given(months)}, 217});
        c.push_back({months, {Given({b, b + 1})}, 218});
    }
    return c;
}

// Collects the era-and-year pairs of the lines under message 219 and those of the rows under 220;
// for example, the line groups are {19, 20}, {25, 26} and {31, 32}.
std::vector<Distinct> pensionDistinct() {
    Distinct lines{{}, 219}, rows{{}, 220};
    for (int r = 0; r < kLines; ++r) lines.groups.push_back({line(r) + 3, line(r) + 4});
    for (int r = 0; r < kRows; ++r) rows.groups.push_back({row(r), row(r) + 1});
    return {lines, rows};
}

}  // namespace

// Returns the certificate's table. The helper functions run once, when the static is built.
const FormTable& NationalPensionForm() {
    static const FormTable form{
        .formCode = "005",
        .root = "NPI005",
        .vr = "1.0",
        .edition = "001",
        .title = "社会保険料（国民年金保険料等）控除証明書",
        .fileTitle = "国民年金保険料等控除証明書",
        .family = Family::Deduction,
        .idColumn = 226,
        .contractorColumn = 7,
        .columns = pensionColumns(),
        .dates = pensionDates(),
        .periods = {{1, 2, 214, 0, false}},
        .conditions = pensionConditions(),
        .distinct = pensionDistinct(),
    };
    return form;
}

}  // namespace conv
