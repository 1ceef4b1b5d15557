#pragma once
// What tells the two form editions of the trade-report input screen apart: the ids of their
// controls, screen codes and check kind, the items only one of them has, which amounts and common
// items they know, how their header joins the broker's telephone and corporate numbers, and their
// tab pages. Everything else the screen does is the same for both (ZqCTradeReportView).
#include <array>
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"
#include "views/trade_report/ZqCTradeTabGroup.h"

// The screen's controls by their part on the screen; each edition gives their ids.
enum TradeControl {
    TC_PAGE_LABEL_TOP,
    TC_PAGE_TOP,
    TC_PREV_TOP,
    TC_NEXT_TOP,
    TC_PAGE_LABEL_BOTTOM,
    TC_PAGE_BOTTOM,
    TC_PREV_BOTTOM,
    TC_NEXT_BOTTOM,
    TC_BACK,
    TC_COMPLETE,
    TC_MARKER,
    TC_ADD,
    TC_DELETE,
    TC_TAX_YEAR,
    TC_ADDRESS,
    TC_PREVIOUS_ADDRESS,
    TC_KANA,
    TC_NAME,
    TC_BIRTH_ERA,
    TC_BIRTH_YEAR,
    TC_BIRTH_MONTH,
    TC_BIRTH_DAY,
    TC_HOKAN,
    TC_SHINYO,
    TC_HAITO,
    TC_OPEN_ERA,
    TC_OPEN_YEAR,
    TC_OPEN_MONTH,
    TC_OPEN_DAY,
    TC_WITHHELD,      // 有
    TC_NOT_WITHHELD,  // 無
    TC_TRANSFER_TAB,
    TC_DELIVERY_TAB,
    TC_DIVIDEND_TAB,
    TC_INCOME_TAX,
    TC_RESIDENT_TAX,
    TC_FOREIGN_TAX,
    TC_LISTED1,
    TC_LISTED1_FOREIGN,
    TC_LISTED2,
    TC_LISTED2_FOREIGN,
    TC_LISTED_DIFFERENCE,
    TC_MARGIN1,
    TC_MARGIN2,
    TC_MARGIN_DIFFERENCE,
    TC_TOTAL1,
    TC_TOTAL2,
    TC_TOTAL3,
    TC_BROKER_ADDRESS,
    TC_BROKER_NAME,
    TC_BROKER_PHONE,
    TC_BROKER_CORPORATE_NUMBER,
    TC_REMARKS,
    TC_COUNT
};

struct TradeReportEdition {
    int screenId;
    const char* className;    // "ZqCE075View"
    const char* handlerCode;  // "E075"
    int screenKind;           // of verifyDeductionData
    std::array<int, TC_COUNT> ids;
    // Item 433, the opening date's era number followed by its year in two places.
    bool writesEraYearCode;
    // The remarks (437) travel with the holder items to the pages shown after a completion.
    bool cachesRemarks;
    std::vector<DATA_KEY> amountKeys;     // trimmed for the check and normalised for storage
    std::vector<DATA_KEY> copiedKeys;     // a completed page's items copied into the run's other pages
    std::vector<DATA_KEY> fromFirstKeys;  // page 1's items a later page shows
    // The read-only telephone and corporate numbers from the main screen's common items (CP932).
    std::string (*brokerPhone)(const DataKeyMap& common);
    std::string (*brokerCorporateNumber)(const DataKeyMap& common);
    // The transfer, delivery and dividend-amount tab bars, in this order.
    std::array<ZqCTradeTabGroup::Family, 3> tabs;

    int id(TradeControl control) const { return ids[control]; }

    // The keys of the ranges (first and last included), in order.
    static std::vector<DATA_KEY> KeyRanges(std::initializer_list<std::pair<DATA_KEY, DATA_KEY>> ranges);
    // "<base>①", "<base>②" ... for `count` pages (UTF-8).
    static std::vector<std::string> NumberedPrefixes(const char* base, int count);
};
