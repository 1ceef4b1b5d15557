// The donation receipt and the certificate concerning the donation deduction as their forms lay
// them out.
#include "converter/FormLayout.h"

namespace conv {

const FormLayout& DonationReceiptLayout() {
    // A function-local static: C++ builds it once, thread-safely, on the first call. Every later
    // call returns a reference to that same object.
    static const FormLayout layout{
        .heading = {{3}, {10, Shown::Date}},
        .issuerCaption = "寄附を受けた団体",
        .issuer = {{8, Shown::Text, "寄附を受けた団体名等"}, {9, Shown::Text, "寄附を受けた団体の所在地"}},
        .sections =
            {
                {"寄附者", {{4}}},
                {"寄附の内容",
                 {{5,
                   Shown::Code,
                   nullptr,
                   // In the order of the codes 1 to 16, as the screen's list names them.
                   {"国に対する寄附金", "都道府県、市区町村に対する寄附金", "日本赤十字支部に対する寄附金",
                    "共同募金会支部に対する寄附金", "政党及び政治資金団体に対する寄附金",
                    "認定NPO法人等に対する寄附金", "公益社団法人又は公益財団法人等に対する寄附金",
                    "上記以外の寄附金控除に該当する寄附金",
                    "国が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "都道府県が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "市区町村が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "日本赤十字社支部・共同募金会が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "認定NPO法人等が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "公益社団法人又は公益財団法人等が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "特定公益増進法人等が主催したイベント等に対する払戻請求権放棄に係る寄附金",
                    "一般事業者等が主催したイベント等に対する払戻請求権放棄に係る寄附金"}},
                  {7, Shown::Amount}}},
                {"適用条文（上記以外の寄附金）", {{6}}},
                {"但し書き", {{13}, {14}}},
            },
    };
    return layout;
}

// Unlike the receipt, the certificate dates two heading fields and adds a per-donation breakdown
// table.
const FormLayout& DonationDeductionLayout() {
    // The eight code names below are the receipt's first eight, in the same order. The breakdown's
    // seven headings caption, one for one, the seven cells of its single line: number, date at
    // column 18, name, corporate number, amount at column 23, note, and the cancellation check at
    // column 25. Like every layout here, it is built once on the first call and then shared.
    static const FormLayout layout{
        .heading = {{12, Shown::Date}, {8, Shown::Date, "証明書発行日"}},
        .issuerCaption = "証明書発行者",
        .issuer = {{6, Shown::Text, "証明書発行者名"}, {7, Shown::Text, "証明書発行者法人番号"}},
        .sections =
            {
                {"寄附者", {{3, Shown::Text, "寄附者の氏名"}, {4, Shown::Text, "寄附者の住所"}, {5}}},
                {"寄附の内容",
                 {{14,
                   Shown::Code,
                   nullptr,
                   {"国に対する寄附金", "都道府県、市区町村に対する寄附金", "日本赤十字支部に対する寄附金",
                    "共同募金会支部に対する寄附金", "政党及び政治資金団体に対する寄附金",
                    "認定NPO法人等に対する寄附金", "公益社団法人又は公益財団法人等に対する寄附金",
                    "上記以外の寄附金控除に該当する寄附金"}},
                  {16, Shown::Amount}}},
                {"適用条文（上記以外の寄附金）", {{15}}},
                {"寄附の内訳",
                 {},
                 {"寄附番号", "寄附年月日", "名称", "法人番号", "寄附金額", "備考", "キャンセル有り"},
                 {{nullptr,
                   {{17}, {18, Shown::Date}, {21}, {22}, {23, Shown::Amount}, {24}, {25, Shown::Check}}}},
                 true},
            },
        .wholeFile = true,
    };
    return layout;
}

}  // namespace conv
