#pragma once
// The trade-report input screen of the first form edition (tax years up to 令和元年): SD00E070,
// checked as screen kind 19, with six transfer, four delivery and five dividend-amount pages. Beside
// the second edition it stores the account-opening era-year code (433) and carries the remarks with
// the holder items from page to page.
#include "views/trade_report/ZqCTradeReportView.h"

class ZqCE070View : public ZqCTradeReportView {
    Q_OBJECT
  public:
    static constexpr int kScreenId = 158;
    static constexpr int kMarkerId = 1610;

    ZqCE070View();
};
