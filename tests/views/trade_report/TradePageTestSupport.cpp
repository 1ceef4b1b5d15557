#include "views/trade_report/TradePageTestSupport.h"

#include "platform/FormTesting.h"
#include "views/trade_report/ZqCE070_1Dlg.h"
#include "views/trade_report/ZqCE070_2Dlg.h"
#include "views/trade_report/ZqCE070_3Dlg.h"
#include "views/trade_report/ZqCE075_1Dlg.h"
#include "views/trade_report/ZqCE075_2Dlg.h"
#include "views/trade_report/ZqCE075_3Dlg.h"

namespace trade_pages_test {

namespace {

// Collects caption(p) for each p from 0 up to pages; a count of 0 or less gives an empty list.
std::vector<const char*> Captions(const char* (*caption)(int), int pages) {
    std::vector<const char*> captions;
    for (int p = 0; p < pages; ++p) captions.push_back(caption(p));
    return captions;
}

}  // namespace

const char* EditionName(Edition edition) {
    // Any edition other than kFirst is named "second".
    return edition == kFirst ? "first" : "second";
}

std::unique_ptr<ZqCDividendTabPage> MakeDividendPage(Edition edition, int pageIndex) {
    if (edition == kFirst) return std::make_unique<ZqCE070_3Dlg>(pageIndex);
    return std::make_unique<ZqCE075_3Dlg>(pageIndex);
}

std::unique_ptr<ZqCTradeTabPage> MakePage(Family family, Edition edition, int pageIndex) {
    switch (family) {
        case TRANSFER:
            if (edition == kFirst) return std::make_unique<ZqCE070_1Dlg>(pageIndex);
            return std::make_unique<ZqCE075_1Dlg>(pageIndex);
        case DELIVERY:
            if (edition == kFirst) return std::make_unique<ZqCE070_2Dlg>(pageIndex);
            return std::make_unique<ZqCE075_2Dlg>(pageIndex);
        case DIVIDEND:
            break;
    }
    // DIVIDEND, and any value outside the three cases, falls through to the dividend page maker.
    return MakeDividendPage(edition, pageIndex);
}

int TabBarOf(Family family) {
    // Any family other than TRANSFER or DELIVERY maps to the dividend bar.
    return family == TRANSFER ? kTransferTabs : family == DELIVERY ? kDeliveryTabs : kDividendTabs;
}

std::set<DATA_KEY> KeysOf(const DataKeyMap& items) {
    std::set<DATA_KEY> keys;
    for (const auto& [key, value] : items) keys.insert(key);
    return keys;
}

std::set<DATA_KEY> KeyRange(DATA_KEY first, DATA_KEY last, std::initializer_list<DATA_KEY> more) {
    std::set<DATA_KEY> keys(more);
    // The range is inclusive: KeyRange(5, 7, {2}) gives {2, 5, 6, 7}. Duplicates collapse, and
    // when first > last only `more` is kept.
    for (DATA_KEY key = first; key <= last; ++key) keys.insert(key);
    return keys;
}

TradePageTest::TradePageTest()
    : host({{kTransferTabs, Captions(ZqCE075_1Dlg::TabCaption, ZqCE075_1Dlg::kPages)},
            {kDeliveryTabs, Captions(ZqCE075_2Dlg::TabCaption, ZqCE075_2Dlg::kPages)},
            {kDividendTabs, Captions(ZqCE075_3Dlg::TabCaption, ZqCE075_3Dlg::kPages)}}) {}

ZqCTradeTabPage& TradePageTest::Place(Family family, Edition edition, int pageIndex) {
    // The host lets go of the page before it goes.
    host.Release();
    // Assigning destroys the previous page, which is why the host released it first.
    page = MakePage(family, edition, pageIndex);
    host.Place(*page, TabBarOf(family), pageIndex);
    return *page;
}

ZqCDividendTabPage& TradePageTest::PlaceDividend(Edition edition, int pageIndex) {
    // The downcast holds because Place with DIVIDEND always builds its page through
    // MakeDividendPage.
    return static_cast<ZqCDividendTabPage&>(Place(DIVIDEND, edition, pageIndex));
}

void TradePageTest::TypeAndLeave(int id, const std::string& utf8) {
    // The field is emptied first so the committed text does not join what it held; Tab then moves
    // focus out of it.
    page->setText(id, "");
    platform::FormTesting::commitText(*page, id, utf8);
    platform::FormTesting::key(*page, Qt::Key_Tab);
}

void TradePageTest::TearDown() {
    host.Release();
}

}  // namespace trade_pages_test
