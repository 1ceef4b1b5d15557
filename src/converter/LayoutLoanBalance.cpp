// The year-end balance certificate of a housing loan as its form lays it out: one certificate per
// loan, under the borrower's and the creditor's items.
#include "converter/FormLayout.h"

namespace conv {

const FormLayout& LoanBalanceLayout() {
    // The yes/no names shared by the coded fields at columns 21, 27 and 30, each the first field
    // of its section; built once like the layout.
    static const std::vector<std::string_view> given = {"有", "無"};
    // The creditor's eight fields follow the form's order, not column order: 41, 40, 43, 44, 42,
    // then 45 to 47. The loan breakdown likewise puts column 32 before 7. The period section shows
    // columns 18 and 19 as plain numbers of years and months. Built once on the first call and
    // shared by every caller.
    static const FormLayout layout{
        .heading = {{36, Shown::Date}},
        .issuerCaption = "住宅借入金等に係る債権者等",
        .issuer = {{41, Shown::Text, "名称"},
                   {40, Shown::Text, "所在地"},
                   {43, Shown::Text, "債権者等の法人番号"},
                   {44, Shown::Text, "債権者等の支店名等"},
                   {42, Shown::Text, "事業免許番号等"},
                   {45},
                   {46},
                   {47, Shown::Number}},
        .sections =
            {
                {"住宅取得資金の借入れ等をしている者", {{3, Shown::Text, "住所"}, {4, Shown::Text, "氏名"}}},
                {"住宅借入金等の内訳",
                 {{5, Shown::Code, nullptr, {"住宅のみ", "土地等のみ", "住宅及び土地等"}},
                  {6, Shown::Amount, "年末残高"},
                  {32, Shown::Date},
                  {7, Shown::Date},
                  {11, Shown::Amount, "当初金額"},
                  {20, Shown::Amount}}},
                {"償還期間又は賦払期間",
                 {{12, Shown::Date, "自"},
                  {15, Shown::Date, "至"},
                  {18, Shown::Number, "年"},
                  {19, Shown::Number, "月間"}}},
                {"連帯債務者", {{21, Shown::Code, "連帯債務者", given}, {22}, {23}, {24}, {25}, {26}}},
                {"死亡時一括償還",
                 {{27, Shown::Code, "死亡時一括償還", given}, {28, Shown::Number}, {29, Shown::Number}}},
                {"前払賃料融資額", {{30, Shown::Code, "前払賃料融資額", given}, {31, Shown::Amount}}},
                {"その他", {{48}}},
            },
    };
    return layout;
}

}  // namespace conv
