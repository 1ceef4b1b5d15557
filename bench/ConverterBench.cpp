// The converter engine's speed: a generated file of N records of each form, converted on the
// engine's worker thread from the start call to the stop notice and its results fetched, with one
// delivery file (and XML) per record. Reports records per second of wall time and of the
// process's CPU time (the rate of one core, whatever else the machine runs), the XML produced,
// the peak heap the conversion used on top of what was live before it, and the peak resident size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include "ConverterSamples.h"

namespace {

std::atomic<std::size_t> g_heapNow{0};
std::atomic<std::size_t> g_heapPeak{0};

void* allocate(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    std::size_t now = g_heapNow += malloc_usable_size(block);
    for (std::size_t peak = g_heapPeak; now > peak && !g_heapPeak.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void release(void* block) noexcept {
    if (!block) return;
    g_heapNow -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

// Every allocation of the program goes through these, so that the heap a conversion needs is measured.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}

namespace {

// A folder of its own for the generated files, removed at exit.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qxz-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// User and system time of every thread of the process.
double cpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

ScratchFolder& scratch() {
    static ScratchFolder folder;
    return folder;
}

void BM_ConvertFile(benchmark::State& state, const FormSample& sample) {
    const auto records = static_cast<std::size_t>(state.range(0));
    std::filesystem::path path =
        scratch().path() / (std::string(sample.name) + "-" + std::to_string(records) + ".csv");
    {
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < records; ++i) out << sample.record(i) << "\r\n";
    }
    ZqCConverterEngine engine;
    std::size_t xmlBytes = 0;
    std::size_t heapPeak = 0;
    double cpuSeconds = cpuTime();
    for (auto _ : state) {
        g_heapPeak = g_heapNow.load();
        std::size_t before = g_heapNow;
        SampleOutcome outcome = ConvertSample(engine, sample, path);
        // The results stay in the engine until the next conversion: they are part of its peak.
        heapPeak = std::max(heapPeak, g_heapPeak - before);
        if (!outcome.errors.empty() || outcome.results.size() != records) {
            state.SkipWithError("the sample did not convert cleanly");
            break;
        }
        xmlBytes = 0;
        for (const auto& result : outcome.results) xmlBytes += result.xml.size() * sizeof(char16_t);
    }
    cpuSeconds = cpuTime() - cpuSeconds;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["records/cpu_s"] = static_cast<double>(records * state.iterations()) / cpuSeconds;
    state.counters["xml_MB"] = static_cast<double>(xmlBytes) / 1e6;
    state.counters["heap_peak_MB"] = static_cast<double>(heapPeak) / 1e6;
    state.counters["maxrss_MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}

const bool registered = [] {
    for (const FormSample& sample : FormSamples())
        benchmark::RegisterBenchmark(("ConvertFile/" + std::string(sample.name)).c_str(), BM_ConvertFile,
                                     sample)
            ->Arg(1000)
            ->Arg(ZqCConverterEngine::kMaxRecords)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
