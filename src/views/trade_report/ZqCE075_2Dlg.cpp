/*
 * Builds a second-edition delivery page with the shared trade_pages builders. Its kIds fill the
 * two ids that the first edition leaves 0 (2511, 2512), and 21 and paid.day are passed as in the
 * first edition.
 */
#include "views/trade_report/ZqCE075_2Dlg.h"

#include "views/trade_report/ZqCTradePageTables.h"

namespace {

constexpr trade_pages::DeliveryIds kIds = {
    2496, 2497, 2498, 2499, 2500, 2501, 2511, 2512, 2502, {2503, 2504, 2505, 2506}, {2507, 2508, 2509, 2510}};

}  // namespace

ZqCE075_2Dlg::ZqCE075_2Dlg(int pageIndex)
    : ZqCTradeTabPage(IDD, "ZqCE075_2Dlg", SECOND_EDITION, pageIndex, kPages, 21,
                      trade_pages::DeliveryControls(kIds), trade_pages::DeliveryItems(kIds, SECOND_EDITION),
                      trade_pages::DeliveryDates(kIds, SECOND_EDITION), trade_pages::DeliveryNumbers(kIds),
                      kIds.kind, kIds.paid.day) {}

const char* ZqCE075_2Dlg::TabCaption(int pageIndex) {
    return trade_pages::DeliveryCaption(pageIndex);
}
