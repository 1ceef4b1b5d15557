// The schema check of delivery files against their form's schema: 1,000 signed delivery files as
// the save run writes them, checked one by one by the program and, over the same files, by one
// `xmllint --noout --schema` process (as it would be used in a batch), in the same run; each five
// times, and the medians compared. The program's check is expected to be at least as fast.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveRunSupport.h"
#include "utility/ZqCXMLValidator.h"

// Used by `posix_spawnp` so that `xmllint` runs with this process's environment and PATH.
extern char** environ;

namespace {

using namespace signing_bench;

// This is both the number of certificates saved and the number of files one iteration checks;
// every rate below multiplies iterations by it.
constexpr int kFiles = 1000;
// One rate per repetition, filled by `RateReporter` during the run and read by main after
// `RunSpecifiedBenchmarks` returns.
std::vector<double> g_ourFilesPerSecond;
std::vector<double> g_xmllintFilesPerSecond;

// An empty list gives 0, which happens when every repetition of a benchmark was skipped, so main
// prints a zero rate instead of indexing an empty vector.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Builds the shared input once: a full save run of `kFiles` certificates, whose `.xml` outputs are
// listed and sorted by path so both checkers take them in the same order. `made` is true only if
// the run succeeded and exactly `kFiles` XML files came out.
struct Corpus {
    testing_support::TempFolder folder;
    // Both the program's check and `xmllint` are given this one schema file.
    std::filesystem::path schema = converter_test::propertyFolder() / "LFI001-001.xsd";
    std::vector<std::filesystem::path> files;
    bool made = false;

    Corpus() {
        SaveRun run;
        // The run's timings are not needed here; only the files it writes are.
        made = RunSaveRun(MakeSaveRunInput(folder.path(), kFiles), folder.path() / "out", run);
        // `RunSaveRun` creates the output folder before any job starts, so this listing finds the
        // folder even when the save run failed.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "out"))
            if (entry.path().extension() == ".xml") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        made = made && files.size() == static_cast<std::size_t>(kFiles);
    }
};

// Function-local static: the first benchmark to call it builds the corpus inside
// `RunSpecifiedBenchmarks`, after main has made the `QCoreApplication` that the save run's
// `EndWatcher` needs. The second benchmark reuses it.
const Corpus& corpus() {
    static Corpus instance;
    return instance;
}

void OurSchemaCheck(benchmark::State& state) {
    const Corpus& c = corpus();
    if (!c.made) {
        state.SkipWithError("the delivery files could not be made");
        return;
    }
    // The paths are converted to UTF-16 before the timed loop, so the conversion is not measured.
    std::u16string schema = c.schema.u16string();
    std::vector<std::u16string> files;
    for (const auto& file : c.files) files.push_back(file.u16string());
    for (auto _ : state) {
        for (const auto& file : files) {
            // A new validator is made for each file, so its setup cost is part of the one-by-one
            // check being compared.
            ZqCXMLValidator checker;
            // Any result other than `VALID` stops the benchmark with an error; no rate is then
            // recorded for it.
            if (checker.xercesSAX2Validate(file, schema) != ZqCXMLValidator::VALID) {
                state.SkipWithError("a delivery file was not valid");
                return;
            }
        }
    }
    // Items are files, so the report's items/s is files per second.
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void XmllintSchema(benchmark::State& state) {
    const Corpus& c = corpus();
    if (!c.made) {
        state.SkipWithError("the delivery files could not be made");
        return;
    }
    // All files go into one argument list. The single process then pays its start-up and the
    // schema load once per iteration, as in a batch.
    std::vector<std::string> arguments = {"xmllint", "--noout", "--nonet", "--schema", c.schema.string()};
    for (const auto& file : c.files) arguments.push_back(file.string());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard error (descriptor 2) goes to `/dev/null`, keeping `xmllint`'s per-file messages
        // out of the benchmark's output.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int spawned = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // A spawn failure, a failed wait, or a non-zero exit (any file invalid) all skip the
        // benchmark.
        if (spawned != 0 || ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("xmllint did not validate every file");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// Files per wall-clock second of each repetition of a benchmark, from its report.
class RateReporter : public benchmark::ConsoleReporter {
  public:
    // Aggregate rows (mean, median and so on), errored runs and zero times are skipped, so each
    // repetition adds one rate. For example, 3 iterations in 1.5 s give 3 × 1000 / 1.5 = 2000
    // files/s. Names are matched by prefix because the reported name carries suffixes after the
    // function name.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double seconds = run.real_accumulated_time;
            if (run.run_type != Run::RT_Iteration || run.error_occurred || seconds <= 0) continue;
            double rate = static_cast<double>(run.iterations) * kFiles / seconds;
            if (run.benchmark_name().rfind("OurSchemaCheck", 0) == 0) g_ourFilesPerSecond.push_back(rate);
            if (run.benchmark_name().rfind("XmllintSchema", 0) == 0) g_xmllintFilesPerSecond.push_back(rate);
        }
        // The runs are then printed as the console reporter normally does.
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Five repetitions give the five rates whose median main prints. Real time is used because
// `xmllint`'s work happens in a child process, which this process's CPU time would not show.
BENCHMARK(OurSchemaCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(XmllintSchema)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The test environment and the Qt application are set up before the benchmarks, because building
// the corpus runs the controller's save run and its event loop.
int main(int argc, char** argv) {
    testing_support::SetUpTestProcessEnvironment();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double ours = median(g_ourFilesPerSecond);
    double xmllint = median(g_xmllintFilesPerSecond);
    // A ratio above 1 means the program checked more files per second than `xmllint`; it is 0 when
    // no `xmllint` rate was recorded.
    std::printf(
        "schema check of %d signed delivery files: %.1f files/s; xmllint --schema (one process): %.1f "
        "files/s (medians of five); ratio %.2f (target 1.00)\n",
        kFiles, ours, xmllint, xmllint > 0 ? ours / xmllint : 0.0);
    std::error_code ec;
    // Errors while removing the test root are collected in `ec` and ignored, so cleanup never
    // changes the exit status.
    std::filesystem::remove_all(testing_support::TestRoot(), ec);
    return 0;
}
