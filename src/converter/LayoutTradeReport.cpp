// The specified-account annual trade report as its form lays it out, one sheet per account
// holder: the transfers and deliveries of every page of the holder's file in the form's tables.
// The second form adds the dividend deductions to the same tables.
#include "converter/FormLayout.h"

namespace conv {
namespace {

Field amount(int column) {
    return column ? Field{column, Shown::Amount} : Field{0};
}

// The six transfers of a page.
std::vector<Line> transfers() {
    std::vector<Line> lines;
    for (int r = 0; r < 6; ++r) {
        int b = 28 + 8 * r;
        lines.push_back(
            {nullptr,
             {{b}, {b + 1}, {b + 2, Shown::Number}, {b + 3, Shown::Amount}, {b + 4, Shown::Date}, {b + 7}}});
    }
    return lines;
}

// The four deliveries of a page; the second form's deductions of each follow in `extra`.
std::vector<Line> deliveries(bool second) {
    std::vector<Line> lines;
    for (int r = 0; r < 4; ++r) {
        int b = 90 + 13 * r;
        Line line{nullptr,
                  {{b},
                   {b + 1},
                   {b + 2, Shown::Number},
                   {b + 3, Shown::Amount},
                   {b + 4, Shown::Amount},
                   {b + 5, Shown::Amount},
                   {b + 6, Shown::Amount},
                   {b + 7, Shown::Date},
                   {b + 10, Shown::Date}}};
        if (second) line.cells.insert(line.cells.end(), {amount(199 + 2 * r), amount(200 + 2 * r)});
        lines.push_back(line);
    }
    return lines;
}

// The dividend amounts line by line, as the amount pages of the screen name the lines: dividends,
// income tax, resident tax, special distributions, foreign tax, and in the second form the outer
// and inner deduction figures; then the transfer loss and the net, paid and refunded taxes.
std::vector<Line> dividendLines(bool second) {
    struct Row {
        const char* label;
        const char* secondLabel;  // the second form's screen's, where it differs
        int columns[5];
        int deductions;  // the second form's first deduction column, 0 for none
    };
    static const Row rows[] = {
        {"④株式、出資又は基金", nullptr, {142, 143, 144, 0, 0}, 207},
        {"⑤特定株式投資信託", nullptr, {145, 146, 147, 0, 0}, 209},
        {"⑥投資信託又は特定受益証券発行信託（⑤、⑦及び⑧以外）", nullptr, {148, 149, 150, 0, 0}, 211},
        {"⑦オープン型証券投資信託", nullptr, {151, 152, 153, 154, 0}, 213},
        {"⑧国外株式又は国外投資信託等", nullptr, {155, 156, 157, 0, 158}, 0},
        {"⑨合計（④＋⑤＋⑥＋⑦＋⑧）", "⑨合計", {159, 160, 161, 162, 163}, 215},
        {"⑩公社債", nullptr, {164, 165, 166, 0, 0}, 0},
        {"⑪社債的受益権", nullptr, {167, 168, 169, 0, 0}, 217},
        {"⑫投資信託又は特定受益証券発行信託（⑬及び⑭以外）", nullptr, {170, 171, 172, 0, 0}, 219},
        {"⑬オープン型証券投資信託", nullptr, {173, 174, 175, 176, 0}, 221},
        {"⑭国外公社債等又は国外投資信託等", nullptr, {177, 178, 179, 0, 180}, 0},
        {"⑮合計（⑩＋⑪＋⑫＋⑬＋⑭）", "⑮合計", {181, 182, 183, 184, 185}, 223},
        {"⑯譲渡損失の金額", nullptr, {186, 0, 0, 0, 0}, 0},
        {"⑰差引金額（⑨＋⑮－⑯）", "⑰差引金額", {187, 0, 0, 0, 0}, 0},
        {"⑱納付税額", nullptr, {0, 188, 189, 0, 0}, 0},
        {"⑲還付税額（⑨＋⑮－⑱）", "⑲還付税額", {0, 190, 191, 0, 0}, 0},
    };
    std::vector<Line> lines;
    for (const Row& row : rows) {
        Line line{second && row.secondLabel ? row.secondLabel : row.label, {}};
        for (int column : row.columns) line.cells.push_back(amount(column));
        if (second)
            line.cells.insert(line.cells.end(),
                              {amount(row.deductions), amount(row.deductions ? row.deductions + 1 : 0)});
        lines.push_back(line);
    }
    return lines;
}

std::vector<const char*> withDeductions(std::vector<const char*> headings, bool second, const char* outer,
                                        const char* inner) {
    if (second) headings.insert(headings.end(), {outer, inner});
    return headings;
}

FormLayout tradeLayout(bool second) {
    return {
        .heading = {{11, Shown::Date}},
        .issuerCaption = "金融商品取引業者等",
        .issuer = {{5, Shown::Text, "名称"},
                   {4, Shown::Text, "所在地"},
                   {6, Shown::Phone, "電話番号"},
                   {197, Shown::Text, "法人番号"}},
        .sections =
            {
                {"支払を受ける者",
                 {{12},
                  {16},
                  {14},
                  {15},
                  {17, Shown::Date},
                  {21, Shown::Check, "保管"},
                  {22, Shown::Check, "信用"},
                  {23, Shown::Check, "配当等"},
                  {24, Shown::Date},
                  {27, Shown::Code, nullptr, {"有", "無"}}}},
                {"譲渡の対価の支払状況",
                 {},
                 {"種類", "銘柄", "株（口）数又は額面金額", "譲渡の対価の額", "譲渡年月日", "譲渡区分"},
                 transfers(),
                 true},
                {"譲渡に係る年間取引損益及び源泉徴収税額等",
                 {},
                 {"区分", "①譲渡の対価の額（収入金額）", "②取得費及び譲渡に要した費用の額等",
                  "③差引金額（譲渡所得等の金額）"},
                 {{"上場分", {amount(79), amount(81), amount(83)}},
                  {"上場分（外書き）", {amount(80), amount(82), amount(0)}},
                  {"特定信用分", {amount(84), amount(85), amount(86)}},
                  {"合計", {amount(87), amount(88), amount(89)}}}},
                {"源泉徴収税額等", {{76, Shown::Amount}, {77, Shown::Amount}, {78, Shown::Amount}}},
                {.caption = "配当等の交付状況",
                 .headings =
                     withDeductions({"種類", "銘柄", "株（口）数又は額面金額", "配当等の額（特別分配金の額）",
                                     "源泉徴収税額（所得税）", "配当割額（住民税）", "外国所得税の額",
                                     "交付年月日", "支払確定又は支払年月日"},
                                    second, "上場株式配当等控除額", "控除所得税相当額"),
                 .lines = deliveries(second),
                 .everyRecord = true,
                 .wide = true},
                // Beside the first form's five columns of amounts its line labels have a line's room at
                // the usual size; beside the second form's seven they have not.
                {.caption = "配当等の額及び源泉徴収税額等",
                 .headings =
                     withDeductions({"種類", "配当等の額", "源泉徴収税額（所得税）", "配当割額（住民税）",
                                     "特別分配金の額", "外国所得税の額"},
                                    second, "上場株式配当等控除額（外書き）", "控除所得税相当額（内書き）"),
                 .lines = dividendLines(second),
                 .wide = second},
                {"摘要", {}, {"摘要"}, {{nullptr, {{192}}}}, true},
            },
        .wholeFile = true,
    };
}

}  // namespace

const FormLayout& TradeReportLayout() {
    static const FormLayout layout = tradeLayout(false);
    return layout;
}

const FormLayout& TradeReportSecondLayout() {
    static const FormLayout layout = tradeLayout(true);
    return layout;
}

}  // namespace conv
