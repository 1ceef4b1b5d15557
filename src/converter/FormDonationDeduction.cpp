// The certificate concerning the donation deduction: one record per donation; the donations that
// share a donor grouping code go into one delivery file per donor, under the donor's and the
// issuer's items.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {

using namespace columns;

// The table is built once, on the first call, as a function-local static whose initialisation C++
// makes thread-safe. Every caller then shares the one table.
const FormTable& DonationDeductionForm() {
    // Column references count from 1 in the order listed. For example, idColumn 5 is 寄附者ＩＤ and
    // contractorColumn 3 is 寄附者の氏名, and the date 寄附年月日 uses columns 18, 19 and 20. The 証明書発行年月日
    // date takes its era from column 8, and 年分 takes its year from 13 and its era from 12. The
    // condition ties column 15 (適用条文（その他）) to column 14 (寄附の種類) holding "8", reported with message
    // 206.
    static const FormTable form{
        .formCode = "004",
        .root = "DND004",
        .vr = "1.0",
        .edition = "001",
        .title = "寄附金控除に関する証明書",
        .fileTitle = "寄附金控除に関する証明書",
        .family = Family::Deduction,
        .groupLimit = 1010,
        .groupLimitMessage = 210,
        .groupConflictMessage = 119,
        .idColumn = 5,
        .contractorColumn = 3,
        .columns =
            {
                Kind(),
                Grouping("寄附者別XML作成用グルーピングコード"),
                PerFile(Text("寄附者の氏名", 100, true)),
                PerFile(Text("寄附者の住所", 200)),
                PerFile(HalfText("寄附者ＩＤ", 20)),
                PerFile(Text("証明書発行者名", 50, true)),
                PerFile(CorporateNumber("証明書発行者法人番号")),
                PerFile(EraPart("証明書発行年月日（元号）", {"5"})),
                PerFile(EraYearPart("証明書発行年月日（年）")),
                PerFile(MonthPart("証明書発行年月日（月）")),
                PerFile(DayPart("証明書発行年月日（日）")),
                PerFile(EraPart("年分（元号）", {"4", "5"})),
                PerFile(EraYearPart("年分（年）")),
                PerFile(Code("寄附の種類", {"1", "2", "3", "4", "5", "6", "7", "8"}, true)),
                PerFile(Text("適用条文（その他）", 100)),
                PerFile(Amount("年間寄附額", 9999999999999)),
                HalfText("寄附番号", 50),
                YearPart("寄附年月日（年）"),
                MonthPart("寄附年月日（月）"),
                DayPart("寄附年月日（日）"),
                Text("寄附を受けた団体の名称", 90),
                CorporateNumber("寄附を受けた団体の法人番号"),
                Required(Amount("寄附金額", 9999999999999)),
                MultiLine(Text("備考", 100)),
                Code("キャンセル有り", {"0", "1"}),
            },
        .dates = {{"証明書発行年月日", 9, 10, 11, true, 8},
                  {"年分", 13, 0, 0, true, 12},
                  {"寄附年月日", 18, 19, 20}},
        .conditions = {{{15}, {OneOf({14}, {"8"})}, 206}},
    };
    // The reference stays valid for the rest of the program, so callers may keep it.
    return form;
}

}  // namespace conv
