#pragma once
// What the tests of the trade report's tab pages share: a stand-in screen with the three tab bars
// that records the notices the pages post, the pages of both editions made by family and edition,
// typing as a user does, and renderings to look at.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "views/framework/TabPageHost.h"
#include "views/trade_report/ZqCDividendTabPage.h"

namespace trade_pages_test {

constexpr int kTransferTabs = 1;
constexpr int kDeliveryTabs = 2;
constexpr int kDividendTabs = 3;

using Edition = ZqCTradeTabPage::Edition;
constexpr Edition kFirst = ZqCTradeTabPage::FIRST_EDITION;
constexpr Edition kSecond = ZqCTradeTabPage::SECOND_EDITION;
const char* EditionName(Edition edition);

enum Family { TRANSFER, DELIVERY, DIVIDEND };

std::unique_ptr<ZqCTradeTabPage> MakePage(Family family, Edition edition, int pageIndex);
std::unique_ptr<ZqCDividendTabPage> MakeDividendPage(Edition edition, int pageIndex);
int TabBarOf(Family family);

// The keys of a map.
std::set<DATA_KEY> KeysOf(const DataKeyMap& items);
// The keys from `first` to `last`, and `more`.
std::set<DATA_KEY> KeyRange(DATA_KEY first, DATA_KEY last, std::initializer_list<DATA_KEY> more = {});

class TradePageTest : public ::testing::Test {
  protected:
    void TearDown() override;
    // Makes the page and puts it under its family's tab bar, owned by the host, shown, host active.
    ZqCTradeTabPage& Place(Family family, Edition edition, int pageIndex);
    ZqCDividendTabPage& PlaceDividend(Edition edition, int pageIndex);
    // Commits `utf8` into the field as an input method does, then leaves it with Tab.
    void TypeAndLeave(int id, const std::string& utf8);

    TradePageTest();

    tab_page_test::TabPageHost host;
    std::unique_ptr<ZqCTradeTabPage> page;
};

}  // namespace trade_pages_test
