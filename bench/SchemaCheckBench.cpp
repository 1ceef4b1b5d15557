// The schema check of a delivery file against its form's schema, over the same 1,000 delivery
// files, by the program and by xmllint (one process for all files, as it would be used in a
// batch). The items/s column of each line is its rate in files per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "utility/ZqCXMLValidator.h"

extern char** environ;

namespace {

constexpr int kFiles = 1000;

struct Corpus {
    std::filesystem::path folder;
    std::filesystem::path schema =
        std::filesystem::path(QXZ_SOURCE_DIR) / "tests/data/xmlcheck/xsd/form1.xsd";
    std::vector<std::filesystem::path> files;

    Corpus() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qxz-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        for (int i = 0; i < kFiles; ++i) {
            auto file = folder / ("delivery" + std::to_string(i) + ".xml");
            std::ofstream(file)
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<TST001 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" VR=\"1.0\" id=\"TST001-"
                << i << "\">\n  <NAME>山田 太郎" << i % 100 << "</NAME>\n  <AMOUNT>" << i * 1000
                << "</AMOUNT>\n</TST001>\n";
            files.push_back(file);
        }
    }
    ~Corpus() { std::filesystem::remove_all(folder); }
};

const Corpus& corpus() {
    static Corpus instance;
    return instance;
}

void OurSchemaCheck(benchmark::State& state) {
    const Corpus& c = corpus();
    std::u16string schema = platform::Cp932::toUtf16(c.schema.string());
    std::vector<std::u16string> files;
    for (const auto& file : c.files) files.push_back(platform::Cp932::toUtf16(file.string()));
    for (auto _ : state) {
        for (const auto& file : files) {
            ZqCXMLValidator checker;
            if (checker.xercesSAX2Validate(file, schema) != ZqCXMLValidator::VALID) {
                state.SkipWithError("a delivery file was not valid");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void XmllintSchema(benchmark::State& state) {
    const Corpus& c = corpus();
    std::vector<std::string> arguments = {"xmllint", "--noout", "--nonet", "--schema", c.schema.string()};
    for (const auto& file : c.files) arguments.push_back(file.string());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int spawned = posix_spawnp(&pid, "xmllint", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("xmllint did not validate every file");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

}  // namespace

BENCHMARK(OurSchemaCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(XmllintSchema)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
