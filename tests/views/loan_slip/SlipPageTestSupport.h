#pragma once
// What the tests of the salary slip's tab pages share: a stand-in screen with the slip's three tab
// bars, as wide as the screen's, so that renderings show whole pages.
#include <gtest/gtest.h>

#include "views/framework/TabPageHost.h"

namespace slip_pages {

constexpr int kAmountsTabs = 2742;
constexpr int kDependantTabs = 2731;
constexpr int kUnder16Tabs = 2734;

class SlipPageTest : public ::testing::Test {
  protected:
    SlipPageTest();

    tab_page_test::TabPageHost host;
};

}  // namespace slip_pages
