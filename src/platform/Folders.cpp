/*
 * Works out the program's per-user folders from the XDG environment variables, falling back below
 * HOME, or below /tmp when HOME is unset or empty. It also converts paths between the program's
 * CP932 text and the native UTF-8 form. The log and preview folders pass through
 * ensurePrivateFolder and come back empty when they cannot be made a 0700 directory owned by the
 * effective user. The executable folder can be overridden under a mutex. A text path is accepted
 * only when it survives a CP932 round trip unchanged.
 */
#include "platform/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>
#include <mutex>

#include "platform/Cp932.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::filesystem::path g_executableFolder;

// A variable counts only when its value is absolute, starting with '/'; a relative or empty value
// falls back. Example: XDG_CACHE_HOME unset and HOME=/home/u give /home/u/.cache.
std::filesystem::path envFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value && *value == '/') return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / fallbackBelowHome;
}

const char* kProgramFolder = "qxzRezud";

}  // namespace

std::filesystem::path Folders::executableFolder() {
    std::lock_guard lock(g_mutex);
    // A non-empty override wins over the /proc lookup; overriding with an empty path brings the
    // lookup back.
    if (!g_executableFolder.empty()) return g_executableFolder;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the working directory is used instead.
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

void Folders::overrideExecutableFolder(std::filesystem::path folder) {
    std::lock_guard lock(g_mutex);
    g_executableFolder = std::move(folder);
}

std::filesystem::path Folders::logFolder() {
    auto folder = envFolder("XDG_STATE_HOME", ".local/state") / kProgramFolder / "log";
    return ensurePrivateFolder(folder) ? folder : std::filesystem::path();
}

std::filesystem::path Folders::previewFolder() {
    auto folder = envFolder("XDG_CACHE_HOME", ".cache") / kProgramFolder / "temp";
    return ensurePrivateFolder(folder) ? folder : std::filesystem::path();
}

std::filesystem::path Folders::documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? std::filesystem::path() : std::filesystem::path(documents.toStdString());
}

std::filesystem::path Folders::configFolder() {
    return envFolder("XDG_CONFIG_HOME", ".config") / kProgramFolder;
}

std::filesystem::path Folders::runtimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An absolute XDG_RUNTIME_DIR is used directly; otherwise the folder sits in the run subfolder
    // below the cache folder.
    if (runtime && *runtime == '/') return std::filesystem::path(runtime) / kProgramFolder;
    return envFolder("XDG_CACHE_HOME", ".cache") / kProgramFolder / "run";
}

bool ensurePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // Parents are created with default permissions and their errors are ignored; only the last
    // component's mkdir and the checks after it decide the result.
    std::filesystem::create_directories(folder.parent_path(), ec);
    // EEXIST is accepted so that an existing folder goes on to be checked rather than refused.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    // lstat rather than stat: a symlink as the last component fails S_ISDIR and is refused, not
    // followed.
    if (::lstat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    // Group or other permission bits on an owned folder are stripped to 0700; a failed chmod
    // refuses the folder.
    if ((st.st_mode & 0077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return false;
    return true;
}

std::optional<std::filesystem::path> nativePath(std::string_view cp932) {
    // Every CP932 text decodes (undefined bytes become U+FFFD), but such a path names no real file.
    std::u16string utf16 = Cp932::toUtf16(cp932);
    if (utf16.find(u'\uFFFD') != std::u16string::npos) return std::nullopt;
    return std::filesystem::path(Cp932::toUtf8(cp932));
}

std::optional<std::string> textPathOfUtf16(std::u16string_view path) {
    // C0 controls and DEL are refused before any conversion, so NUL or a line break never reaches
    // a stored path.
    for (char16_t c : path)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    std::optional<std::string> text = Cp932::fromUtf16(path);
    // The round trip catches a character whose CP932 form decodes to a different character, as
    // with the header's ¥ example.
    if (!text || Cp932::toUtf16(*text) != path) return std::nullopt;
    return text;
}

std::optional<std::string> textPath(const std::filesystem::path& path) {
    std::u16string utf16;
    // Bytes that are not valid UTF-8 fail here, so the path is refused rather than guessed at.
    if (!Cp932::utf8ToUtf16(path.native(), utf16)) return std::nullopt;
    return textPathOfUtf16(utf16);
}

}  // namespace platform
