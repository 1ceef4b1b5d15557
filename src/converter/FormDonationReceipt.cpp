// The donation receipt: one record per receipt; receipts that share a donor grouping code go into
// one delivery file per donor.
#include "converter/FormColumns.h"
#include "converter/Forms.h"

namespace conv {

using namespace columns;

// Returns the receipt's table. Every caller gets a reference to the same static object, and
// FormLayoutOf identifies the form by that object's address.
const FormTable& DonationReceiptForm() {
    // Columns count from 1 in the order listed: 3 is the receipt number (idColumn), 4 is the donor
    // (contractorColumn), and 10 to 12 are the received date. The one condition ties column 6 to
    // column 5 holding code "8", under message 85.
    static const FormTable form{
        .formCode = "003",
        .root = "DNR003",
        .vr = "1.0",
        .edition = "001",
        .title = "寄附金受領証明書",
        .fileTitle = "寄附金受領証明書",
        .family = Family::Deduction,
        .groupLimit = 1010,
        .groupLimitMessage = 210,
        .groupConflictMessage = 119,
        .idColumn = 3,
        .contractorColumn = 4,
        .columns =
            {
                Kind(),
                Grouping("寄附者別XML作成用グルーピングコード"),
                HalfText("領収書発行番号", 50, true),
                PerFile(Text("寄附者の氏名", 100, true)),
                Code("寄附の種類", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
                     true),
                Text("適用条文（その他）", 100),
                Required(Amount("寄附金額", kAmount15)),
                PerFile(Text("寄附を受けた団体名等", 100, true)),
                PerFile(Text("寄附を受けた団体の所在地", 100)),
                YearPart("受領年月日（年）"),
                MonthPart("受領年月日（月）"),
                DayPart("受領年月日（日）"),
                MultiLine(Text("但し書き", 100)),
                HalfText("その他寄附番号", 50),
            },
        .dates = {{"受領年月日", 10, 11, 12, true}},
        .conditions = {{{6}, {OneOf({5}, {"8"})}, 85}},
    };
    // Return by reference only, because a copy of the table would not match in FormLayoutOf.
    return form;
}

}  // namespace conv
