#pragma once
// What the tests of the trade report's tab pages share: a stand-in screen with the three tab bars
// that records the notices the pages post, the pages of both editions made by family and edition,
// typing as a user does, and renderings to look at.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Form.h"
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

class HostScreen : public platform::Form {
  public:
    HostScreen();
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) override;

    struct Notice {
        unsigned msg;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
    };
    std::vector<Notice> notices;
};

std::unique_ptr<ZqCTradeTabPage> MakePage(Family family, Edition edition, int pageIndex);
std::unique_ptr<ZqCDividendTabPage> MakeDividendPage(Edition edition, int pageIndex);
int TabBarOf(Family family);
// The screen's five flags to a delivery or dividend page.
void ApplyInputState(ZqCTradeTabPage& page, const std::vector<int>& flags);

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
    // Waits for the next notice; false when none came.
    bool WaitForNotice(std::size_t count = 1);
    // Sends Tab (or Shift+Tab) to the field `from`: the control then focused, on the page or the host
    // (0 when neither holds it).
    int TabFrom(int from, bool backwards = false);

    HostScreen host;
    std::unique_ptr<ZqCTradeTabPage> page;
};

}  // namespace trade_pages_test
