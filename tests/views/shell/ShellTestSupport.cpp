/*
 * Sets up the shell's test cases. ShellTest starts the scripted message boxes, file dialogs and
 * modal runner in SetUp, and stops them in reverse order in TearDown, where it also clears any
 * screen makers a case installed. StubView stands in for real screens through UseStubScreens,
 * which registers one maker per id from EveryScreenId and gives each stub the marker that markerOf
 * finds. startApp drives start-up by scripting the kind dialog before InitInstance runs.
 */
#include "ShellTestSupport.h"

#include <QCoreApplication>

#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCMsgDic.h"
#include "views/framework/ZqCC010Dlg.h"
#include "views/framework/ZqCViewController.h"
#include "views/insurance/CZqCE011Dlg.h"
#include "views/pension_mutual/CZqCE111Dlg.h"
#include "views/pension_mutual/ZqCE101_Dlg.h"
#include "views/pension_mutual/ZqCE102_Dlg.h"
#include "views/shell/ScreenTable.h"
#include "views/shell/ZqCA020Dlg.h"
#include "views/shell/ZqCDeductionApp.h"

namespace shell_testing {

StubView::StubView(int screenId, int markerId, int lines) : ZqCView(screenId, markerId) {
    std::vector<platform::ControlRow> rows;
    // Content lines all use id 0. Only the marker, added after them, gets an id of its own, and a
    // markerId of 0 adds no marker row.
    for (int i = 0; i < lines; ++i) rows.push_back({0, platform::ControlKind::Label, "画面の内容"});
    if (markerId) rows.push_back({markerId, platform::ControlKind::BottomMarker});
    build(rows);
}

void StubView::InitView(int index) {
    // The index is recorded before the throw, so a failing call still shows in initViews.
    initViews.push_back(index);
    if (failInitView) throw std::runtime_error("InitView failed");
}

void StubView::ResetState() {
    // The base reset runs first, so resets counts only calls that got past it.
    ZqCView::ResetState();
    ++resets;
}

int RadioOfMode(int mode) {
    // mode must be 0 to 5, since the table holds six radios indexed by mode.
    static constexpr int kRadios[] = {1400, 1401, 1404, 1405, 1406, 1407};
    return kRadios[mode];
}

std::vector<int> EveryScreenId() {
    std::vector<int> ids;
    for (const ZqCScreenRow& row : ScreenTable().screens) ids.push_back(row.screenId);
    // After the table's screens come the main screens of modes 0 to 5, found through their mode
    // rows.
    for (int mode = 0; mode <= 5; ++mode) ids.push_back(ScreenTable().FindModeRow(mode)->mainScreenId);
    return ids;
}

std::vector<std::unique_ptr<platform::Dialog>> EveryDialog() {
    std::vector<std::unique_ptr<platform::Dialog>> dialogs;
    dialogs.push_back(std::make_unique<ZqCA020Dlg>());
    dialogs.push_back(std::make_unique<ZqCC010Dlg>(nullptr));
    dialogs.push_back(std::make_unique<CZqCE011Dlg>());
    dialogs.push_back(std::make_unique<ZqCE101_Dlg>(nullptr));
    dialogs.push_back(std::make_unique<ZqCE102_Dlg>(nullptr));
    dialogs.push_back(std::make_unique<CZqCE111Dlg>(nullptr));
    return dialogs;
}

namespace {

int markerOf(int screenId) {
    // A table row's marker comes first. A main screen falls back to its mode row's marker, and any
    // other id gets 0, so its stub has no marker row.
    if (const ZqCScreenRow* row = ScreenTable().FindScreenRow(screenId)) return row->markerId;
    for (int mode = 0; mode <= 5; ++mode) {
        const ZqCModeRow* row = ScreenTable().FindModeRow(mode);
        if (row->mainScreenId == screenId) return row->markerId;
    }
    return 0;
}

}  // namespace

void UseStubScreens(const std::function<int(int screenId)>& lines) {
    for (int id : EveryScreenId()) {
        // Without a function each stub has 3 lines. id and count are captured by value, so every
        // call of a maker builds a fresh stub with the same content.
        const int count = lines ? lines(id) : 3;
        ZqCViewController::SetScreenMaker(id, [id, count] { return new StubView(id, markerOf(id), count); });
    }
}

void ClearScreenMakers() {
    for (int id : EveryScreenId()) ZqCViewController::SetScreenMaker(id, nullptr);
}

std::filesystem::path ScreensFolder() {
    // The screens folder beside the directory that holds the test executable.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "screens";
}

void ShellTest::SetUp() {
    ResetErrorTraceState();
    platform::MessageBoxScript::start();
    platform::FileDialogScript::start();
    // With an empty driver list, no dialog is answered until a case installs drivers of its own.
    platform::ModalRunnerScript::start({});
}

void ShellTest::TearDown() {
    platform::ModalRunnerScript::stop();
    platform::FileDialogScript::stop();
    platform::MessageBoxScript::stop();
    // Cleared here so that stubs installed by one case do not carry into the next.
    ClearScreenMakers();
    ResetErrorTraceState();
}

std::vector<platform::MessageBoxRecord> ShellTest::takeBoxes() {
    std::vector<platform::MessageBoxRecord> boxes = platform::MessageBoxScript::shown();
    // Restarting the script starts a fresh record, so the next call returns only the boxes shown
    // after this one.
    platform::MessageBoxScript::start();
    return boxes;
}

bool ShellTest::startApp(ZqCDeductionApp& app, int mode) {
    // The driver picks the mode's radio, then clicks control 1402, and InitInstance meets the kind
    // dialog through this script.
    platform::ModalRunnerScript::start({[mode](platform::Dialog& dialog) {
        platform::FormTesting::click(dialog, RadioOfMode(mode));
        platform::FormTesting::click(dialog, 1402);
    }});
    return app.InitInstance();
}

std::string ShellTest::messageText(int msgNo, const std::vector<std::string>& params) {
    std::string text;
    ZqCMsgDic::GetFormatMsgString(msgNo, params, text);
    return text;
}

}  // namespace shell_testing
