// The preview's speed: one per-contractor delivery file of 1,000 donation receipts (a sheet each) is
// transformed with its form's stylesheet into the preview's HTML, as the preview does it, and by one
// `xsltproc` process on the same files, five times each; the medians are printed side by side. The
// preview is to stay under one second.
#include <spawn.h>
#include <sys/wait.h>

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ConverterSamples.h"
#include "platform/Folders.h"
#include "utility/ZqCIEDisp.h"

// Declared so that `posix_spawnp` can hand the child this process's environment, whose PATH it
// searches for `xsltproc`.
extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr int kCertificates = 1000;
// Each tool is timed this many times; with an odd count the median is one measured run rather than
// an average of two.
constexpr int kRuns = 5;

// Takes the values by copy so sorting leaves the caller's vector as it was, and returns the
// element at size/2: for five runs, index 2, the third fastest. It needs at least one value; main
// always passes `kRuns` of them.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The delivery file: every receipt under one donor's grouping code.
fs::path makeDeliveryFile(const fs::path& folder) {
    // Entry 2 of the table is the "donation-receipt" sample.
    const FormSample& sample = FormSamples().at(2);
    std::vector<std::u16string> lines;
    for (int n = 0; n < kCertificates; ++n) {
        std::vector<std::string> fields = sample.fields;
        // Every line gets the same value in field 2 and a distinct field 3 ("R-1" to "R-1000"), so
        // the receipts share one grouping and differ only in their number.
        fields[1] = "0001";
        fields[2] = "R-" + std::to_string(n + 1);
        lines.push_back(platform::Cp932::toUtf16(converter_test::join(fields)));
    }
    ZqCConverterEngine engine;
    // Passing lines rather than a path takes the engine's `convertLines` call; `ConvertSample`
    // still waits for the stop notice before it collects the results.
    SampleOutcome outcome = ConvertSample(engine, sample, lines);
    // More than one result would mean the grouping split the receipts into several delivery files,
    // and the preview would no longer see all 1,000 at once.
    if (outcome.results.size() != 1) throw std::runtime_error("the receipts did not make one delivery file");
    const fs::path file = folder / "receipts.xml";
    // The UTF-16 XML goes through `QString` to UTF-8. The temporary stream is closed at the end of
    // this statement, so the file is complete before either tool reads it.
    std::ofstream(file, std::ios::binary)
        << QString::fromStdU16String(outcome.results.front().xml).toStdString();
    return file;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double xsltprocOnce(const fs::path& sheet, const fs::path& xml) {
    // `--nonet` stops `xsltproc` from fetching anything over the network. `-o /dev/null` discards
    // the HTML, so only the transform and the process's start are timed.
    std::vector<std::string> arguments = {"xsltproc",  "--nonet",      "-o",
                                          "/dev/null", sheet.string(), xml.string()};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The clock starts before the spawn, so each measurement includes starting the process and
    // loading the stylesheet and XML.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xsltproc", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("xsltproc (package xsltproc) is not installed");
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal or exiting non-zero aborts the whole benchmark through the
    // exception caught in main.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xsltproc failed");
    return secondsSince(start);
}

}  // namespace

int main() {
    try {
        // The process id in the name keeps simultaneous runs out of each other's folder.
        const fs::path folder = fs::temp_directory_path() / ("qxz-preview-bench-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const fs::path xml = makeDeliveryFile(folder);
        const fs::path sheet = platform::Folders::executableFolder() / "property" / "CMDNR003-001.xsl";
        std::vector<double> ours, theirs;
        std::size_t htmlSize = 0;
        // Each round times the in-process preview and then one `xsltproc` run, so the two medians
        // come from alternating measurements.
        for (int run = 0; run < kRuns; ++run) {
            std::u16string html;
            const auto start = std::chrono::steady_clock::now();
            if (!ZqCIEDisp::convertXMLandXSLtoHTML(xml.u16string(), sheet.u16string(), html))
                throw std::runtime_error("the preview failed");
            ours.push_back(secondsSince(start));
            // Only the last run's length is kept and printed; it counts UTF-16 code units.
            htmlSize = html.size();
            theirs.push_back(xsltprocOnce(sheet, xml));
        }
        fs::remove_all(folder);
        std::printf(
            "preview of %d certificates in one per-contractor file (%zu characters of HTML): %.3f s; "
            "xsltproc on the same stylesheet and file: %.3f s (medians of %d); target under 1 s: %s\n",
            kCertificates, htmlSize, median(ours), median(theirs), kRuns,
            median(ours) < 1.0 ? "met" : "missed");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
