// The CSV road end to end: a file of 10,000 life-insurance certificates converted by the engine,
// then signed with an RSA-2048 file certificate and written with its result CSV by the save run,
// set beside what `openssl speed` reaches for bare RSA-2048 signatures on the same machine, in the
// same run. Per CPU second (every thread of the process counted) the road is expected to reach
// half of it: conversion, XML handling, progress and writing must cost little beside the
// signatures. Per wall-clock second it is expected to sign faster than one core of `openssl
// speed` can, the save run signing ahead on a pool of threads.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>

#include "SaveRunSupport.h"

namespace {

using namespace signing_bench;

constexpr int kCertificates = 10000;
SaveRun g_run;

void BM_CsvRoad(benchmark::State& state) {
    testing_support::TempFolder folder;
    SaveRunInput input = MakeSaveRunInput(folder.path(), kCertificates);
    for (auto _ : state) {
        if (!RunSaveRun(input, folder.path() / "out", g_run)) {
            state.SkipWithError("the conversion or the save failed");
            break;
        }
    }
    double seconds = g_run.conversionSeconds + g_run.saveSeconds;
    state.counters["certificates/s"] = seconds > 0 ? kCertificates / seconds : 0;
    state.counters["certificates/cpu-s"] = g_run.cpuSeconds > 0 ? kCertificates / g_run.cpuSeconds : 0;
}
BENCHMARK(BM_CsvRoad)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    testing_support::SetUpTestProcessEnvironment();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    OpensslReference openssl;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double reference = openssl.mean();
    double seconds = g_run.conversionSeconds + g_run.saveSeconds;
    double perSecond = seconds > 0 ? kCertificates / seconds : 0;
    double perCpuSecond = g_run.cpuSeconds > 0 ? kCertificates / g_run.cpuSeconds : 0;
    std::printf(
        "CSV road: %.1f certificates per CPU second, %.1f per wall-clock second (conversion %.2f s, "
        "save run %.2f s); openssl speed rsa2048: %.1f signs per CPU second (%.1f before, %.1f after)\n",
        perCpuSecond, perSecond, g_run.conversionSeconds, g_run.saveSeconds, reference, openssl.before,
        openssl.after);
    std::printf(
        "CSV road ratios: per CPU second %.2f (target 0.50), per wall-clock second %.2f (target 1.00)\n",
        reference > 0 ? perCpuSecond / reference : 0.0, reference > 0 ? perSecond / reference : 0.0);
    std::error_code ec;
    std::filesystem::remove_all(testing_support::TestRoot(), ec);
    return 0;
}
