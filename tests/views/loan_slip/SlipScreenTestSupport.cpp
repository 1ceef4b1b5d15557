/*
 * Drives the salary-slip screen through the real controller and view controller. open hands the
 * tax year's common items to the controller and then switches to the slip screen. fillSlips stores
 * slips through the controller. The focus, tab and key helpers act on the forms with Qt's test
 * tools and wait for each effect before going on.
 */
#include "SlipScreenTestSupport.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/FormTesting.h"
#include "views/framework/ZqCViewController.h"

namespace slip_test {

using platform::FormTesting;
using shell_test::Mb;

DataKeyMap Common(const std::string& era, const std::string& year) {
    // Keys 748 and 749 carry the era and year passed in, and the Japanese items go through Mb, the
    // form the stored items take.
    return {{1, "KGC"},
            {2, "0"},
            {3, "0"},
            {10, Mb("株式会社サンプル商事")},
            {748, era},
            {749, year},
            {750, Mb("東京都千代田区丸の内１－１")},
            {751, Mb("株式会社サンプル商事")},
            {752, "03"},
            {753, "1234"},
            {754, "5678"}};
}

void SlipScreenTest::open(const std::string& era, const std::string& year, int from, int index) {
    // The common items are set before the switch, so the screen finds them as the main screen
    // would have left them.
    ctrl().setCommonData(Common(era, year));
    vc().SetFileUnit(0);
    vc().SwitchView(ZqCE090View::kScreenId, from, index);
    ASSERT_EQ(activeScreen(), ZqCE090View::kScreenId);
}

void SlipScreenTest::fillSlips(int count) {
    // New slips follow those already stored: with two stored and count 3, indexes 2 to 4 get
    // recipient numbers "3" to "5".
    const int first = ctrl().getDeduclListCount();
    for (int i = first; i < first + count; ++i) {
        ASSERT_TRUE(ctrl().insertDeduclListData(i));
        ASSERT_TRUE(ctrl().updateDeduclListData(i, {{756, Mb("東京都新宿区西新宿２－８－１")},
                                                    {760, Mb("給与太郎")},
                                                    {757, std::to_string(i + 1)}}));
    }
}

DataKeyMap SlipScreenTest::stored(int index) {
    DataKeyMap record;
    EXPECT_TRUE(ctrl().getDeduclListData(index, record));
    return record;
}

void SlipScreenTest::activate() {
    screen().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen().window()));
}

bool SlipScreenTest::focusIs(const platform::Form& form, int id) {
    return QTest::qWaitFor([&] { return form.focusedId() == id; }, 2000);
}

void SlipScreenTest::chooseTab(int tabBar, int tab) {
    auto* bar = qobject_cast<QTabBar*>(screen().control(tabBar));
    ASSERT_NE(bar, nullptr);
    bar->setCurrentIndex(tab);
}

void SlipScreenTest::pressTab(platform::Form& form, int id, bool backwards) {
    form.setFocusTo(id);
    ASSERT_TRUE(focusIs(form, id)) << id;
    FormTesting::key(form, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? int(Qt::ShiftModifier) : 0);
    QApplication::processEvents();
}

void SlipScreenTest::typeRecipient(const std::string& name) {
    type(screen(), ADDRESS, "東京都新宿区西新宿２－８－１");
    type(screen(), NAME, name);
}

}  // namespace slip_test
