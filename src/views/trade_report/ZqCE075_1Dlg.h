#pragma once
// A transfer page of the trade report's second form edition (譲渡の対価の支払状況): 種類, 銘柄,
// 株(口)数又は額面金額, 譲渡の対価の額, 譲渡年月日 and 譲渡区分 of the page's transfer.
#include "views/trade_report/ZqCTradeTabPage.h"

class ZqCE075_1Dlg : public ZqCTradeTabPage {
  public:
    static constexpr int IDD = 2431;
    static constexpr int kPages = 6;

    explicit ZqCE075_1Dlg(int pageIndex);
    // The tab's caption, UTF-8 ("支払状況①" …).
    static const char* TabCaption(int pageIndex);
};
