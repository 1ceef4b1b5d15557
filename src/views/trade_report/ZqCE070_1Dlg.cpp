/*
 * Builds a first-edition transfer page. The control ids in kIds feed the shared trade_pages
 * builders for its controls, items, dates and number fields, and 11 matches the view's eleven-key
 * block per transfer page.
 */
#include "views/trade_report/ZqCE070_1Dlg.h"

#include "views/trade_report/ZqCTradePageTables.h"

namespace {

constexpr trade_pages::TransferIds kIds = {2000, 2001, 2002, 2003, {2004, 2005, 2006, 2007}, 2008};

}  // namespace

ZqCE070_1Dlg::ZqCE070_1Dlg(int pageIndex)
    : ZqCTradeTabPage(IDD, "ZqCE070_1Dlg", FIRST_EDITION, pageIndex, kPages, 11,
                      trade_pages::TransferControls(kIds), trade_pages::TransferItems(kIds, FIRST_EDITION),
                      trade_pages::TransferDates(kIds, FIRST_EDITION), trade_pages::TransferNumbers(kIds),
                      kIds.kind, kIds.category) {}

const char* ZqCE070_1Dlg::TabCaption(int pageIndex) {
    return trade_pages::TransferCaption(pageIndex);
}
