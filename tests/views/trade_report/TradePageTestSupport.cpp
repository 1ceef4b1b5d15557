#include "views/trade_report/TradePageTestSupport.h"

#include <QApplication>
#include <QTest>

#include "platform/FormTesting.h"
#include "views/trade_report/ZqCE070_1Dlg.h"
#include "views/trade_report/ZqCE070_2Dlg.h"
#include "views/trade_report/ZqCE070_3Dlg.h"
#include "views/trade_report/ZqCE075_1Dlg.h"
#include "views/trade_report/ZqCE075_2Dlg.h"
#include "views/trade_report/ZqCE075_3Dlg.h"

namespace trade_pages_test {

const char* EditionName(Edition edition) {
    return edition == kFirst ? "first" : "second";
}

HostScreen::HostScreen() {
    using platform::ControlKind;
    build({{kTransferTabs, ControlKind::TabBar, ""},
           {kDeliveryTabs, ControlKind::TabBar, ""},
           {kDividendTabs, ControlKind::TabBar, ""}});
    for (int p = 0; p < 6; ++p) addTab(kTransferTabs, ZqCE075_1Dlg::TabCaption(p));
    for (int p = 0; p < 4; ++p) addTab(kDeliveryTabs, ZqCE075_2Dlg::TabCaption(p));
    for (int p = 0; p < 6; ++p) addTab(kDividendTabs, ZqCE075_3Dlg::TabCaption(p));
}

platform::LRESULT HostScreen::onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) {
    notices.push_back({msg, wParam, lParam});
    return 0;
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
    return MakeDividendPage(edition, pageIndex);
}

void ApplyInputState(ZqCTradeTabPage& page, const std::vector<int>& flags) {
    if (auto* second = dynamic_cast<ZqCE075_2Dlg*>(&page))
        second->ApplyInputState(flags);
    else if (auto* first = dynamic_cast<ZqCE070_2Dlg*>(&page))
        first->ApplyInputState(flags);
    else if (auto* dividend = dynamic_cast<ZqCDividendTabPage*>(&page))
        dividend->ApplyInputState(flags);
    else
        ADD_FAILURE() << "no input state on this page";
}

int TabBarOf(Family family) {
    return family == TRANSFER ? kTransferTabs : family == DELIVERY ? kDeliveryTabs : kDividendTabs;
}

std::set<DATA_KEY> KeysOf(const DataKeyMap& items) {
    std::set<DATA_KEY> keys;
    for (const auto& [key, value] : items) keys.insert(key);
    return keys;
}

std::set<DATA_KEY> KeyRange(DATA_KEY first, DATA_KEY last, std::initializer_list<DATA_KEY> more) {
    std::set<DATA_KEY> keys(more);
    for (DATA_KEY key = first; key <= last; ++key) keys.insert(key);
    return keys;
}

ZqCTradeTabPage& TradePageTest::Place(Family family, Edition edition, int pageIndex) {
    // The host lets go of the page before it goes.
    for (int bar : {kTransferTabs, kDeliveryTabs, kDividendTabs}) host.setTabPage(bar, nullptr);
    page = MakePage(family, edition, pageIndex);
    const int bar = TabBarOf(family);
    page->SetOwner(&host, host.control(bar));
    host.setCurrentTab(bar, pageIndex);
    host.setTabPage(bar, page.get());
    page->ShowTabPage(true);
    host.show();
    QApplication::setActiveWindow(&host);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    return *page;
}

ZqCDividendTabPage& TradePageTest::PlaceDividend(Edition edition, int pageIndex) {
    return static_cast<ZqCDividendTabPage&>(Place(DIVIDEND, edition, pageIndex));
}

void TradePageTest::TypeAndLeave(int id, const std::string& utf8) {
    page->setText(id, "");
    platform::FormTesting::commitText(*page, id, utf8);
    platform::FormTesting::key(*page, Qt::Key_Tab);
}

void TradePageTest::TearDown() {
    for (int bar : {kTransferTabs, kDeliveryTabs, kDividendTabs}) host.setTabPage(bar, nullptr);
}

bool TradePageTest::WaitForNotice(std::size_t count) {
    return QTest::qWaitFor([&] { return host.notices.size() >= count; }, 2000);
}

int TradePageTest::TabFrom(int from, bool backwards) {
    page->setFocusTo(from);
    platform::FormTesting::key(*page, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    if (const int id = page->focusedId()) return id;
    return host.focusedId();
}

}  // namespace trade_pages_test
