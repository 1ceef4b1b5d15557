#pragma once
// A delivery page of the trade report's first form edition (配当等の交付状況): 種類, 銘柄,
// 株(口)数又は額面金額, the amounts of the delivery, 交付年月日 and 支払確定又は支払年月日.
#include <vector>

#include "views/trade_report/ZqCTradeTabPage.h"

class ZqCE070_2Dlg : public ZqCTradeTabPage {
  public:
    static constexpr int IDD = 160;
    static constexpr int kPages = 4;

    explicit ZqCE070_2Dlg(int pageIndex);
    // The tab's caption, UTF-8 ("交付状況①" …).
    static const char* TabCaption(int pageIndex);
    // The screen's five flags (保管, 信用, 配当等, 有, single report): the page is on while 配当等 and 有.
    void ApplyInputState(const std::vector<int>& flags) override { ApplyDeliveryState(flags); }
};
