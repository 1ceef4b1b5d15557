#include "views/loan_slip/SlipPageTestSupport.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "platform/FormTesting.h"
#include "views/shell/ShellTestSupport.h"

namespace slip_pages {

HostScreen::HostScreen() {
    using platform::ControlKind;
    // As wide as the screen's bars, so that renderings show whole pages.
    constexpr int kBarWidth = 760;
    build({{kAmountsTabs, ControlKind::TabBar, "", 0, 0, kBarWidth},
           {kDependantTabs, ControlKind::TabBar, "", 0, 0, kBarWidth},
           {kUnder16Tabs, ControlKind::TabBar, "", 0, 0, kBarWidth}});
    for (const char* caption :
         {"各種金額・控除額", "各種金額・控除額の内訳", "住宅借入金等特別控除の額の内訳"})
        addTab(kAmountsTabs, caption);
    for (int bar : {kDependantTabs, kUnder16Tabs})
        for (const char* caption : {"1件目", "2件目", "3件目", "4件目"}) addTab(bar, caption);
}

platform::LRESULT HostScreen::onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) {
    notices.push_back({msg, wParam, lParam});
    return 0;
}

void SlipPageTest::Place(ZqCTabPage& page, int tabBar) {
    page.SetOwner(&host, host.control(tabBar));
    host.setTabPage(tabBar, &page);
    page.ShowTabPage(true);
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
}

bool SlipPageTest::WaitForNotice(std::size_t count) {
    return QTest::qWaitFor([&] { return host.notices.size() >= count; }, 2000);
}

int SlipPageTest::TabFrom(ZqCTabPage& page, int from, bool backwards) {
    page.setFocusTo(from);
    platform::FormTesting::key(page, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    if (const int id = page.focusedId()) return id;
    return host.focusedId();
}

void SlipPageTest::Render(const std::string& name) {
    const std::filesystem::path folder = shell_testing::ScreensFolder();
    std::filesystem::create_directories(folder);
    // A page fitted to its fields a moment ago has yet to be laid out in the host: the host's size
    // is taken after that, else the picture cuts the page off and shows scroll bars.
    QApplication::processEvents();
    host.resize(host.sizeHint());
    QApplication::processEvents();
    EXPECT_TRUE(platform::FormTesting::renderToPng(host, folder / name));
    // Nothing cut off: neither the host nor a page under its bars needs to scroll.
    for (const QScrollArea* area : host.findChildren<QScrollArea*>()) {
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << name;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << name;
    }
}

}  // namespace slip_pages
