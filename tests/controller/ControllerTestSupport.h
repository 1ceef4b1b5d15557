#pragma once
// What the controller tests share: a progress dialog stand-in that records every notice it is
// sent, a controller whose data model the test can fill, and a snapshot of a folder.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "controller/ZqCProgressObserver.h"
#include "controller/ZqCRezodeCtrl.h"
#include "controller/ZqCRezodeCtrlKGC.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "utility/ErrorTraceTesting.h"

namespace controller_test {

struct Notice {
    unsigned msg;
    platform::WPARAM wParam;
    platform::LPARAM lParam;
    bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notice& n) {
    return out << "{0x" << std::hex << n.msg << std::dec << ", " << n.wParam << ", " << n.lParam << "}";
}

// The progress dialog as the controller sees it: a window on the UI thread.
class RecordingDialog : public platform::MessageTarget {
  public:
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM lParam) override {
        EXPECT_EQ(std::this_thread::get_id(), m_thread) << "notices are handled on the dialog's thread";
        notices.push_back({msg, wParam, lParam});
        if (hook) hook(notices.back());
        return 0;
    }
    bool ended() const {
        for (const Notice& n : notices)
            if (n.msg == WM_PROGRESS_END || n.msg == WM_SIGN_ERROR_END) return true;
        return false;
    }
    // Serves the notices until the job's end notice has come.
    bool waitForEnd() {
        return QTest::qWaitFor([this] { return ended(); }, 180000);
    }
    // The notices without the progress steps in between, for runs of unknown length.
    std::vector<Notice> milestones() const {
        std::vector<Notice> out;
        for (const Notice& n : notices)
            if (n.msg != WM_PROGRESS_NOTIFY) out.push_back(n);
        return out;
    }

    std::vector<Notice> notices;
    std::function<void(const Notice&)> hook;

  private:
    std::thread::id m_thread = std::this_thread::get_id();
};

// A controller whose data model a test may fill directly.
template <typename Base>
class Testable : public Base {
  public:
    explicit Testable(int kind) : Base(kind) {}
    ZqCRezodeModule& module() { return this->m_Module; }
};

// A controller with a recording dialog registered as its observer.
template <typename Base = ZqCRezodeCtrl>
struct Harness {
    explicit Harness(int kind) : ctrl(std::make_unique<Testable<Base>>(kind)) {
        observer->m_hWnd = platform::TargetHandle(&dialog);
        ctrl->addProgressObserver(observer);
    }
    RecordingDialog dialog;
    std::shared_ptr<ZqCProgressObserver> observer = std::make_shared<ZqCProgressObserver>();
    std::unique_ptr<Testable<Base>> ctrl;
};

// Name -> (bytes, permission bits) of every entry of a folder.
using FolderSnapshot = std::map<std::string, std::pair<std::string, unsigned>>;
FolderSnapshot Snapshot(const std::filesystem::path& folder);

class ControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetErrorTraceState();
        platform::MessageBoxScript::start();
    }
    void TearDown() override {
        platform::MessageBoxScript::stop();
        ResetErrorTraceState();
    }
};

}  // namespace controller_test
