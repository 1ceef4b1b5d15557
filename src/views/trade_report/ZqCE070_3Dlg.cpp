/*
 * Supplies the first edition's dividend table to ZqCDividendTabPage, with the tab captions and
 * titles for its five pages. Rows with only three keys leave pages 3 and 4 at 0. As a result those
 * pages show only ⑦, ⑧, ⑬, ⑭ and the totals ⑨ and ⑮, and the hiddenOn masks hide the rest of what
 * is stored.
 */
#include "views/trade_report/ZqCE070_3Dlg.h"

namespace {

// Pages (bits) that keep a cell's key but hide it: ⑯ and ⑰ on the tax pages, ⑱ and ⑲ on the
// dividend page, and in the short layout the row the kind lacks.
constexpr unsigned kTaxPages = (1u << 1) | (1u << 2);
// Bit p is page p in TabCaption's order: 0 is 配当等, 3 is 特別分配金 and 4 is 外国所得税.
constexpr unsigned kDividendPage = 1u << 0;
constexpr unsigned kSpecialPage = 1u << 3;
constexpr unsigned kForeignPage = 1u << 4;

// The kinds 配当等の額, 源泉徴収税額, 配当割額 (full layout), 特別分配金の額 (⑦, ⑬) and 外国所得税の額
// (⑧, ⑭); the last two keep a block of six keys, ⑦ ⑧ ⑬ ⑭ ⑨ ⑮.
const ZqCDividendTabPage::Layout& AmountTable() {
    using P = ZqCDividendTabPage;
    // A function-local static, built once and kept alive for the pages that hold a reference to
    // it; keys arrays shorter than five are zero-filled. ⑦ has keys {607, 623, 639, 652, 658} and
    // kForeignPage, so page 3 shows it under 652, while page 4 stores 658 but hides it.
    static const P::Layout layout = {
        "ZqCE070_3Dlg",
        ZqCE070_3Dlg::IDD,
        ZqCE070_3Dlg::kPages,
        2050,
        {"配当等の額", "源泉徴収税額(所得税)", "配当割額(住民税)", "特別分配金の額", "外国所得税の額"},
        {
            {"④株式、出資又は基金",
             2092,
             P::AMOUNT,
             P::LISTED,
             {604, 620, 636},
             2060,
             {2061},
             0,
             "特定上場株式等の配当等"},
            {"⑤特定株式投資信託", 2093, P::AMOUNT, P::LISTED, {605, 621, 637}, 2062, {2063}},
            {"⑥投資信託又は特定受益証券発行信託(⑤、⑦及び⑧以外)",
             2094,
             P::AMOUNT,
             P::LISTED,
             {606, 622, 638},
             2064,
             {2065}},
            {"⑦オープン型証券投資信託",
             2095,
             P::AMOUNT,
             P::LISTED,
             {607, 623, 639, 652, 658},
             2066,
             {2067},
             kForeignPage},
            {"⑧国外株式又は国外投資信託等",
             2096,
             P::AMOUNT,
             P::LISTED,
             {608, 624, 640, 653, 659},
             2068,
             {2069},
             kSpecialPage},
            {"⑨合計(④＋⑤＋⑥＋⑦＋⑧)", 2104, P::TOTAL, P::LISTED, {616, 632, 648, 656, 662}, 0, {}},
            {"⑩公社債", 2097, P::AMOUNT, P::OTHER, {609, 625, 641}, 2072, {2073}, 0, "上記以外のもの"},
            {"⑪社債的受益権", 2098, P::AMOUNT, P::OTHER, {610, 626, 642}, 2074, {2075}},
            {"⑫投資信託又は特定受益証券発行信託(⑬及び⑭以外)",
             2099,
             P::AMOUNT,
             P::OTHER,
             {611, 627, 643},
             2076,
             {2077}},
            {"⑬オープン型証券投資信託",
             2100,
             P::AMOUNT,
             P::OTHER,
             {612, 628, 644, 654, 660},
             2078,
             {2079},
             kForeignPage},
            {"⑭国外公社債等又は国外投資信託等",
             2101,
             P::AMOUNT,
             P::OTHER,
             {613, 629, 645, 655, 661},
             2080,
             {2081},
             kSpecialPage},
            {"⑮合計(⑩＋⑪＋⑫＋⑬＋⑭)", 2105, P::TOTAL, P::OTHER, {617, 633, 649, 657, 663}, 0, {}},
            {"⑯譲渡損失の金額", 2102, P::AMOUNT, P::TRANSFER_LOSS, {614, 630, 646}, 2084, {2085}, kTaxPages},
            {"⑰差引金額(⑨＋⑮－⑯)", 2106, P::TOTAL, P::NET_AMOUNT, {618, 634, 650}, 2086, {2087}, kTaxPages},
            {"⑱納付税額", 2103, P::AMOUNT, P::TAX_PAID, {615, 631, 647}, 2088, {2089}, kDividendPage},
            {"⑲還付税額(⑨＋⑮－⑱)", 2107, P::TOTAL, P::REFUND, {619, 635, 651}, 2090, {2091}, kDividendPage},
        },
    };
    return layout;
}

}  // namespace

// Every page shares the one static table and differs only by its index.
ZqCE070_3Dlg::ZqCE070_3Dlg(int pageIndex) : ZqCDividendTabPage(AmountTable(), FIRST_EDITION, pageIndex) {}

const char* ZqCE070_3Dlg::TabCaption(int pageIndex) {
    static constexpr const char* kCaptions[kPages] = {"配当等", "源泉徴収税", "配当割", "特別分配金",
                                                      "外国所得税"};
    // An index out of range gives nullptr.
    return pageIndex >= 0 && pageIndex < kPages ? kCaptions[pageIndex] : nullptr;
}

const char* ZqCE070_3Dlg::Title(int pageIndex) {
    // Reads the layout's titles, so the heading drawn on the page and the view's titles are the
    // same text.
    return pageIndex >= 0 && pageIndex < kPages ? AmountTable().titles[static_cast<std::size_t>(pageIndex)]
                                                : nullptr;
}
