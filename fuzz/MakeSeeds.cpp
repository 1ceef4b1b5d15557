// Writes the seed corpus of the converter fuzz target into the folder it is given: for every form,
// a file of its sample records in CP932, the same file in UTF-8 with a byte-order mark, the sample
// as the lines of a commit and, for a form with warnings, a file that converts with warnings. Each
// seed starts with the byte that picks its form and mode.
#include <cstdio>
#include <fstream>

#include "ConverterSamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto& samples = FormSamples();
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const FormSample& sample = samples[index];
        std::string records = sample.record() + "\r\n" + sample.record() + "\r\n";
        std::vector<std::pair<const char*, std::string>> seeds = {
            {"file", std::string(1, static_cast<char>(index)) + records},
            {"utf8",
             std::string(1, static_cast<char>(index)) + "\xEF\xBB\xBF" + platform::Cp932::toUtf8(records)},
            {"lines", std::string(1, static_cast<char>(index | 0x80)) + records},
        };
        if (!sample.warned.empty())
            seeds.emplace_back("warned", std::string(1, static_cast<char>(index)) + sample.warnedRecord() + "\r\n" +
                                             sample.warnedRecord() + "\r\n");
        for (const auto& [mode, bytes] : seeds) {
            std::ofstream out(folder / (std::string(sample.name) + "-" + mode),
                              std::ios::binary | std::ios::trunc);
            out << bytes;
            if (!out) {
                std::fprintf(stderr, "cannot write the seeds into %s\n", folder.c_str());
                return 1;
            }
        }
    }
    return 0;
}
