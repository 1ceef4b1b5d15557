#pragma once
// The CSV road as the program runs it, for the benchmarks: a file of life-insurance certificates
// converted by the engine, then signed with a file certificate and written with its result CSV by
// the controller's save run, the progress dialog's part played by a window that waits for each
// job's end notice.
#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ConverterTestSupport.h"
#include "SigningBenchSupport.h"
#include "controller/ZqCProgressObserver.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "support/TestEnvironment.h"

namespace signing_bench {

// The progress dialog's part: it is told when each job ends.
class EndWatcher : public platform::MessageTarget {
  public:
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM) override {
        if (msg == WM_PROGRESS_END || msg == WM_SIGN_ERROR_END)
            end = static_cast<int>(msg == WM_PROGRESS_END ? wParam : 6);
        return 0;
    }
    // Serves the notices until the job has ended; its end status. It sleeps between notices as
    // the progress dialog's event loop does (the overload with a time limit would poll instead and
    // take a core from the worker).
    int wait() {
        while (end < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        int result = end;
        end = -1;
        return result;
    }
    int end = -1;
};

struct SaveRun {
    double conversionSeconds = 0;  // wall clock
    double saveSeconds = 0;        // wall clock
    double cpuSeconds = 0;         // the whole process, every thread
};

// A CSV file of `count` certificates in `folder`, and the PKCS#12 file that signs them.
struct SaveRunInput {
    std::filesystem::path csv;
    std::filesystem::path pkcs12;
};

inline SaveRunInput MakeSaveRunInput(const std::filesystem::path& folder, int count) {
    SaveRunInput input{folder / "input.csv", MakeCertificateFile(folder)};
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        auto fields = converter_test::lifeRecord();
        fields[3] = "P" + std::to_string(i + 1);
        bytes += converter_test::join(fields) + "\r\n";
    }
    testing_support::WriteFile(input.csv, bytes);
    platform::Folders::overrideExecutableFolder(converter_test::propertyFolder().parent_path());
    return input;
}

// Converts the input and saves it into `out` (created, emptied first); false when a job failed.
inline bool RunSaveRun(const SaveRunInput& input, const std::filesystem::path& out, SaveRun& run) {
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    auto started = std::chrono::steady_clock::now();
    double cpuStarted = ProcessCpuSeconds();
    EndWatcher watcher;
    auto observer = std::make_shared<ZqCProgressObserver>();
    observer->m_hWnd = platform::TargetHandle(&watcher);
    ZqCRezodeCtrl ctrl(REZODE_KIND_DEDUCTION);
    ctrl.addProgressObserver(observer);
    ctrl.setCommonData({{1, "0"}, {2, "1"}, {3, "0"}, {8, input.csv.string()}});
    if (!ctrl.convertCSVFileToSignedXML() || watcher.wait() != 2) return false;
    auto converted = std::chrono::steady_clock::now();
    ErrorInfo unused;
    if (!ctrl.outputSignedXMLFile(
            {{410, "1"}, {412, input.pkcs12.string()}, {413, "bench"}, {414, out.string()}}, unused) ||
        watcher.wait() != 2) {
        return false;
    }
    auto saved = std::chrono::steady_clock::now();
    run.conversionSeconds = std::chrono::duration<double>(converted - started).count();
    run.saveSeconds = std::chrono::duration<double>(saved - converted).count();
    run.cpuSeconds = ProcessCpuSeconds() - cpuStarted;
    return true;
}

}  // namespace signing_bench
