#pragma once
// The transfer and delivery pages look alike in both editions; only their control ids and the
// coding of their dates differ. These build a page's control table and item rows from its ids.
#include <vector>

#include "views/trade_report/ZqCTradeTabPage.h"

namespace trade_pages {

struct DateIds {
    int era, year, month, day;
};

struct TransferIds {
    int kind, issue, shares, amount;
    DateIds date;
    int category;
};

struct DeliveryIds {
    int kind, issue, shares, dividend, incomeTax, residentTax;
    int deductionInner, deductionOuter;  // 上場株式配当等控除額 and its "外"; 0 where the edition lacks it
    int foreignTax;
    DateIds delivered, paid;
};

std::vector<platform::ControlRow> TransferControls(const TransferIds& ids);
std::vector<ZqCTabPage::PageItem> TransferItems(const TransferIds& ids, ZqCTradeTabPage::Edition edition);
std::vector<ZqCTradeTabPage::EraDate> TransferDates(const TransferIds& ids, ZqCTradeTabPage::Edition edition);
std::vector<ZqCTradeTabPage::NumberField> TransferNumbers(const TransferIds& ids);

std::vector<platform::ControlRow> DeliveryControls(const DeliveryIds& ids);
std::vector<ZqCTabPage::PageItem> DeliveryItems(const DeliveryIds& ids, ZqCTradeTabPage::Edition edition);
std::vector<ZqCTradeTabPage::EraDate> DeliveryDates(const DeliveryIds& ids, ZqCTradeTabPage::Edition edition);
std::vector<ZqCTradeTabPage::NumberField> DeliveryNumbers(const DeliveryIds& ids);

// "支払状況①" … and "交付状況①" …; nullptr outside the pages.
const char* TransferCaption(int pageIndex);
const char* DeliveryCaption(int pageIndex);

}  // namespace trade_pages
