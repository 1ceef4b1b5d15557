#pragma once
// The trade-report input screen of the second form edition (tax years from 令和2): SD00E075, checked
// as screen kind 23, with six transfer, four delivery and six dividend-amount pages.
#include "views/trade_report/ZqCTradeReportView.h"

class ZqCE075View : public ZqCTradeReportView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 2430;
    static constexpr int kMarkerId = 2444;

    ZqCE075View();
};
