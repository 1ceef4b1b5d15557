#pragma once
// What the shell's tests share: every case starts from a fresh error trace with boxes, dialogs and
// file dialogs answered by script, stand-in screens that record how the view controller used them,
// and a start-up driven through the kind dialog as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "views/framework/ZqCView.h"

class ZqCDeductionApp;

namespace shell_testing {

// A screen with a few lines of content and, when it has one, its bottom marker.
class StubView : public ZqCView {
  public:
    StubView(int screenId, int markerId, int lines = 3);

    void OnInitialUpdate() override { ++initialUpdates; }
    void InitView(int index) override;
    void ResetState() override;

    std::vector<int> initViews;  // the index of every InitView call
    int initialUpdates = 0;
    int resets = 0;
    bool failInitView = false;
};

// The radio of the kind dialog that chooses each mode.
int RadioOfMode(int mode);

// Every screen id the view controller knows (the table's and the six main screens').
std::vector<int> EveryScreenId();
// One of every dialog the program opens, not yet shown.
std::vector<std::unique_ptr<platform::Dialog>> EveryDialog();
// Stand-ins for every screen, so that the shell is tested on its own; `lines` by screen id when given.
void UseStubScreens(const std::function<int(int screenId)>& lines = nullptr);
void ClearScreenMakers();

std::filesystem::path ScreensFolder();

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The boxes shown since the case started or since the last call; later boxes take default answers.
    std::vector<platform::MessageBoxRecord> takeBoxes();
    // Runs start-up choosing `mode` on the kind dialog; false when start-up failed.
    bool startApp(ZqCDeductionApp& app, int mode);
    // A box's text as the catalogue formats message `msgNo`.
    static std::string messageText(int msgNo, const std::vector<std::string>& params = {});
};

}  // namespace shell_testing
