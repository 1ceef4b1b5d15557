/*
 * Shared fixture and helpers for the main-screen tests. SetUp registers a stub maker for each id
 * in kStubScreens, builds the app and answers its start-up dialog by script so the mode in m_Mode
 * is chosen; TearDown undoes these in reverse order. The accessors all reach the screens through
 * the app's view controller, so they are usable only between SetUp and TearDown. boxesShown drains
 * the scripted message boxes and restarts the script, so each call sees only boxes shown since the
 * one before, and message8 builds the text those boxes are compared against. convertThroughNext
 * drives a CSV through the file dialog and the modal progress dialog.
 */
#include "MainScreenTestSupport.h"

#include <QApplication>
#include <QTest>

#include "SampleRecords.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "support/TestEnvironment.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ZqCMainScreen.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCA010View.h"
#include "views/shell/ScreenTable.h"
#include "views/shell/ShellTestSupport.h"
#include "views/shell/ZqCDeductionApp.h"

namespace main_test {

// Builds `count` CRLF-terminated sample lines. Field 3 becomes "ID<i>" so the records differ, and
// field 6 is emptied for each 1-based number listed in `broken`: count 3 with broken {2} gives
// three lines, only the second with field 6 empty. Numbers in `broken` outside 1..count have no
// effect.
std::string LifeCsvWithBroken(int count, const std::vector<int>& broken) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        auto fields = converter_test::lifeRecord();
        fields[3] = "ID" + std::to_string(i);
        if (std::find(broken.begin(), broken.end(), i) != broken.end()) fields[6] = "";
        bytes += converter_test::join(fields) + "\r\n";
    }
    return bytes;
}

void RenderEachMethod(ZqCMainScreen& view, const std::string& name, int screenRadio, int csvRadio) {
    view.OnInitialUpdate();
    view.setAttribute(Qt::WA_DontShowOnScreen, true);
    view.show();
    // Once more after the layout has settled, so that no scroll bar takes room from the content.
    view.resize(view.sizeHint());
    QApplication::processEvents();
    view.resize(view.sizeHint());
    shell_test::RenderScreen(view, name + "_start.png");
    // Each render follows a click on a method radio, so the three images show the start state,
    // then the screen method, then the CSV method.
    platform::FormTesting::click(view, screenRadio);
    shell_test::RenderScreen(view, name + "_screen.png");
    platform::FormTesting::click(view, csvRadio);
    shell_test::RenderScreen(view, name + "_csv.png");
}

void MainScreenTest::SetUp() {
    SignAndSaveTest::SetUp();
    // Every stubbed id must have a row in ScreenTable, since the row found is dereferenced here.
    for (int id : kStubScreens) {
        const int marker = ScreenTable().FindScreenRow(id)->markerId;
        // The maker captures id and marker by value, so each stub is built for its own screen long
        // after this loop has ended.
        ZqCViewController::SetScreenMaker(id,
                                          [id, marker] { return new shell_testing::StubView(id, marker); });
    }
    m_app = std::make_unique<ZqCDeductionApp>();
    // The scripted runner answers the modal dialog shown during InitInstance: it clicks the radio
    // for m_Mode, then control 1402.
    platform::ModalRunnerScript::start({[this](platform::Dialog& dialog) {
        platform::FormTesting::click(dialog, shell_testing::RadioOfMode(m_Mode));
        platform::FormTesting::click(dialog, 1402);
    }});
    // If start-up fails the case stops here; TearDown still runs and checks m_app before using it.
    ASSERT_TRUE(m_app->InitInstance());
    platform::ModalRunnerScript::stop();
    // Drains the boxes shown during start-up and restarts the box script, so a case begins with
    // none recorded.
    boxesShown();
}

void MainScreenTest::TearDown() {
    if (m_app) m_app->ExitInstance();
    m_app.reset();
    // The stub makers are cleared only after the app is gone, so no later case inherits them.
    for (int id : kStubScreens) ZqCViewController::SetScreenMaker(id, nullptr);
    SignAndSaveTest::TearDown();
}

ZqCViewController& MainScreenTest::vc() const {
    return *m_app->GetViewController();
}
ZqCRezodeCtrl& MainScreenTest::ctrl() const {
    return *vc().GetRezodeCtrl();
}
ZqCA010View& MainScreenTest::mainView() const {
    // Screen 141 is taken to be a ZqCA010View; static_cast does no check of the type.
    return *static_cast<ZqCA010View*>(vc().GetView(141));
}
ZqCMainScreen& MainScreenTest::mainScreen() const {
    // The mode's main screen id comes from ScreenTable's row for m_Mode.
    return *static_cast<ZqCMainScreen*>(vc().GetView(ScreenTable().FindModeRow(m_Mode)->mainScreenId));
}
int MainScreenTest::activeScreen() const {
    return vc().GetActiveView()->screenId();
}

void MainScreenTest::backToMain() {
    // ResetViews comes first so that the main screen shown afterwards is empty.
    vc().ResetViews();
    vc().SwitchView(mainScreen().screenId(), 0, -1);
}

void MainScreenTest::expectFailedCheck(int button, int msgNo, const std::vector<std::string>& params,
                                       const std::vector<int>& marked) {
    ZqCMainScreen& view = mainScreen();
    // The window is activated so that the focus change checked below can take effect.
    view.window()->activateWindow();
    platform::FormTesting::click(view, button);
    auto boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, message8(msgNo, params));
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030");
    EXPECT_EQ(view.ErrorHighlight(), marked);
    for (int id : marked) EXPECT_TRUE(view.hasErrorMark(id)) << id;
    // Waits up to 2000 ms for the focus to reach the first marked control; `marked` must not be
    // empty, since front() is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.focusedId() == marked.front(); }, 2000));
    EXPECT_EQ(activeScreen(), view.screenId());
    // A kind and unit of -1, and common items that are empty or have an empty item 1, show that
    // the failed check stored nothing.
    EXPECT_EQ(vc().GetKind(), -1);
    EXPECT_EQ(vc().GetFileUnit(), -1);
    DataKeyMap common;
    ctrl().getCommonData(common);
    EXPECT_TRUE(common.empty() || common[1].empty());
}

int MainScreenTest::tabFrom(int from, bool shift) {
    ZqCMainScreen& view = mainScreen();
    view.window()->activateWindow();
    // Focus-in handlers see only the moves inside an active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.window()));
    view.setFocusTo(from);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.focusedId() == from; }, 2000));
    // Shift+Tab is sent as Key_Backtab together with the Shift modifier.
    platform::FormTesting::key(view, shift ? Qt::Key_Backtab : Qt::Key_Tab,
                               shift ? int(Qt::ShiftModifier) : 0);
    return view.focusedId();
}

std::vector<platform::MessageBoxRecord> MainScreenTest::boxesShown() {
    std::vector<platform::MessageBoxRecord> boxes = platform::MessageBoxScript::shown();
    for (auto& box : boxes) {
        // Texts and titles are converted from CP932 to UTF-8 in place before they are returned.
        box.text = shell_test::U8(box.text);
        box.title = shell_test::U8(box.title);
    }
    platform::MessageBoxScript::start();
    return boxes;
}

std::string MainScreenTest::message8(int msgNo, const std::vector<std::string>& params) {
    // Parameters arrive as UTF-8 and go to the message dictionary as CP932; its result is
    // converted back, so callers compare UTF-8 with UTF-8.
    std::vector<std::string> cp932;
    for (const std::string& p : params) cp932.push_back(shell_test::Mb(p));
    std::string text;
    ZqCMsgDic::GetFormatMsgString(msgNo, cp932, text);
    return shell_test::U8(text);
}

fs::path MainScreenTest::writeCsv(const std::string& name, const std::string& bytes) {
    fs::path file = m_temp.path() / name;
    testing_support::WriteFile(file, bytes);
    return file;
}

void MainScreenTest::choose(int kindRadio, int methodRadio) {
    platform::FormTesting::click(mainView(), kindRadio);
    if (methodRadio) platform::FormTesting::click(mainView(), methodRadio);
}

void MainScreenTest::convertThroughNext(const fs::path& csv) {
    // Defaults to 1010 as the CSV reference id and 1012 as the next id.
    convertThroughNext(csv, 1010, 1012);
}

void MainScreenTest::convertThroughNext(const fs::path& csv, int csvRef, int next) {
    // The file dialog script answers the next file dialog with `csv`, so the reference click picks
    // that file.
    platform::FileDialogScript::start({csv});
    platform::FormTesting::click(mainScreen(), csvRef);
    platform::ModalRunnerScript::start({[](platform::Dialog& dialog) {
        // The modal progress dialog is waited on for up to 120 s until control 1013 is enabled,
        // and only then is 1013 clicked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(1013); }, 120000));
        platform::FormTesting::click(dialog, 1013);
    }});
    platform::FormTesting::click(mainScreen(), next);
    // Stopped after the click, so the script cannot answer a dialog of a later step.
    platform::ModalRunnerScript::stop();
}

}  // namespace main_test
