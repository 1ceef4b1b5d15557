#pragma once
// A dividend-amount page of the trade report's second form edition: one of six columns of
// 配当等の額及び源泉徴収税額等, the 上場株式配当等控除額 column with its "外" amounts.
#include "views/trade_report/ZqCDividendTabPage.h"

class ZqCE075_3Dlg : public ZqCDividendTabPage {
  public:
    static constexpr int IDD = 2433;
    static constexpr int kPages = 6;

    explicit ZqCE075_3Dlg(int pageIndex);
    // The tab's caption ("配当等" …) and the page's title ("配当等の額" …), UTF-8.
    static const char* TabCaption(int pageIndex);
    static const char* Title(int pageIndex);
};
