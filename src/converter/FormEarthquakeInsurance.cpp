// The earthquake-insurance premium certificate: one record per policy, grouped per contractor like
// the life-insurance certificate.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {

using namespace columns;

// Returns the certificate's table as one static object shared by every caller.
const FormTable& EarthquakeInsuranceForm() {
    // Columns count from 1: 3 is the policy number (idColumn), 5 is the contractor
    // (contractorColumn), and the three dates are 9 to 11, 14 to 16 and 19 to 21. The conditions
    // tie columns 25 and 26 to column 6 holding 1 or 3 (message 112), and columns 27 and 28 to
    // column 6 holding 2 or 3 (message 113). Only code 3 is in both sets, so a record with code 1
    // and column 27 filled falls under 113.
    static const FormTable form{
        .formCode = "002",
        .root = "EQI002",
        .vr = "1.1",
        .edition = "001",
        .title = "地震保険料控除証明書",
        .fileTitle = "地震保険料控除証明書",
        .family = Family::Deduction,
        .groupLimit = 100,
        .groupLimitMessage = 82,
        .groupConflictMessage = 119,
        .idColumn = 3,
        .contractorColumn = 5,
        .columns =
            {
                Kind(),
                Grouping("契約者別XML作成用グルーピングコード"),
                Text("証券番号", 30, true),
                Text("証券番号枝番", 5),
                PerFile(Text("契約者名", 100, true)),
                Code("保険料控除の対象となる保険料", {"1", "2", "3"}, true),
                Code("保険の対象", {"1", "2", "3", "4"}),
                Text("被保険者名", 100),
                YearPart("基本契約の保険期間（始期）（年）"),
                MonthPart("基本契約の保険期間（始期）（月）"),
                DayPart("基本契約の保険期間（始期）（日）"),
                Term("基本契約の保険期間（年）"),
                Code("満期返戻金の有無", {"1", "2"}),
                YearPart("旧長期損害保険期間（始期）（年）"),
                MonthPart("旧長期損害保険期間（始期）（月）"),
                DayPart("旧長期損害保険期間（始期）（日）"),
                Term("旧長期損害保険期間（年）"),
                Year("年分（西暦）", true),
                YearPart("証明日（年）"),
                MonthPart("証明日（月）"),
                DayPart("証明日（日）"),
                PerFile(Text("損害保険会社等の名称", 50, true)),
                PerFile(CorporateNumber("損害保険会社等の法人番号")),
                Code("払込方法", {"1", "2", "3", "4", "5"}),
                Amount("地震保険料", kAmount15, -kAmount15),
                Amount("地震保険料（控除対象額）", kAmount15, -kAmount15),
                Amount("旧長期損害保険料", kAmount15, -kAmount15),
                Amount("旧長期損害保険料（控除対象額）", kAmount15, -kAmount15),
                MultiLine(Text("その他特記事項", 500)),
            },
        .dates = {{"基本契約の保険期間（始期）", 9, 10, 11},
                  {"旧長期損害保険期間（始期）", 14, 15, 16},
                  {"証明日", 19, 20, 21, true}},
        .conditions = {{{25}, {OneOf({6}, {"1", "3"})}, 112},
                       {{26}, {OneOf({6}, {"1", "3"})}, 112},
                       {{27}, {OneOf({6}, {"2", "3"})}, 113},
                       {{28}, {OneOf({6}, {"2", "3"})}, 113}},
    };
    // Callers keep this reference, since FormLayoutOf compares this object's address.
    return form;
}

}  // namespace conv
