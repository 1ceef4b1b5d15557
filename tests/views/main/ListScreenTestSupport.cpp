/*
 * Runs the app with every screen in kOpenedScreens replaced by a stub view, so a test can see
 * which screen was opened, from where and with what init value, instead of building it. SetUp
 * installs the stub makers and TearDown exits the app before removing them. Further helpers fill
 * the controller's common data and list rows, and return message boxes and texts in UTF-8 for
 * comparison.
 */
#include "ListScreenTestSupport.h"

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ZqCView.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/ScreenTable.h"
#include "views/shell/ShellTestSupport.h"

namespace list_test {

using shell_test::Mb;
using shell_test::U8;

void ListScreenTest::SetUp() {
    SignAndSaveTest::SetUp();
    for (int id : kOpenedScreens) {
        const int marker = ScreenTable().FindScreenRow(id)->markerId;
        // Each stub carries its screen id and the marker id from the screen table row.
        ZqCViewController::SetScreenMaker(id,
                                          [id, marker] { return new shell_testing::StubView(id, marker); });
    }
}

void ListScreenTest::TearDown() {
    // m_app is null when start was never called.
    if (m_app) m_app->ExitInstance();
    m_app.reset();
    for (int id : kOpenedScreens) ZqCViewController::SetScreenMaker(id, nullptr);
    SignAndSaveTest::TearDown();
}

void ListScreenTest::start(int mode) {
    m_app = std::make_unique<ZqCDeductionApp>();
    ASSERT_TRUE(startApp(*m_app, mode));
    // Boxes shown while the app starts are drained, so later calls return only those a test
    // causes.
    platform::ModalRunnerScript::stop();
    boxesShown();
}

ZqCViewController& ListScreenTest::vc() const {
    return *m_app->GetViewController();
}

ZqCRezodeCtrl& ListScreenTest::ctrl() const {
    return *vc().GetRezodeCtrl();
}

platform::Form& ListScreenTest::view(int screenId) const {
    return *vc().GetView(screenId);
}

int ListScreenTest::activeScreen() const {
    return vc().GetActiveView()->screenId();
}

Opened ListScreenTest::opened() const {
    auto* stub = dynamic_cast<shell_testing::StubView*>(vc().GetActiveView());
    // Returns the active screen with zeros when it is not a stub or was never initialised.
    if (!stub || stub->initViews.empty()) return {activeScreen(), 0, 0};
    return {stub->screenId(), stub->GetFromView(), stub->initViews.back()};
}

void ListScreenTest::fillContractors(const DataKeyMap& common, DATA_KEY nameKey,
                                     const std::vector<int>& counts) {
    ctrl().setCommonData(common);
    // Contractor i gets counts[i] rows named "契約者(i+1)". For example, counts {2, 1} gives two rows
    // of 契約者1 and one of 契約者2.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        ASSERT_TRUE(ctrl().addContractor());
        ASSERT_TRUE(ctrl().selectContractor(static_cast<unsigned>(i)));
        for (int c = 0; c < counts[i]; ++c) {
            ASSERT_TRUE(ctrl().insertDeduclListData(c));
            ASSERT_TRUE(ctrl().updateDeduclListData(c, {{nameKey, Mb("契約者" + std::to_string(i + 1))}}));
        }
    }
}

void ListScreenTest::fillCertificates(const DataKeyMap& common, int count, const DataKeyMap& items) {
    ctrl().setCommonData(common);
    for (int i = 0; i < count; ++i) {
        DataKeyMap certificate;
        for (const auto& [key, value] : items) {
            std::string text = value;
            // Only the first "%d" takes the 1-based index, so "No.%d" becomes "No.3" for the third
            // certificate.
            if (auto at = text.find("%d"); at != std::string::npos)
                text.replace(at, 2, std::to_string(i + 1));
            certificate[key] = Mb(text);
        }
        ASSERT_TRUE(ctrl().insertDeduclListData(i));
        ASSERT_TRUE(ctrl().updateDeduclListData(i, certificate));
    }
}

std::vector<platform::MessageBoxRecord> ListScreenTest::boxesShown() {
    std::vector<platform::MessageBoxRecord> boxes = takeBoxes();
    for (auto& box : boxes) {
        box.text = U8(box.text);
        box.title = U8(box.title);
    }
    return boxes;
}

std::string ListScreenTest::message8(int msgNo, const std::vector<std::string>& paramsUtf8) {
    std::vector<std::string> params;
    // Parameters go to the message text as multibyte, and the result comes back as UTF-8.
    for (const std::string& p : paramsUtf8) params.push_back(Mb(p));
    return U8(messageText(msgNo, params));
}

std::string ListScreenTest::text8(const platform::Form& form, int id) {
    return U8(form.text(id));
}

std::vector<std::string> ListScreenTest::chooserEntries(const platform::Form& form, int id) {
    std::vector<std::string> entries;
    for (int i = 0; i < form.itemCount(id); ++i) entries.push_back(U8(form.itemText(id, i)));
    return entries;
}

}  // namespace list_test
