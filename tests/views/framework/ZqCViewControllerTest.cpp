// The view controller over stand-in screens: which screens each mode has, what a switch does to
// the frame and the target, its failures, the reset of a run and the remembered dialog folder.
#include <QGuiApplication>
#include <QScreen>

#include "controller/ZqCRezodeCtrl.h"
#include "platform/Cp932.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/main/ZqCE040View.h"
#include "views/main/ZqCE050View.h"
#include "views/shell/ScreenTable.h"
#include "views/shell/ShellTestSupport.h"
#include "views/shell/ZqCDeductionApp.h"

namespace {

using shell_testing::StubView;

// Checks the shell's view controller over stub screens, mode by mode: which screens exist, and
// what SwitchView does to the active view, the frame title and size, and the target's caller and
// entry index. It also covers how a switch fails, what ResetViews clears, and how the folder and
// file pickers remember the last dialog folder. kScreens, kMainScreens and kModeScreens hold the
// expected values, and the mode number indexes kMainScreens and kModeScreens directly. Each test
// starts its own application, through start or a local ZqCDeductionApp, and ends it with
// ExitInstance before the next one starts.
constexpr int kFromView = 777;
// Passed as SwitchView's third argument; screens whose row has getsIndex false receive -1 instead,
// so the value must differ from -1.
constexpr int kIndex = 4;

// One expected switch: the screen id, a mode whose app creates it, the exact frame title
// afterwards, and whether the target keeps the caller id and the entry index; when a flag is false
// the target shows caller 0 or receives index -1.
struct ScreenCase {
    int screenId;
    int mode;  // a mode that has the screen
    const char* title;
    bool getsFromView;
    bool getsIndex;
};
// Rows with mode 0 are the screens every mode creates; every other row exists only in its own mode
// and must agree with kModeScreens. Ids 479 and 481 share one title.
const ScreenCase kScreens[] = {
    {149, 0, "Sorvanta - 電子的控除証明書等内容作成（生命保険料）：SD00E010", true, true},
    {138, 0, "Sorvanta - 電子的控除証明書等内容作成（地震保険料）：SD00E020", true, true},
    {151, 0, "Sorvanta - 電子的控除証明書等内容作成（寄附金）：SD00E030", true, true},
    {479, 0, "Sorvanta - 電子的控除証明書等内容作成（寄附金控除に関する証明書）：SD00E035", true, true},
    {481, 0, "Sorvanta - 電子的控除証明書等内容作成（寄附金控除に関する証明書）：SD00E035", true, true},
    {154, 0, "Sorvanta - 電子的控除証明書等作成一覧：SD00E040", false, false},
    {155, 0, "Sorvanta - 電子的控除証明書等確認一覧：SD00E050", false, false},
    {136, 0, "Sorvanta - ＣＳＶチェックエラー表示：SD00E060", true, false},
    {135, 0, "Sorvanta - 電子署名・データ保存：SD00D010", true, false},
    {158, 1, "Sorvanta - 特定口座年間取引報告書 入力画面：SD00E070", true, true},
    {2430, 1, "Sorvanta - 特定口座年間取引報告書 入力画面：SD00E075", true, true},
    {101, 2, "Sorvanta - 年末残高等証明書内容作成：SD00E080", true, true},
    {2435, 3, "Sorvanta - 給与所得の源泉徴収票内容作成：SD00E090", true, true},
    {2441, 4, "Sorvanta - 社会保険料（国民年金保険料等）控除証明書内容作成：SD00E100", true, true},
    {3041, 5, "Sorvanta - 小規模企業共済等掛金控除証明書内容作成：SD00E110", true, true},
};

// Main screen id per mode, indexed by mode 0 to 5; the stub for kMainScreens[mode] is the active
// view right after startup.
const int kMainScreens[] = {141, 156, 162, 2434, 2439, 3040};
const int kCommonScreens[] = {149, 138, 151, 479, 481, 154, 155, 136, 135};
// Screens created only for the mode at that index; mode 0 has none beyond the common rows.
const std::vector<int> kModeScreens[] = {{}, {158, 2430}, {101}, {2435}, {2441}, {3041}};

class ZqCViewControllerTest : public shell_testing::ShellTest {
  protected:
    // The stub screens are installed before startApp so the app builds stubs; lines, when given,
    // sets a line count per screen id and so the height the frame is fitted to.
    void start(int mode, const std::function<int(int)>& lines = nullptr) {
        shell_testing::UseStubScreens(lines);
        ASSERT_TRUE(startApp(app, mode));
        vc = app.GetViewController();
        frame = app.GetMainFrame();
    }
    // Exits the fixture's own app before the base teardown; tests that build a local
    // ZqCDeductionApp exit it themselves inside their loop.
    void TearDown() override {
        app.ExitInstance();
        ShellTest::TearDown();
    }
    // Null when the current mode has no view with that id or the view is not a StubView.
    StubView* stub(int screenId) { return dynamic_cast<StubView*>(vc->GetView(screenId)); }
    StubView* mainView() { return dynamic_cast<StubView*>(vc->GetView(kMainScreens[vc->GetMode()])); }
    // One past the work area's last row, because QRect::bottom() is top + height - 1; a work area
    // at y 0 with height 1040 gives 1040.
    static int workAreaBottom() { return QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1; }
    QString title() const { return frame->windowTitle(); }

    ZqCDeductionApp app;
    ZqCViewController* vc = nullptr;
    CMainFrame* frame = nullptr;
};

// A kScreens row must have a view exactly when its mode is 0 or its id is listed in
// kModeScreens[mode]; every view that exists starts hidden, parented to the main frame, with one
// initial update and no InitView call.
TEST_F(ZqCViewControllerTest, EachModeMakesTheCommonScreensAndOnlyItsOwnHiddenAndInitialisedOnce) {
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        ZqCDeductionApp modeApp;
        shell_testing::UseStubScreens();
        ASSERT_TRUE(startApp(modeApp, mode));
        ZqCViewController* controller = modeApp.GetViewController();
        for (const ScreenCase& s : kScreens) {
            const auto& own = kModeScreens[mode];
            const bool expected = s.mode == 0 || std::find(own.begin(), own.end(), s.screenId) != own.end();
            auto* view = dynamic_cast<StubView*>(controller->GetView(s.screenId));
            ASSERT_EQ(view != nullptr, expected) << s.screenId;
            if (!view) continue;
            EXPECT_TRUE(view->isHidden()) << s.screenId;
            EXPECT_EQ(view->initialUpdates, 1) << s.screenId;
            EXPECT_TRUE(view->initViews.empty()) << s.screenId;
            EXPECT_EQ(view->parentWidget(), modeApp.GetMainFrame());
        }
        // Right after startup the mode's main screen is the active view.
        EXPECT_EQ(controller->GetActiveView(), controller->GetView(kMainScreens[mode]));
        EXPECT_EQ(modeApp.GetMainFrame()->findChild<ZqCView*>("pane_E907"), controller->GetView(135));
        EXPECT_NE(controller->GetRezodeCtrl(), nullptr);
        modeApp.ExitInstance();
    }
}

// Each row starts an app in its own mode so the target exists. From the main screen, the switch
// must return the previously active view, set the row's title, and pass kFromView and kIndex only
// where the row's flags say so.
TEST_F(ZqCViewControllerTest, ASwitchShowsTheTargetWithItsTitleCallerAndEntry) {
    for (const ScreenCase& s : kScreens) {
        SCOPED_TRACE(s.screenId);
        ZqCDeductionApp modeApp;
        shell_testing::UseStubScreens();
        ASSERT_TRUE(startApp(modeApp, s.mode));
        ZqCViewController* controller = modeApp.GetViewController();
        ZqCView* main = controller->GetActiveView();
        auto* target = dynamic_cast<StubView*>(controller->GetView(s.screenId));
        ASSERT_NE(target, nullptr);

        EXPECT_EQ(controller->SwitchView(s.screenId, kFromView, kIndex), main);
        EXPECT_EQ(modeApp.GetMainFrame()->windowTitle(), QString::fromUtf8(s.title));
        EXPECT_EQ(target->GetFromView(), s.getsFromView ? kFromView : 0);
        EXPECT_EQ(target->initViews, std::vector<int>{s.getsIndex ? kIndex : -1});
        EXPECT_EQ(controller->GetActiveView(), target);
        EXPECT_TRUE(target->isVisible());
        EXPECT_TRUE(main->isHidden());
        modeApp.ExitInstance();
    }
    // None of the switches may have raised a message box.
    EXPECT_TRUE(takeBoxes().empty());
}

// GetTitle returns CP932 text, converted to UTF-8 here before the comparison. Only mode 1 changes
// the creation list title, and only mode 3 changes the confirmation list title; the switch at the
// end shows that the frame uses mode 2's own list title.
TEST_F(ZqCViewControllerTest, TheListsAreTitledByMode) {
    const char* const creation[] = {"電子的控除証明書等作成一覧", "特定口座年間取引報告書作成一覧",
                                    "年末残高等証明書作成一覧",   "電子的控除証明書等作成一覧",
                                    "電子的控除証明書等作成一覧", "電子的控除証明書等作成一覧"};
    const char* const confirmation[] = {"電子的控除証明書等確認一覧", "電子的控除証明書等確認一覧",
                                        "電子的控除証明書等確認一覧", "給与所得の源泉徴収票確認一覧",
                                        "電子的控除証明書等確認一覧", "電子的控除証明書等確認一覧"};
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(platform::Cp932::toUtf8(ZqCE040View::GetTitle(mode)),
                  std::string("Sorvanta - ") + creation[mode] + "：SD00E040");
        EXPECT_EQ(platform::Cp932::toUtf8(ZqCE050View::GetTitle(mode)),
                  std::string("Sorvanta - ") + confirmation[mode] + "：SD00E050");
    }
    start(2);
    vc->SwitchView(154, kFromView, kIndex);
    EXPECT_EQ(title(), QString::fromUtf8("Sorvanta - 年末残高等証明書作成一覧：SD00E040"));
}

// Other modes' main screens, 0, negative ids and unknown ids all fall back to the current mode's
// main screen, with caller 0 and index -1 whatever arguments were given.
TEST_F(ZqCViewControllerTest, AnyIdOutsideTheTableShowsTheModesMainScreen) {
    start(0);
    for (int id : {141, 156, 2434, 0, -1, 99999}) {
        SCOPED_TRACE(id);
        // Leaves the main screen first, so every iteration switches away from an input screen and
        // the fall-back is a real change of view.
        vc->SwitchView(149, kFromView, -1);
        ZqCView* input = vc->GetActiveView();
        const std::size_t initsBefore = mainView()->initViews.size();
        EXPECT_EQ(vc->SwitchView(id, kFromView, kIndex), input);
        EXPECT_EQ(vc->GetActiveView(), mainView());
        EXPECT_EQ(mainView()->GetFromView(), 0);
        EXPECT_EQ(mainView()->initViews.size(), initsBefore + 1);
        EXPECT_EQ(mainView()->initViews.back(), -1);
        EXPECT_EQ(title(), QString::fromUtf8("Sorvanta - メイン：SD00A010"));
        EXPECT_TRUE(input->isHidden());
    }
}

// Switching to the already active screen returns that same screen, runs InitView again and
// replaces the caller; caller 141 and then 154 leaves 154 as the caller and the init indexes {-1,
// 2}.
TEST_F(ZqCViewControllerTest, SwitchingToTheActiveScreenInitialisesItAgain) {
    start(0);
    auto* target = stub(151);
    vc->SwitchView(151, 141, -1);
    EXPECT_EQ(vc->SwitchView(151, 154, 2), target);
    EXPECT_EQ(target->initViews, (std::vector<int>{-1, 2}));
    EXPECT_EQ(target->GetFromView(), 154);
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(vc->GetActiveView(), target);
}

// Screens owned by modes 1 to 5 have no view in mode 0. The switch returns null and raises exactly
// one error box, and the active view, the title and the frame geometry stay as they were.
TEST_F(ZqCViewControllerTest, AScreenOfAnotherModeIsTheSystemErrorAndTheOldScreenStays) {
    start(0);
    vc->SwitchView(149, 141, -1);
    const QString before = title();
    const QRect geometry = frame->frameGeometry();
    for (int id : {158, 2430, 101, 2435, 2441, 3041}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(vc->SwitchView(id, 149, -1), nullptr);
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "エラー詳細表示"_mb);
        // The 0xF0 mask keeps only the icon bits of the box style.
        EXPECT_EQ(boxes[0].style & 0xF0u, platform::MB_ICONERROR);
        EXPECT_EQ(vc->GetActiveView(), stub(149));
        EXPECT_TRUE(stub(149)->isVisible());
        EXPECT_EQ(title(), before);
        EXPECT_EQ(frame->frameGeometry(), geometry);
    }
}

// A throwing InitView makes SwitchView return null; the previous screen stays active and visible,
// and the failed target stays hidden.
TEST_F(ZqCViewControllerTest, AnInitViewThatThrowsIsTheSystemErrorAndTheOldScreenStaysActive) {
    start(0);
    stub(136)->failInitView = true;
    EXPECT_EQ(vc->SwitchView(136, 141, -1), nullptr);
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "エラー詳細表示"_mb);
    EXPECT_EQ(vc->GetActiveView(), mainView());
    EXPECT_TRUE(mainView()->isVisible());
    EXPECT_TRUE(stub(136)->isHidden());
    // The title was set and the caller stored before the screen failed.
    EXPECT_EQ(title(), QString::fromUtf8("Sorvanta - ＣＳＶチェックエラー表示：SD00E060"));
    EXPECT_EQ(stub(136)->GetFromView(), 141);
}

// In every mode the frame keeps its width, and its height ends 10 pixels below a marker control of
// the shown screen, capped at the work area bottom.
TEST_F(ZqCViewControllerTest, TheFrameKeepsItsWidthAndFollowsTheScreensMarkerBelowTheWorkArea) {
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        ZqCDeductionApp modeApp;
        // A screen of 200 lines is taller than any work area.
        shell_testing::UseStubScreens([](int id) { return id == 135 ? 200 : 3; });
        ASSERT_TRUE(startApp(modeApp, mode));
        ZqCViewController* controller = modeApp.GetViewController();
        CMainFrame* modeFrame = modeApp.GetMainFrame();
        const int width = modeFrame->frameGeometry().width();
        // The tallest frame allowed: from the frame's outer top down to the work area bottom.
        const int fullHeight = workAreaBottom() - modeFrame->frameGeometry().top();
        // The window ends 10 pixels below the marker's bottom.
        auto fitted = [&](int screenId, int markerId) {
            // geometry().top() is the client top, so the marker's bottom is measured in frame
            // coordinates; a client top of 130, a frame top of 100 and a marker bottom of 400 give
            // 130 + 400 + 10 - 100 = 440.
            return modeFrame->geometry().top() + controller->GetView(screenId)->contentBottom(markerId) + 10 -
                   modeFrame->frameGeometry().top();
        };

        controller->SwitchView(154, 141, -1);
        // The creation list is fitted to its marker 1201 and stays shorter than the work area.
        EXPECT_EQ(modeFrame->frameGeometry().height(), fitted(154, 1201));
        EXPECT_LT(modeFrame->frameGeometry().height(), fullHeight);
        EXPECT_EQ(modeFrame->frameGeometry().width(), width);

        controller->SwitchView(135, 154, -1);
        // Screen 135 was given 200 lines, so its fitted height is clipped to the work area.
        EXPECT_EQ(modeFrame->frameGeometry().height(), fullHeight);

        controller->SwitchView(141, 135, -1);
        // The main screen's marker comes from the mode's ScreenTable row; modes 0 and 1 expect the
        // full height instead.
        const int markerId = ScreenTable().FindModeRow(mode)->markerId;
        EXPECT_EQ(modeFrame->frameGeometry().height(),
                  mode <= 1 ? fullHeight : fitted(kMainScreens[mode], markerId));
        EXPECT_EQ(modeFrame->frameGeometry().width(), width);
        EXPECT_EQ(modeFrame->minimumSize(), modeFrame->maximumSize());  // never resizable by the user
        modeApp.ExitInstance();
    }
}

// ResetViews sets kind and file unit to -1, empties the rezode controller's common data and
// current index, and resets every non-main screen once with caller 0. It keeps the convert result,
// the active view and that view's init history.
TEST_F(ZqCViewControllerTest, ResetViewsClearsTheRunAndEveryScreenButTheMainScreen) {
    start(1);
    vc->SetKind(2);
    vc->SetFileUnit(1);
    vc->SetConvertResult(2);
    DataKeyMap common{{1, "385"}, {19, "令和"_mb}, {21, "3"}};
    vc->GetRezodeCtrl()->setCommonData(common);
    // With these values set IsSpAc2Form holds, so the reset starts from a filled run.
    EXPECT_TRUE(vc->IsSpAc2Form());
    vc->SwitchView(158, 154, 0);

    vc->ResetViews();
    EXPECT_EQ(vc->GetKind(), -1);
    EXPECT_EQ(vc->GetFileUnit(), -1);
    EXPECT_EQ(vc->GetConvertResult(), 2);
    DataKeyMap after;
    vc->GetRezodeCtrl()->getCommonData(after);
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(vc->GetRezodeCtrl()->getCurrentIndex(), 0);
    for (int id : {149, 138, 151, 479, 481, 154, 155, 136, 135, 158, 2430}) {
        EXPECT_EQ(stub(id)->resets, 1) << id;
        EXPECT_EQ(stub(id)->GetFromView(), 0) << id;
    }
    EXPECT_EQ(mainView()->resets, 0);
    // Nothing is shown or initialised by the reset.
    EXPECT_EQ(vc->GetActiveView(), stub(158));
    EXPECT_EQ(stub(158)->initViews.size(), 1u);
}

// IsMainView is static; it holds for five of the six main screen ids, and 2434 is refused along
// with non-main ids and 0.
TEST_F(ZqCViewControllerTest, IsMainViewHoldsForTheMainScreensThatConvertCsvFiles) {
    for (int id : {141, 156, 162, 2439, 3040}) EXPECT_TRUE(ZqCViewController::IsMainView(id)) << id;
    for (int id : {2434, 135, 154, 136, 0}) EXPECT_FALSE(ZqCViewController::IsMainView(id)) << id;
}

// FileDialogScript answers the dialogs in order: the folder for the first, nullopt for the second,
// which is cancelled. SelectFolder returns the path as chosen but remembers it with a trailing
// '/'.
TEST_F(ZqCViewControllerTest, SelectFolderReturnsTheFolderAsChosenAndRemembersItWithATrailingSlash) {
    testing_support::TempFolder folder;
    const std::string chosen = *platform::textPath(folder.path());
    platform::FileDialogScript::start({folder.path(), std::nullopt});
    EXPECT_EQ(ZqCViewController::SelectFolder(nullptr), chosen);
    std::string remembered;
    ZqCRezodeCtrl::getEntryFileDialogPath(remembered);
    EXPECT_EQ(remembered, chosen + "/");

    // Cancelled: nothing chosen and the remembered folder stays; the dialog started inside it.
    EXPECT_EQ(ZqCViewController::SelectFolder(nullptr), "");
    ZqCRezodeCtrl::getEntryFileDialogPath(remembered);
    EXPECT_EQ(remembered, chosen + "/");
    auto dialogs = platform::FileDialogScript::shown();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].kind, platform::FileDialogKind::Folder);
    // Appending an empty component adds the trailing separator, and normalising both sides removes
    // spelling differences in the separators.
    EXPECT_EQ(std::filesystem::path(dialogs[1].startFolder).lexically_normal(),
              (folder.path() / "").lexically_normal());
}

// SelectOpenFile remembers the chosen file's folder without a trailing slash, and the save dialog
// that follows starts in that folder.
TEST_F(ZqCViewControllerTest, TheFileDialogsRememberTheFolderOfTheChosenFile) {
    testing_support::TempFolder folder;
    const std::filesystem::path csv = folder.path() / "input.csv";
    testing_support::WriteFile(csv, "");
    platform::FileDialogScript::start({csv, folder.path() / "errors.csv"});
    EXPECT_EQ(ZqCViewController::SelectOpenFile(nullptr, 3), *platform::textPath(csv));
    std::string remembered;
    ZqCRezodeCtrl::getEntryFileDialogPath(remembered);
    EXPECT_EQ(remembered, *platform::textPath(folder.path()));
    EXPECT_EQ(ZqCViewController::SelectSaveFile(nullptr), *platform::textPath(folder.path() / "errors.csv"));
    auto dialogs = platform::FileDialogScript::shown();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(dialogs[1].startFolder, folder.path());
}

}  // namespace
