// What the three detail dialogs share, driven on one stored certificate: every way a user can close
// each of them, with either answer to the close question, and what that leaves of the result, the
// typed values and the certificate.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "PensionMutualTestSupport.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FormTesting.h"
#include "platform/MessageBox.h"
#include "views/framework/ZqCViewController.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCE100View.h"
#include "views/pension_mutual/ZqCE101_Dlg.h"
#include "views/pension_mutual/ZqCE102_Dlg.h"
#include "views/pension_mutual/ZqCE102_TABDlg.h"
#include "views/shell/SignAndSaveTestSupport.h"

namespace {

using platform::FormTesting;
using shell_test::U8;

constexpr int kLeftOpen = -1;

// A way to close: what the user does to the dialog (the field typed into has the focus).
using CloseWay = std::function<void(platform::Dialog&, int closeButton)>;

struct Way {
    const char* name;
    CloseWay close;
};

const Way kClose{"閉じる", [](platform::Dialog& d, int button) { FormTesting::click(d, button); }};
const Way kEscape{"Esc", [](platform::Dialog& d, int button) {
                      // On the dialog itself, not inside the payment page.
                      d.setFocusTo(button);
                      FormTesting::key(d, Qt::Key_Escape);
                  }};
const Way kCloseBox{"close box", [](platform::Dialog& d, int) { d.window()->close(); }};
// The year just typed into, on the page, keeps the focus.
const Way kEscapeOnPage{"Esc on the page",
                        [](platform::Dialog& d, int) { FormTesting::key(d, Qt::Key_Escape); }};

class ZqCDetailDlgTest : public pension_mutual_test::PensionMutualTest {
  protected:
    ZqCDetailDlgTest() : PensionMutualTest(4) {}
    void SetUp() override {
        PensionMutualTest::SetUp();
        ctrl().setCommonData({{1, "005"}, {2, "0"}, {3, "0"}});
        vc().SetKind(5);
        vc().SetFileUnit(0);
        fillCertificates(1, {{876, "年金太郎"_mb}});
    }
    platform::Form& owner() const { return view(ZqCE100View::kScreenId); }
};

TEST_F(ZqCDetailDlgTest, EveryWayToCloseAsksAndOnlyYesClosesWithItsResultStoringNothing) {
    struct DialogCase {
        const char* name;
        // Runs the dialog with the driver; its result.
        std::function<int(const std::function<void(platform::Dialog&)>&)> run;
        // The form and field typed into, and the item it stands for.
        std::function<platform::Form&(platform::Dialog&)> form;
        int field;
        DATA_KEY key;
        int closeButton;
        int closedResult;
        std::vector<Way> ways;
    };
    auto runAs = [this]<class Dlg>(Dlg*) {
        return [this](const std::function<void(platform::Dialog&)>& driver) {
            return runDialog<Dlg>(owner(), [&](Dlg& d) { driver(d); });
        };
    };
    auto self = [](platform::Dialog& d) -> platform::Form& { return d; };
    const DialogCase dialogs[] = {
        {"yearly",
         runAs(static_cast<ZqCE101_Dlg*>(nullptr)),
         self,
         1037,
         892,
         2975,
         0,
         {kClose, kEscape, kCloseBox}},
        {"payment",
         runAs(static_cast<ZqCE102_Dlg*>(nullptr)),
         [](platform::Dialog& d) -> platform::Form& { return static_cast<ZqCE102_Dlg&>(d).Page(); },
         2996,
         909,
         2998,
         platform::IDCANCEL,
         {kClose, kEscape, kCloseBox, kEscapeOnPage}},
        {"monthly",
         runAs(static_cast<CZqCE111Dlg*>(nullptr)),
         self,
         3108,
         1111,
         3133,
         platform::IDCANCEL,
         {kClose, kEscape, kCloseBox}},
    };
    for (const DialogCase& c : dialogs) {
        for (const Way& way : c.ways) {
            for (int answer : {platform::IDNO, platform::IDYES}) {
                SCOPED_TRACE(std::string(c.name) + ", " + way.name +
                             (answer == platform::IDYES ? ", yes" : ", no"));
                const int result = c.run([&](platform::Dialog& d) {
                    platform::Form& form = c.form(d);
                    d.window()->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window()));
                    type(form, c.field, "12");
                    platform::MessageBoxScript::start({answer});
                    way.close(d, c.closeButton);
                    // Esc on the page reaches the dialog as a posted message.
                    ASSERT_TRUE(
                        QTest::qWaitFor([] { return !platform::MessageBoxScript::shown().empty(); }, 2000));
                    const auto boxes = platform::MessageBoxScript::shown();
                    ASSERT_EQ(boxes.size(), 1u);
                    EXPECT_EQ(U8(boxes[0].text), message8(42));
                    EXPECT_EQ(d.isRunning(), answer == platform::IDNO);
                    if (!d.isRunning()) return;
                    EXPECT_EQ(form.text(c.field), "12");
                    d.endDialog(kLeftOpen);
                });
                EXPECT_EQ(result, answer == platform::IDYES ? c.closedResult : kLeftOpen);
                const DataKeyMap record = stored();
                EXPECT_EQ(record.count(c.key), 0u);
                EXPECT_EQ(U8(record.at(876)), "年金太郎");
            }
        }
    }
}

}  // namespace
