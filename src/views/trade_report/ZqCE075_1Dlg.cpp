/*
 * Builds a second-edition transfer page. The ids in kIds feed the same trade_pages builders as the
 * first edition's page, now with SECOND_EDITION, and pass the same 11.
 */
#include "views/trade_report/ZqCE075_1Dlg.h"

#include "views/trade_report/ZqCTradePageTables.h"

namespace {

constexpr trade_pages::TransferIds kIds = {2487, 2488, 2489, 2490, {2491, 2492, 2493, 2494}, 2495};

}  // namespace

ZqCE075_1Dlg::ZqCE075_1Dlg(int pageIndex)
    : ZqCTradeTabPage(IDD, "ZqCE075_1Dlg", SECOND_EDITION, pageIndex, kPages, 11,
                      trade_pages::TransferControls(kIds), trade_pages::TransferItems(kIds, SECOND_EDITION),
                      trade_pages::TransferDates(kIds, SECOND_EDITION), trade_pages::TransferNumbers(kIds),
                      kIds.kind, kIds.category) {}

const char* ZqCE075_1Dlg::TabCaption(int pageIndex) {
    return trade_pages::TransferCaption(pageIndex);
}
