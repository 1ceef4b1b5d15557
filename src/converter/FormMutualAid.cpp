// The small-enterprise mutual-aid premium certificate: one record per certificate, one delivery
// file each. The certified year stands twice in the record and gives the year of the periods.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {
namespace {

using namespace columns;

// Builds the columns in record order, where a column's number is its position plus 1.
std::vector<Column> mutualAidColumns() {
    // Columns 8 and 9 repeat the certified year's era and year (columns 2 and 3) and are hidden.
    // Column 5 is the name (contractorColumn).
    std::vector<Column> c = {
        Kind(),
        EraPart("証明年分（元号）", {"4", "5"}),
        EraYearPart("証明年分（年）"),
        Code("掛金種別", {"1", "2"}, true),
        Text("氏名", 100, true),
        Text("住所", 200),
        Text("共済契約者番号／基礎年金番号", 20, true),
        Hidden(EraPart("証明年分（元号）", {"4", "5"})),
        Hidden(EraYearPart("証明年分（年）")),
        MonthPart("払込済額期間（至）（月）"),
        Amount("払込済額", kAmount15),
        MonthPart("払込予定額期間（自）（月）"),
        MonthPart("払込予定額期間（至）（月）"),
        Amount("払込予定額", kAmount15),
        Amount("控除合計額", kAmount15),
        Amount("前納減額金", kAmount15),
        EraPart("契約年月日（元号）", {"3", "4", "5"}),
        EraYearPart("契約年月日（年）"),
        MonthPart("契約年月日（月）"),
        DayPart("契約年月日（日）"),
        Amount("掛金月額", kAmount15),
        Text("払込方法", 15),
        Text("払込月", 15),
    };
    // Each month adds an amount column and a remark column, from 24 and 25 for January to 46 and
    // 47 for December.
    static const char* const months[12][2] = {
        {"１月（金額）", "１月（備考）"},   {"２月（金額）", "２月（備考）"},   {"３月（金額）", "３月（備考）"},
        {"４月（金額）", "４月（備考）"},   {"５月（金額）", "５月（備考）"},   {"６月（金額）", "６月（備考）"},
        {"７月（金額）", "７月（備考）"},   {"８月（金額）", "８月（備考）"},   {"９月（金額）", "９月（備考）"},
        {"１０月（金額）", "１０月（備考）"}, {"１１月（金額）", "１１月（備考）"}, {"１２月（金額）", "１２月（備考）"},
    };
    for (const auto& month : months) c.insert(c.end(), {Amount(month[0], kAmount15), Text(month[1], 20)});
    // These take columns 48 to 54: 証明日 is era 49 with 50 to 52, and 54 is the ユニークコード used as
    // idColumn.
    c.insert(c.end(), {
                          MultiLine(Text("備考", 300)),
                          EraPart("証明日（元号）", {"4", "5"}),
                          EraYearPart("証明日（年）"),
                          MonthPart("証明日（月）"),
                          DayPart("証明日（日）"),
                          Text("発行者", 100, true),
                          Text("ユニークコード", 20, true),
                      });
    return c;
}

}  // namespace

// Returns the certificate's table, built once on the first call.
const FormTable& MutualAidForm() {
    // No Grouping column is listed, so groupingColumn() gives 0 for this form. The three
    // payment-period dates name the certified year's columns 2 and 3 as their era and year, beside
    // their own month column.
    static const FormTable form{
        .formCode = "006",
        .root = "MAI006",
        .vr = "1.0",
        .edition = "001",
        .title = "小規模企業共済等掛金控除証明書",
        .fileTitle = "小規模企業共済等掛金控除証明書",
        .family = Family::Deduction,
        .idColumn = 54,
        .contractorColumn = 5,
        .columns = mutualAidColumns(),
        .dates = {{"証明年分", 3, 0, 0, true, 2},
                  {"払込済額期間（至）", 3, 10, 0, false, 2, true},
                  {"払込予定額期間（自）", 3, 12, 0, false, 2, true},
                  {"払込予定額期間（至）", 3, 13, 0, false, 2, true},
                  {"契約年月日", 18, 19, 20, false, 17},
                  {"証明日", 50, 51, 52, true, 49}},
        .periods = {{2, 3, 221, 0, false}},
        // The certified year written a second time must be the same year.
        .sums = {{8, {2}, {}, 224}, {9, {3}, {}, 224}},
    };
    return form;
}

}  // namespace conv
