/*
 * Stands in for a screen in the tab page tests: the constructor builds one tab bar row per Bar and
 * then adds its captions as tabs. Every message posted to the host is kept in `notices`. Place
 * hands a page to a bar and activates the host, and Release clears every bar's page. Tests should
 * call Release before destroying a placed page.
 */
#include "views/framework/TabPageHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "platform/FormTesting.h"
#include "views/framework/ZqCTabPage.h"
#include "views/shell/ShellTestSupport.h"

namespace tab_page_test {

TabPageHost::TabPageHost(const std::vector<Bar>& bars, int width) {
    std::vector<platform::ControlRow> rows;
    for (const Bar& bar : bars) {
        rows.push_back({bar.id, platform::ControlKind::TabBar, "", 0, 0, width});
        // Kept so that Release can clear the page of each bar built here.
        m_Bars.push_back(bar.id);
    }
    build(rows);
    // Tabs are added only after build, because a bar's control exists only once build has run.
    for (const Bar& bar : bars)
        for (const char* caption : bar.captions) addTab(bar.id, caption);
}

platform::LRESULT TabPageHost::onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) {
    // Every message is recorded as it arrives and answered with 0, whatever it is.
    notices.push_back({msg, wParam, lParam});
    return 0;
}

void TabPageHost::Place(ZqCTabPage& page, int bar, int tab) {
    page.SetOwner(this, control(bar));
    setCurrentTab(bar, tab);
    setTabPage(bar, &page);
    page.ShowTabPage(true);
    show();
    QApplication::setActiveWindow(this);
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
}

void TabPageHost::Release() {
    for (int bar : m_Bars) setTabPage(bar, nullptr);
}

bool TabPageHost::WaitForNotice(std::size_t count) {
    // Polls for up to 2000 ms and returns false if fewer than `count` notices came in that time.
    return QTest::qWaitFor([&] { return notices.size() >= count; }, 2000);
}

int TabPageHost::TabFrom(ZqCTabPage& page, int from, bool backwards) {
    page.setFocusTo(from);
    platform::FormTesting::key(page, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    // The page's focused id comes first; when it is 0 the host's is used.
    if (const int id = page.focusedId()) return id;
    return focusedId();
}

void TabPageHost::Render(const std::string& name) {
    const std::filesystem::path folder = shell_testing::ScreensFolder();
    std::filesystem::create_directories(folder);
    // A page fitted to its fields a moment ago has yet to be laid out in the host: the host's size
    // is taken after that, else the picture cuts the page off and shows scroll bars.
    QApplication::processEvents();
    resize(sizeHint());
    QApplication::processEvents();
    EXPECT_TRUE(platform::FormTesting::renderToPng(*this, folder / name));
    // Any visible scroll bar would mean the host's size did not fit the page.
    for (const QScrollArea* area : findChildren<QScrollArea*>()) {
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << name;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << name;
    }
}

}  // namespace tab_page_test
