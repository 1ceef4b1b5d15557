#pragma once
// What the main-screen tests share: the program started in mode 0 with the real controller, the
// input screens that do not exist yet stood in for by stubs, every box, file dialog and modal dialog
// answered by script, and a CSV file of sample records written where the test wants it.
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "views/shell/SignAndSaveTestSupport.h"
#include "views/shell/ZqCDeductionApp.h"

class ZqCViewController;
class ZqCRezodeCtrl;
class ZqCA010View;
class ZqCMainScreen;

namespace main_test {

namespace fs = std::filesystem;

// The screens a main screen opens that have no class yet.
inline const std::vector<int> kStubScreens = {149, 138, 151, 154, 479, 158, 2430, 2435, 2441, 3041};

// A life-insurance CSV of `count` records; those numbered in `broken` (from 1) miss the contractor.
std::string LifeCsvWithBroken(int count, const std::vector<int>& broken);

// Renders a main screen on its own at its natural size: at start (<name>_start.png) and with each
// creation method (<name>_screen.png, <name>_csv.png).
void RenderEachMethod(ZqCMainScreen& view, const std::string& name, int screenRadio, int csvRadio);

class MainScreenTest : public shell_test::SignAndSaveTest {
  protected:
    // The mode chosen at start-up, whose main screen the case drives.
    explicit MainScreenTest(int mode = 0) : m_Mode(mode) {}

    void SetUp() override;
    void TearDown() override;

    ZqCViewController& vc() const;
    ZqCRezodeCtrl& ctrl() const;
    ZqCA010View& mainView() const;
    ZqCMainScreen& mainScreen() const;
    int activeScreen() const;
    // The boxes shown since the last call, as UTF-8 texts.
    std::vector<platform::MessageBoxRecord> boxesShown();
    static std::string message8(int msgNo, const std::vector<std::string>& params = {});
    fs::path writeCsv(const std::string& name, const std::string& bytes);
    // Chooses the kind and the method on the main screen as a user does.
    void choose(int kindRadio, int methodRadio);
    // Back to an empty main screen, as every back-to-main handler goes.
    void backToMain();
    // Clicks `button` of the main screen and expects its check to fail: one error box with message
    // `msgNo`, the controls `marked` coloured and the first of them focused, nothing stored and no
    // other screen shown.
    void expectFailedCheck(int button, int msgNo, const std::vector<std::string>& params,
                           const std::vector<int>& marked);
    // Puts the focus on `from`, presses Tab (Shift+Tab when `shift`) and gives the control focused then.
    int tabFrom(int from, bool shift);
    // Picks `csv` through the CSV "参照" button and clicks "次へ"; the progress dialog converts and
    // OK is pressed once it has ended.
    void convertThroughNext(const fs::path& csv);
    // The same on the mode's main screen, by the ids of its CSV "参照" and "次へ".
    void convertThroughNext(const fs::path& csv, int csvRef, int next);

    int m_Mode;
    std::unique_ptr<ZqCDeductionApp> m_app;
};

}  // namespace main_test
