/*
 * Builds the shared tab-page host with the slip's three tab bars and their captions, all at bar
 * width 760.
 */
#include "views/loan_slip/SlipPageTestSupport.h"

namespace slip_pages {

namespace {
constexpr int kBarWidth = 760;
}  // namespace

SlipPageTest::SlipPageTest()
    : host({{kAmountsTabs, {"各種金額・控除額", "各種金額・控除額の内訳", "住宅借入金等特別控除の額の内訳"}},
            {kDependantTabs, {"1件目", "2件目", "3件目", "4件目"}},
            {kUnder16Tabs, {"1件目", "2件目", "3件目", "4件目"}}},
           kBarWidth) {}

}  // namespace slip_pages
