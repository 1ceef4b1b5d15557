// The CSV road end to end: a file of 10,000 life-insurance certificates converted by the engine,
// then signed with an RSA-2048 file certificate and written with its result CSV by the save run,
// set beside what `openssl speed` reaches for bare RSA-2048 signatures on the same machine. The
// road is expected to reach 80% of it: conversion, XML handling and writing must cost little
// beside the signatures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ConverterTestSupport.h"
#include "SigningBenchSupport.h"
#include "controller/ZqCProgressObserver.h"
#include "controller/ZqCRezodeCtrl.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "support/TestEnvironment.h"

namespace {

using namespace signing_bench;

constexpr int kCertificates = 10000;
double g_certificatesPerSecond = 0;
double g_certificatesPerCpuSecond = 0;

// The progress dialog's part: it is told when each job ends.
class EndWatcher : public platform::MessageTarget {
public:
    platform::LRESULT onMessage(unsigned msg, platform::WPARAM wParam, platform::LPARAM) override {
        if (msg == WM_PROGRESS_END || msg == WM_SIGN_ERROR_END) end = static_cast<int>(msg == WM_PROGRESS_END ? wParam : 6);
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

void BM_CsvRoad(benchmark::State& state) {
    testing_support::TempFolder folder;
    std::filesystem::path pkcs12 = MakeCertificateFile(folder.path());
    std::filesystem::path csv = folder.path() / "input.csv";
    std::string bytes;
    for (int i = 0; i < kCertificates; ++i) {
        auto fields = converter_test::lifeRecord();
        fields[3] = "P" + std::to_string(i + 1);
        bytes += converter_test::join(fields) + "\r\n";
    }
    testing_support::WriteFile(csv, bytes);
    platform::Folders::overrideExecutableFolder(converter_test::propertyFolder().parent_path());

    for (auto _ : state) {
        std::filesystem::path out = folder.path() / "out";
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        auto started = std::chrono::steady_clock::now();
        double cpuStarted = ProcessCpuSeconds();
        EndWatcher watcher;
        ZqCProgressObserver observer;
        observer.m_hWnd = &watcher;
        ZqCRezodeCtrl ctrl(REZODE_KIND_DEDUCTION);
        ctrl.addProgressObserver(&observer);
        ctrl.setCommonData({{1, "0"}, {2, "1"}, {3, "0"}, {8, csv.string()}});
        if (!ctrl.convertCSVFileToSignedXML() || watcher.wait() != 2) {
            state.SkipWithError("conversion failed");
            break;
        }
        ErrorInfo unused;
        if (!ctrl.outputSignedXMLFile({{410, "1"}, {412, pkcs12.string()}, {413, "bench"}, {414, out.string()}}, unused) ||
            watcher.wait() != 2) {
            state.SkipWithError("save failed");
            break;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        g_certificatesPerSecond = kCertificates / seconds;
        g_certificatesPerCpuSecond = kCertificates / (ProcessCpuSeconds() - cpuStarted);
    }
    state.counters["certificates/s"] = g_certificatesPerSecond;
    state.counters["certificates/cpu-s"] = g_certificatesPerCpuSecond;
}
BENCHMARK(BM_CsvRoad)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    testing_support::SetUpTestProcessEnvironment();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double reference = OpensslRsa2048SignsPerSecond();
    std::printf("CSV road: %.1f certificates/s (wall clock), %.1f per CPU second; openssl speed rsa2048: %.1f signs "
                "per CPU second; %.0f%% (target 80%%)\n",
                g_certificatesPerSecond, g_certificatesPerCpuSecond, reference,
                reference > 0 ? 100.0 * g_certificatesPerCpuSecond / reference : 0.0);
    std::error_code ec;
    std::filesystem::remove_all(testing_support::TestRoot(), ec);
    return 0;
}
