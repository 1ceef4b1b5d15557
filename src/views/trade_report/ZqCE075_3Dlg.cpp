/*
 * Supplies the second edition's six-column dividend table to ZqCDividendTabPage, with the tab
 * captions and titles. No cell uses hiddenOn, so a key of 0 alone decides where a cell is lacking.
 * The "外" cells carry a key only on page 4 (上場株式), so their amounts and totals show there alone. ⑯
 * and ⑰ show only on page 0, and ⑱ and ⑲ only on pages 1 and 2.
 */
#include "views/trade_report/ZqCE075_3Dlg.h"

namespace {

// The columns 配当等の額, 源泉徴収税額, 配当割額, 特別分配金の額, 上場株式配当等控除額 (inner amounts, their
// "外" amounts beside them) and 外国所得税の額.
const ZqCDividendTabPage::Layout& AmountTable() {
    using P = ZqCDividendTabPage;
    // A function-local static that the pages keep a reference to. Page 3 (特別分配金) stores only ⑦, ⑬
    // and the totals ⑨ and ⑮, and page 5 stores only ⑧, ⑭, ⑨ and ⑮. On page 4, ⑧, ⑩ and ⑭ are
    // lacking, and with no ⑯ to ⑲ there, RecalcNet writes nothing.
    static const P::Layout layout = {
        "ZqCE075_3Dlg",
        ZqCE075_3Dlg::IDD,
        ZqCE075_3Dlg::kPages,
        2511,
        {"配当等の額", "源泉徴収税額(所得税)", "配当割額(住民税)", "特別分配金の額", "上場株式配当等控除額",
         "外国所得税の額"},
        {
            {"④株式、出資又は基金",
             2548,
             P::AMOUNT,
             P::LISTED,
             {604, 620, 636, 0, 665, 0},
             2516,
             {2517},
             0,
             "特定上場株式等の配当等"},
            {nullptr, 2564, P::AMOUNT, P::LISTED_OUTER, {0, 0, 0, 0, 666, 0}, 0, {2565, 2566}},
            {"⑤特定株式投資信託", 2549, P::AMOUNT, P::LISTED, {605, 621, 637, 0, 667, 0}, 2518, {2519}},
            {nullptr, 2567, P::AMOUNT, P::LISTED_OUTER, {0, 0, 0, 0, 668, 0}, 0, {2568, 2569}},
            {"⑥投資信託又は特定受益証券発行信託(⑤、⑦及び⑧以外)",
             2550,
             P::AMOUNT,
             P::LISTED,
             {606, 622, 638, 0, 669, 0},
             2520,
             {2521}},
            {nullptr, 2570, P::AMOUNT, P::LISTED_OUTER, {0, 0, 0, 0, 670, 0}, 0, {2571, 2572}},
            {"⑦オープン型証券投資信託",
             2551,
             P::AMOUNT,
             P::LISTED,
             {607, 623, 639, 652, 671, 0},
             2522,
             {2523}},
            {nullptr, 2573, P::AMOUNT, P::LISTED_OUTER, {0, 0, 0, 0, 672, 0}, 0, {2574, 2575}},
            {"⑧国外株式又は国外投資信託等",
             2552,
             P::AMOUNT,
             P::LISTED,
             {608, 624, 640, 0, 0, 659},
             2524,
             {2525}},
            {"⑨合計", 2560, P::TOTAL, P::LISTED, {616, 632, 648, 656, 673, 662}, 0, {}},
            {nullptr, 2597, P::TOTAL, P::LISTED_OUTER, {0, 0, 0, 0, 674, 0}, 0, {2581, 2598}},
            {"⑩公社債",
             2553,
             P::AMOUNT,
             P::OTHER,
             {609, 625, 641, 0, 0, 0},
             2528,
             {2529},
             0,
             "上記以外のもの"},
            {"⑪社債的受益権", 2554, P::AMOUNT, P::OTHER, {610, 626, 642, 0, 675, 0}, 2530, {2531}},
            {nullptr, 2585, P::AMOUNT, P::OTHER_OUTER, {0, 0, 0, 0, 676, 0}, 0, {2586, 2587}},
            {"⑫投資信託又は特定受益証券発行信託(⑬及び⑭以外)",
             2555,
             P::AMOUNT,
             P::OTHER,
             {611, 627, 643, 0, 677, 0},
             2532,
             {2533}},
            {nullptr, 2588, P::AMOUNT, P::OTHER_OUTER, {0, 0, 0, 0, 678, 0}, 0, {2589, 2590}},
            {"⑬オープン型証券投資信託",
             2556,
             P::AMOUNT,
             P::OTHER,
             {612, 628, 644, 654, 679, 0},
             2534,
             {2535}},
            {nullptr, 2591, P::AMOUNT, P::OTHER_OUTER, {0, 0, 0, 0, 680, 0}, 0, {2592, 2593}},
            {"⑭国外公社債等又は国外投資信託等",
             2557,
             P::AMOUNT,
             P::OTHER,
             {613, 629, 645, 0, 0, 661},
             2536,
             {2537}},
            {"⑮合計", 2561, P::TOTAL, P::OTHER, {617, 633, 649, 657, 681, 663}, 0, {}},
            {nullptr, 2595, P::TOTAL, P::OTHER_OUTER, {0, 0, 0, 0, 682, 0}, 0, {2594, 2596}},
            {"⑯譲渡損失の金額", 2558, P::AMOUNT, P::TRANSFER_LOSS, {614, 0, 0, 0, 0, 0}, 2540, {2541}},
            {"⑰差引金額", 2562, P::TOTAL, P::NET_AMOUNT, {618, 0, 0, 0, 0, 0}, 2542, {2543}},
            {"⑱納付税額", 2559, P::AMOUNT, P::TAX_PAID, {0, 631, 647, 0, 0, 0}, 2544, {2545}},
            {"⑲還付税額", 2563, P::TOTAL, P::REFUND, {0, 635, 651, 0, 0, 0}, 2546, {2547}},
        },
    };
    return layout;
}

}  // namespace

// With SECOND_EDITION, totals load as stored and are not recomputed after loading.
ZqCE075_3Dlg::ZqCE075_3Dlg(int pageIndex) : ZqCDividendTabPage(AmountTable(), SECOND_EDITION, pageIndex) {}

const char* ZqCE075_3Dlg::TabCaption(int pageIndex) {
    static constexpr const char* kCaptions[kPages] = {"配当等",     "源泉徴収税", "配当割",
                                                      "特別分配金", "上場株式",   "外国所得税"};
    // An index out of range gives nullptr.
    return pageIndex >= 0 && pageIndex < kPages ? kCaptions[pageIndex] : nullptr;
}

const char* ZqCE075_3Dlg::Title(int pageIndex) {
    // Reads the same static table the page draws from.
    return pageIndex >= 0 && pageIndex < kPages ? AmountTable().titles[static_cast<std::size_t>(pageIndex)]
                                                : nullptr;
}
