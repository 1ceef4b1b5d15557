// The year-end balance certificate of housing loans: one record per loan; the loans that share a
// debtor grouping code go into one delivery file per borrower, under the borrower's and the
// creditor's items.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {

using namespace columns;

// Returns the loan certificate's table, built once as a static object. Column 4 is the borrower's
// name (contractorColumn) and column 46 is 番号 (idColumn). The loan dates take era codes 3 to 5,
// while the balance and certificate dates take only 4 and 5; ValuesMessage maps these two sets to
// messages 222 and 195. The repayment-period dates have a day of 0, so DateOf reads only their
// era, year and month.
const FormTable& LoanBalanceForm() {
    // The conditions pair each 有無 code with the columns it governs. The joint debtors 22 to 26 are
    // tied to column 21 holding "1" (192) and, under Need::None, holding "2" (197). The deferral
    // columns 28 and 29 are tied to column 27 holding "1" (193). The advance-rent amount 31 is
    // tied to column 30 holding "1" (194) and, under Need::None, holding "2" (198).
    static const FormTable form{
        .formCode = "001",
        .root = "YEB001",
        .vr = "1.0",
        .edition = "001",
        .title = "住宅取得資金に係る借入金の年末残高等証明書",
        .fileTitle = "年末残高等証明書",
        .family = Family::Certificate,
        .groupLimit = 10,
        .groupLimitMessage = 189,
        .groupConflictMessage = 190,
        .idColumn = 46,
        .contractorColumn = 4,
        .columns =
            {
                Kind(),
                Grouping("債務者別XML作成用グルーピングコード"),
                PerFile(Text("住宅取得資金の借入れ等をしている者の住所", 200, true)),
                PerFile(Text("住宅取得資金の借入れ等をしている者の氏名", 50, true)),
                Code("住宅借入金等の内訳", {"1", "2", "3"}, true),
                Required(Amount("住宅借入金等の金額（年末残高）", kAmount15)),
                EraPart("当初借入年月日（元号）", {"3", "4", "5"}),
                EraYearPart("当初借入年月日（年）"),
                MonthPart("当初借入年月日（月）"),
                DayPart("当初借入年月日（日）"),
                Amount("住宅借入金等の金額（当初金額）", kAmount15),
                EraPart("償還期間又は賦払期間（自）（元号）", {"3", "4", "5"}),
                EraYearPart("償還期間又は賦払期間（自）（年）"),
                MonthPart("償還期間又は賦払期間（自）（月）"),
                EraPart("償還期間又は賦払期間（至）（元号）", {"3", "4", "5"}),
                EraYearPart("償還期間又は賦払期間（至）（年）"),
                MonthPart("償還期間又は賦払期間（至）（月）"),
                Number("償還期間又は賦払期間（年）", 0, 99),
                Number("償還期間又は賦払期間（月間）", 0, 99),
                Amount("居住用家屋の取得の対価等の額又は増改築等に要した費用の額", kAmount15),
                Code("連帯債務者の有無", {"1", "2"}),
                Text("連帯債務者１", 50),
                Text("連帯債務者２", 50),
                Text("連帯債務者３", 50),
                Text("連帯債務者４", 50),
                Text("連帯債務者５", 50),
                Code("死亡時一括償還の有無", {"1", "2"}),
                Number("据置期間（年）", 0, 99),
                Number("据置期間（月間）", 0, 99),
                Code("前払賃料融資額の有無", {"1", "2"}),
                Amount("融資額", kAmount15),
                EraPart("残高基準日（元号）", {"4", "5"}),
                EraYearPart("残高基準日（年）"),
                MonthPart("残高基準日（月）"),
                DayPart("残高基準日（日）"),
                EraPart("証明年月日（元号）", {"4", "5"}),
                EraYearPart("証明年月日（年）"),
                MonthPart("証明年月日（月）"),
                DayPart("証明年月日（日）"),
                PerFile(Text("住宅借入金等に係る債権者等の所在地", 200, true)),
                PerFile(Text("住宅借入金等に係る債権者等の名称", 50, true)),
                PerFile(Text("住宅借入金等に係る債権者等の事業免許番号等", 50)),
                PerFile(CorporateNumber("債権者等の法人番号")),
                PerFile(Text("債権者等の支店名等", 50)),
                PerFile(Text("連絡先", 50)),
                PerFile(Text("番号", 15)),
                PerFile(Number("発行回数", 0, 99)),
                PerFile(MultiLine(Text("その他", 500))),
            },
        .dates = {{"当初借入年月日", 8, 9, 10, true, 7},
                  {"償還期間又は賦払期間（自）", 13, 14, 0, false, 12},
                  {"償還期間又は賦払期間（至）", 16, 17, 0, false, 15},
                  {"残高基準日", 33, 34, 35, false, 32},
                  {"証明年月日", 37, 38, 39, true, 36}},
        .periods = {{1, 2}},
        .conditions = {{{22, 23, 24, 25, 26}, {OneOf({21}, {"1"})}, 192},
                       {{28, 29}, {OneOf({27}, {"1"})}, 193},
                       {{31}, {OneOf({30}, {"1"})}, 194},
                       {{22, 23, 24, 25, 26}, {OneOf({21}, {"2"})}, 197, Condition::Need::None},
                       {{31}, {OneOf({30}, {"2"})}, 198, Condition::Need::None}},
    };
    // Callers keep this reference, since FormLayoutOf compares this object's address.
    return form;
}

}  // namespace conv
