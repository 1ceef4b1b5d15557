/*
 * Builds a first-edition delivery page from the shared trade_pages builders and the ids in kIds.
 * 21 matches the view's 21-key block per page, and paid.day is passed where the transfer page
 * passes its category.
 */
#include "views/trade_report/ZqCE070_2Dlg.h"

#include "views/trade_report/ZqCTradePageTables.h"

namespace {

// Two ids are 0 where the second edition's table has 2511 and 2512.
constexpr trade_pages::DeliveryIds kIds = {
    2020, 2021, 2022, 2023, 2024, 2025, 0, 0, 2026, {2027, 2028, 2029, 2030}, {2031, 2032, 2033, 2034}};

}  // namespace

ZqCE070_2Dlg::ZqCE070_2Dlg(int pageIndex)
    : ZqCTradeTabPage(IDD, "ZqCE070_2Dlg", FIRST_EDITION, pageIndex, kPages, 21,
                      trade_pages::DeliveryControls(kIds), trade_pages::DeliveryItems(kIds, FIRST_EDITION),
                      trade_pages::DeliveryDates(kIds, FIRST_EDITION), trade_pages::DeliveryNumbers(kIds),
                      kIds.kind, kIds.paid.day) {}

const char* ZqCE070_2Dlg::TabCaption(int pageIndex) {
    return trade_pages::DeliveryCaption(pageIndex);
}
