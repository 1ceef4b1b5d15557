/*
 * Builds one private temporary root per process and points the per-user folder variables, time
 * zone, locale and offscreen screen into it through setenv. That only affects code that reads them
 * afterwards, so main calls it before creating the application. The rest gives self-removing
 * temporary folders, whole-file reading and writing, and a watch that reports only log text
 * appended after it was taken.
 */
#include "support/TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Folders.h"

namespace testing_support {
namespace {

// mkdtemp rewrites the trailing XXXXXX inside the string's own buffer, so templ names the created
// folder afterwards; a failure throws rather than returning the template.
std::filesystem::path makeTempFolder(const char* pattern) {
    std::string templ = (std::filesystem::temp_directory_path() / pattern).string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    return templ;
}

}  // namespace

TempFolder::TempFolder() : m_path(makeTempFolder("qxz-test-XXXXXX")) {}

// Removal errors land in ec and are dropped, so the destructor never throws.
TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

const std::filesystem::path& TestRoot() {
    // A function-local static: the root is created on the first call and the same path is returned
    // for the rest of the process.
    static const std::filesystem::path root = makeTempFolder("qxz-root-XXXXXX");
    return root;
}

void SetUpTestProcessEnvironment() {
    const auto& root = TestRoot();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                             "XDG_DATA_HOME", "HOME"}) {
        std::filesystem::path folder = root / name;
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        ::setenv(name, folder.c_str(), 1);
    }
    // Files the tests write are the owner's alone to change, as the machine-wide settings file
    // must be to be read at all, whatever mask the calling shell has.
    ::umask(022);
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    // The offscreen platform's screen is the smallest work area the program serves, 1366x768, so
    // that windows fit it in tests as on that screen.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Only an unset variable or a bare offscreen is replaced; another platform, or offscreen with
    // its own options, is kept.
    if (!platform || std::string(platform) == "offscreen") {
        const std::filesystem::path screens = root / "screens.json";
        WriteFile(screens,
                  R"({"screens": [{"name": "work", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// With the error_code, a missing log folder just leaves the map empty.
LogWatch::LogWatch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::logFolder(), ec))
        m_sizes[entry.path()] = entry.file_size(ec);
}

std::string LogWatch::added() const {
    std::string text;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::logFolder(), ec)) {
        auto known = m_sizes.find(entry.path());
        std::string all = ReadFile(entry.path());
        // Keeps what lies past the recorded size. A file of 100 bytes, now 130, yields its last
        // 30; a file unseen before yields all of it; one shrunk to 80 yields nothing, through the
        // min.
        text += all.substr(known == m_sizes.end() ? 0 : std::min<std::size_t>(known->second, all.size()));
    }
    return text;
}

}  // namespace testing_support
