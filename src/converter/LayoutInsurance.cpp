// The life- and earthquake-insurance premium certificates as their forms lay them out.
#include "converter/FormLayout.h"

namespace conv {
namespace {

// The premium, the dividend and the certified (or declared) amount of one kind of insurance.
Line premiums(const char* label, int first) {
    return {label, {{first, Shown::Amount}, {first + 1, Shown::Amount}, {first + 2, Shown::Amount}}};
}

}  // namespace

const FormLayout& LifeInsuranceLayout() {
    static const FormLayout layout{
        .heading = {{51, Shown::Year, "年分"}, {63, Shown::Date}},
        .issuerCaption = "生命保険会社等",
        .issuer = {{49, Shown::Text, "名称"}, {50, Shown::Text, "法人番号"}},
        .sections =
            {
                {"ご契約内容",
                 {{4},
                  {5},
                  {7},
                  {8},
                  {9},
                  {10, Shown::Date},
                  {53, Shown::Date},
                  {6, Shown::Term},
                  {18, Shown::Term},
                  {52},
                  {59, Shown::Date},
                  {61, Shown::Date},
                  {66,
                   Shown::Code,
                   "適用制度",
                   {"新生命保険料控除制度", "旧生命保険料控除制度",
                    "新生命保険料控除制度及び旧生命保険料控除制度"}},
                  {68},
                  {69}}},
                {"年金", {{13}, {14, Shown::Term}, {15, Shown::Date}}},
                {"新制度（平成24年1月1日以後に締結した契約）",
                 {},
                 {"保険の種類", "保険料", "剰余金等", "証明額"},
                 {premiums("一般生命保険料", 28), premiums("介護医療保険料", 31),
                  premiums("個人年金保険料", 25)}},
                {"旧制度（平成23年12月31日以前に締結した契約）",
                 {},
                 {"保険の種類", "保険料", "剰余金等", "証明額"},
                 {premiums("一般生命保険料", 22), premiums("個人年金保険料", 19)}},
                {"転換一時払保険料",
                 {{57, Shown::Amount, "一般生命保険"},
                  {58, Shown::Amount, "介護医療保険"},
                  {56, Shown::Amount, "個人年金保険"}}},
                {"参考（12月末までの払込予定の保険料を含む申告額）",
                 {},
                 {"保険の種類", "保険料", "剰余金等", "申告額"},
                 {premiums("新制度　一般生命保険料", 43), premiums("新制度　介護医療保険料", 46),
                  premiums("新制度　個人年金保険料", 40), premiums("旧制度　一般生命保険料", 37),
                  premiums("旧制度　個人年金保険料", 34)}},
                {"その他特記事項", {{67}}},
            },
        .titleColumn = 3,
    };
    return layout;
}

const FormLayout& EarthquakeInsuranceLayout() {
    static const FormLayout layout{
        .heading = {{18, Shown::Year, "年分"}, {19, Shown::Date}},
        .issuerCaption = "損害保険会社等",
        .issuer = {{22, Shown::Text, "名称"}, {23, Shown::Text, "法人番号"}},
        .sections =
            {
                {"ご契約内容",
                 {{3},
                  {4},
                  {5},
                  {8},
                  {7, Shown::Code, nullptr, {"建物", "家財", "建物及び家財", "その他"}},
                  {6,
                   Shown::Code,
                   nullptr,
                   {"地震保険料", "旧長期損害保険料", "地震保険料及び旧長期損害保険料"}},
                  {24, Shown::Code, nullptr, {"年払", "一時払", "月払", "半年払", "その他"}}}},
                {"基本契約",
                 {{9, Shown::Date},
                  {12, Shown::Term},
                  {13, Shown::Code, nullptr, {"満期返戻金あり", "満期返戻金なし"}}}},
                {"旧長期損害保険契約", {{14, Shown::Date}, {17, Shown::Term}}},
                {"保険料",
                 {},
                 {"区分", "保険料", "控除対象額"},
                 {{"地震保険料", {{25, Shown::Amount}, {26, Shown::Amount}}},
                  {"旧長期損害保険料", {{27, Shown::Amount}, {28, Shown::Amount}}}}},
                {"その他特記事項", {{29}}},
            },
    };
    return layout;
}

}  // namespace conv
