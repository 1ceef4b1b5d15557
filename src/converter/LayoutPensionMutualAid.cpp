// The national-pension and mutual-aid premium certificates as their forms lay them out.
#include "converter/FormLayout.h"

namespace conv {
namespace {

// The certified amounts of one declared year (the line's first column).
Line certifiedYear(const char* label, int first) {
    // Five cells per declared year, date first. E.g. certifiedYear("当年分", 16) gives columns 19
    // (the date), then 16, 17, 18 and 21, with column 20 not shown. The calls at 16, 22 and 28
    // thus use the blocks 16–21, 22–27 and 28–33. Each line's five cells sit under the last five
    // of the section's six headings.
    return {label,
            {{first + 3, Shown::Date},
             {first, Shown::Amount},
             {first + 1, Shown::Amount},
             {first + 2, Shown::Amount},
             {first + 5, Shown::Amount}}};
}

// A year of monthly payment marks (the row's first column is the year's era).
Line paymentYear(int first) {
    // Thirteen cells: the year at column `first`, then the twelve months at first+2 to first+13,
    // with first+1 not shown. E.g. first 34 gives the year at 34 and January to December at 36 to
    // 47.
    Line line{nullptr, {{first, Shown::Date}}};
    for (int month = 1; month <= 12; ++month)
        line.cells.push_back({first + 1 + month, Shown::Code, nullptr, {"済", "見"}});
    return line;
}

std::vector<Line> paymentYears() {
    std::vector<Line> lines;
    // Thirteen rows fourteen columns apart: row 0 starts at 34 and row 12 at 34+168=202, whose
    // December is column 215. That is just below column 216, which the 期間外納付 section shows.
    for (int row = 0; row < 13; ++row) lines.push_back(paymentYear(34 + 14 * row));
    return lines;
}

// A month's premium and its note.
std::vector<Line> months() {
    static const char* const names[] = {"１月", "２月", "３月", "４月",   "５月",   "６月",
                                        "７月", "８月", "９月", "１０月", "１１月", "１２月"};
    std::vector<Line> lines;
    for (int month = 0; month < 12; ++month)
        lines.push_back({names[month], {{24 + 2 * month, Shown::Amount}, {25 + 2 * month}}});
    return lines;
}

}  // namespace

const FormLayout& NationalPensionLayout() {
    // Built once on the first call and shared. The certified blocks (16–33), the payment rows
    // (34–215) and the special-reason fields (217–219) come between the premium fields and the
    // issuer's 224–226.
    static const FormLayout layout{
        .heading = {{4, Shown::Date, "年分"}, {220, Shown::Date}},
        .issuerCaption = "発行者",
        .issuer = {{224, Shown::Text, "発行者"}, {225}, {226}},
        .sections =
            {
                {"被保険者", {{6}, {7}, {8}}},
                {"社会保険料",
                 {{2, Shown::Code, nullptr, {"国民年金保険料", "国民年金基金掛金"}},
                  {3, Shown::Code, nullptr, {"無", "有"}},
                  {9, Shown::Date},
                  {11, Shown::Date},
                  {13, Shown::Amount},
                  {14, Shown::Amount},
                  {15, Shown::Amount}}},
                {"証明額",
                 {},
                 {"", "申込年分", "納付済額", "見込額", "合計額", "証明額"},
                 {certifiedYear("当年分", 16), certifiedYear("翌年分", 22), certifiedYear("翌々年分", 28)}},
                {"納付状況の内訳（済：納付済　見：見込）",
                 {},
                 {"納付対象年", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
                 paymentYears()},
                {"特例事由", {{217, Shown::Code, nullptr, {"該当", "非該当"}}, {218}, {219, Shown::Amount}}},
                {"期間外納付", {{216}}},
            },
    };
    return layout;
}

const FormLayout& MutualAidLayout() {
    // Built once and shared. The month rows take columns 24 to 47, between the contract's fields
    // (17 to 23) and the remark at 48.
    static const FormLayout layout{
        .heading = {{2, Shown::Date, "年分"}, {49, Shown::Date}},
        .issuerCaption = "発行者",
        .issuer = {{53}, {54}},
        .sections =
            {
                {"加入者",
                 {{5},
                  {6},
                  {7},
                  {4, Shown::Code, nullptr, {"小規模企業共済掛金", "個人型確定拠出年金（iDeCo）"}}}},
                {"掛金の額",
                 {{10, Shown::Date},
                  {11, Shown::Amount},
                  {12, Shown::Date},
                  {13, Shown::Date},
                  {14, Shown::Amount},
                  {16, Shown::Amount},
                  {15, Shown::Amount}}},
                {"契約", {{17, Shown::Date}, {21, Shown::Amount}, {22}, {23}}},
                {"月別の払込額", {}, {"月", "金額", "備考"}, months()},
                {"備考", {{48}}},
            },
    };
    return layout;
}

}  // namespace conv
