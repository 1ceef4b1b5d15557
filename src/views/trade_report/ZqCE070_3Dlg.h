#pragma once
// A dividend-amount page of the trade report's first form edition: one of five kinds of amount of
// 配当等の額及び源泉徴収税額等, the last two in the short layout (⑦ and ⑬, or ⑧ and ⑭).
#include "views/trade_report/ZqCDividendTabPage.h"

class ZqCE070_3Dlg : public ZqCDividendTabPage {
  public:
    static constexpr int IDD = 161;
    static constexpr int kPages = 5;

    explicit ZqCE070_3Dlg(int pageIndex);
    // The tab's caption ("配当等" …) and the kind's name shown on the page ("配当等の額" …), UTF-8.
    static const char* TabCaption(int pageIndex);
    static const char* Title(int pageIndex);
};
