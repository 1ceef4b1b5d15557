// The life- and earthquake-insurance premium certificates as their forms lay them out.
#include "converter/FormLayout.h"

namespace conv {
namespace {

// The premium, its dividend and the certified (or declared) amount of one kind of insurance, each
// after the caption the premium screen gives it.
Line premiums(const char* label, int first, const char* premium, const char* dividend,
              const char* certified) {
    // Gives three adjacent columns starting at `first`, all shown as amounts. E.g. premiums("一般",
    // 28, …) yields columns 28, 29 and 30 with the premium, dividend and certified captions in
    // that order. So `first` must be the premium's column, and the next two its dividend and its
    // certified amount.
    return {label,
            {{first, Shown::Amount, premium},
             {first + 1, Shown::Amount, dividend},
             {first + 2, Shown::Amount, certified}}};
}

}  // namespace

// The premium lines follow the form, not the column numbers. In the new system the general premium
// starts at column 28, care-medical at 31 and annuity at 25. The reference block runs from 43 down
// to 34.
const FormLayout& LifeInsuranceLayout() {
    // A function-local static, built on the first call (C++ makes that initialization thread-safe)
    // and shared by every later caller. The ten premiums() calls start at 19, 22, … 46. Together
    // they take columns 19 to 48, none twice, and no other field of the layout falls in that
    // range.
    static const FormLayout layout{
        .heading = {{51, Shown::Year, "年分（西暦）"}, {63, Shown::Date}},
        .issuerCaption = "生命保険会社等",
        .issuer = {{49, Shown::Text, "生命保険会社等の名称"}, {50, Shown::Text, "生命保険会社等の法人番号"}},
        .sections =
            {
                {"ご契約内容",
                 {{4},
                  {5},
                  {7},
                  {8},
                  {9},
                  {10, Shown::Date, "受取人生年月日（西暦）"},
                  {53, Shown::Date, "契約日（西暦）"},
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
                {"年金", {{13}, {14, Shown::Term}, {15, Shown::Date, "年金支払開始日（西暦）"}}},
                {"新制度（平成24年1月1日以後に締結した契約）",
                 {},
                 {},
                 {premiums("一般", 28, "一般生命保険料（Ｅ）", "配当金（相当額）（Ｆ）",
                           "一般証明額（Ｅ－Ｆ）"),
                  premiums("介護医療", 31, "介護医療保険料（Ｇ）", "配当金（相当額）（Ｈ）",
                           "介護医療証明額（Ｇ－Ｈ）"),
                  premiums("年金", 25, "個人年金保険料（Ｉ）", "配当金（相当額）（Ｊ）",
                           "個人年金証明額（Ｉ－Ｊ）")}},
                {"旧制度（平成23年12月31日以前に締結した契約）",
                 {},
                 {},
                 {premiums("一般", 22, "一般生命保険料（Ａ）", "配当金（相当額）（Ｂ）",
                           "一般証明額（Ａ－Ｂ）"),
                  premiums("年金", 19, "個人年金保険料（Ｃ）", "配当金（相当額）（Ｄ）",
                           "個人年金証明額（Ｃ－Ｄ）")}},
                {"転換等一時払保険料",
                 {{57, Shown::Amount, "一般生命保険料"},
                  {58, Shown::Amount, "介護医療保険料"},
                  {56, Shown::Amount, "個人年金保険料"}}},
                {"参考（12月末までの払込予定の保険料を含む申告額）",
                 {},
                 {},
                 {premiums("新制度　一般", 43, "一般生命保険料（ｅ）", "配当金（相当額）（ｆ）",
                           "一般申告額（ｅ－ｆ）"),
                  premiums("新制度　介護医療", 46, "介護医療保険料（ｇ）", "配当金（相当額）（ｈ）",
                           "介護医療申告額（ｇ－ｈ）"),
                  premiums("新制度　年金", 40, "個人年金保険料（ｉ）", "配当金（相当額）（ｊ）",
                           "個人年金申告額（ｉ－ｊ）"),
                  premiums("旧制度　一般", 37, "一般生命保険料（ａ）", "配当金（相当額）（ｂ）",
                           "一般申告額（ａ－ｂ）"),
                  premiums("旧制度　年金", 34, "個人年金保険料（ｃ）", "配当金（相当額）（ｄ）",
                           "個人年金申告額（ｃ－ｄ）")}},
                {"その他特記事項", {{67}}},
            },
        .titleColumn = 3,
    };
    return layout;
}

// Each coded field of the earthquake certificate carries its own name list: column 7 has four
// names, column 6 three, column 24 five and column 13 two.
const FormLayout& EarthquakeInsuranceLayout() {
    // Each premium section pairs an amount with its deductible part: columns 25 and 26 for
    // earthquake insurance, 27 and 28 for old long-term damage insurance. Both sections are in the
    // layout whichever premium kind column 6 holds. Built once on the first call and shared.
    static const FormLayout layout{
        .heading = {{18, Shown::Year, "年分（西暦）"}, {19, Shown::Date}},
        .issuerCaption = "損害保険会社等",
        .issuer = {{22, Shown::Text, "損害保険会社等の名称"}, {23, Shown::Text, "損害保険会社等の法人番号"}},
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
                {"基本契約保険期間",
                 {{9, Shown::Date, "開始日"},
                  {12, Shown::Term, "期間"},
                  {13, Shown::Code, nullptr, {"満期返戻金あり", "満期返戻金なし"}}}},
                // The term of the earthquake insurance, whatever premium the certificate is for.
                {"地震保険期間（旧長期損害保険期間）",
                 {{14, Shown::Date, "開始日"}, {17, Shown::Term, "期間"}}},
                {"地震保険", {{25, Shown::Amount}, {26, Shown::Amount, "控除対象保険料"}}},
                {"旧長期損害保険", {{27, Shown::Amount}, {28, Shown::Amount, "控除対象保険料"}}},
                {"その他特記事項", {{29}}},
            },
    };
    return layout;
}

}  // namespace conv
