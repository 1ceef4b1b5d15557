#pragma once
// Shared test helpers: a temporary folder that cleans up after itself, and the per-process
// private tree into which every per-user folder of the program points during tests.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The root under which XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR and HOME
// point for the whole test process.
const std::filesystem::path& TestRoot();
void SetUpTestProcessEnvironment();

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// What the program's daily logs gained since the watch began (UTF-8, as the logs are written).
class LogWatch {
public:
    LogWatch();
    std::string added() const;

private:
    std::map<std::filesystem::path, std::uintmax_t> m_sizes;
};

}  // namespace testing_support
