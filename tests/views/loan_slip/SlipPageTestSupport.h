#pragma once
// What the tests of the salary slip's tab pages share: a stand-in screen with the slip's three tab
// bars that records the notices the pages post, a page placed under one of its bars as the screen
// places it, and renderings to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Form.h"
#include "views/shell/ZqCTabPage.h"

namespace slip_pages {

constexpr int kAmountsTabs = 2742;
constexpr int kDependantTabs = 2731;
constexpr int kUnder16Tabs = 2734;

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

class SlipPageTest : public ::testing::Test {
  protected:
    // Puts `page` under the tab bar `tabBar`, owned by the host, shown, with the host active.
    void Place(ZqCTabPage& page, int tabBar);
    // Waits for the next notice; false when none came.
    bool WaitForNotice(std::size_t count = 1);
    // Sends Tab (or Shift+Tab) to the field `from` of `page`: the control then focused, in `page` or
    // on the host (0 when neither holds it).
    int TabFrom(ZqCTabPage& page, int from, bool backwards = false);
    void Render(const std::string& name);

    HostScreen host;
};

}  // namespace slip_pages
