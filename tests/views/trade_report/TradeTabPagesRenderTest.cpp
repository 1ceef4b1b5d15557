#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FormTesting.h"
#include "views/shell/ShellTestSupport.h"
#include "views/trade_report/TradePageTestSupport.h"

namespace trade_pages_test {
namespace {

// Every amount key of the dividend pages at its widest, totals included.
DataKeyMap WidestAmounts() {
    DataKeyMap record;
    for (DATA_KEY key = 604; key <= 682; ++key) record[key] = "-1234567890123";
    return record;
}

// Every page of both editions, each dividend column in its layout, whole.
TEST(TradePageRenderTest, RendersEveryPageOfBothEditions) {
    struct Case {
        Family family;
        const char* name;
        int pages;
    };
    for (Edition edition : {kSecond, kFirst})
        for (const Case& c : {Case{TRANSFER, "1", 1}, Case{DELIVERY, "2", 1},
                              Case{DIVIDEND, "3", edition == kSecond ? 6 : 5}})
            for (int p = 0; p < c.pages; ++p) {
                const auto page = MakePage(c.family, edition, p);
                if (c.family == DIVIDEND) page->SetItems(WidestAmounts());
                const std::string name = std::string("trade_page_E07") + (edition == kSecond ? "5_" : "0_") +
                                         c.name + "_p" + std::to_string(p) + ".png";
                EXPECT_TRUE(platform::FormTesting::renderToPng(*page, shell_testing::ScreensFolder() / name));
            }
}

}  // namespace
}  // namespace trade_pages_test
