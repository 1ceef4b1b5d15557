// ZqCUtil: the executable's folder, the preview files and the file and folder dialogs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/Cp932.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "utility/ErrorTrace.h"
#include "utility/PathRefusal.h"
#include "utility/ZqCUtil.h"

namespace {

// The program's path limit: 259 CP932 bytes, the terminator of its 260-byte buffers not counted.
constexpr std::size_t kMaxPath = 259;

struct FilterEntry {
    int bit;
    std::string label;
    const char* pattern;
    const char* extension;
};

const std::vector<FilterEntry>& filterTable() {
    static const std::vector<FilterEntry> table = {
        {1, "CSVファイル(*.csv)"_mb, "*.csv", "csv"},
        {2, "TXTファイル(*.txt)"_mb, "*.txt", "txt"},
        {4, "XMLファイル(*.xml)"_mb, "*.xml", "xml"},
        {8, "Personal Information Exchange(*.p12)", "*.p12", "p12"},
    };
    return table;
}

// The dialog's type list from the zero-separated pairs of MakeFileFilter.
std::vector<platform::FileFilter> splitFilterList(const std::string& list) {
    std::vector<platform::FileFilter> filters;
    std::size_t position = 0;
    while (position < list.size() && list[position] != '\0') {
        std::size_t labelEnd = list.find('\0', position);
        std::size_t patternEnd = list.find('\0', labelEnd + 1);
        filters.push_back({list.substr(position, labelEnd - position),
                           list.substr(labelEnd + 1, patternEnd - labelEnd - 1)});
        position = patternEnd + 1;
    }
    return filters;
}

// The given folder when it exists, else the user's Documents when it exists, else none.
std::filesystem::path startFolder(const std::string& initialFolder) {
    std::error_code ec;
    auto given = platform::nativePath(initialFolder);
    if (!initialFolder.empty() && given && std::filesystem::is_directory(*given, ec)) return *given;
    std::filesystem::path documents = platform::Folders::documentsFolder();
    if (!documents.empty() && std::filesystem::is_directory(documents, ec)) return documents;
    return {};
}

// A chosen path is taken when the program holds it exactly as text within its path limit and its
// folder (the folder itself, for a folder choice) exists: 0, or the message that refuses it, 14 for
// a path the program cannot hold exactly and 16 otherwise. There are no short names here, so a
// folder's long form is its own path and no longer than the whole path.
int refusalOf(const std::filesystem::path& chosen, const std::optional<std::string>& text,
              bool chosenIsFolder) {
    if (!text) return kUnheldPathMessage;
    if (text->empty() || text->size() > kMaxPath) return 16;
    std::filesystem::path folder = chosenIsFolder ? chosen : chosen.parent_path();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return 16;
    return 0;
}

// Shows the dialog until the user cancels or chooses a path the program can use; a path it cannot
// use gets its message and the dialog again.
std::string askForPath(QWidget* owner, bool chosenIsFolder,
                       const std::function<std::optional<std::filesystem::path>()>& showDialog) {
    for (;;) {
        auto chosen = showDialog();
        if (!chosen) return {};
        std::optional<std::string> text = platform::textPath(*chosen);
        const int refusal = refusalOf(*chosen, text, chosenIsFolder);
        if (refusal == 0) return *text;
        ZqCUtil::ShowConfirmMessage(
            owner, refusal, platform::MB_OK | platform::MB_ICONERROR,
            refusal == kUnheldPathMessage ? UnheldPathParams() : std::vector<std::string>());
    }
}

std::string fileDialogTitle() {
    return "Sorvanta - ファイル選択：SD00C020"_mb;
}

}  // namespace

void ZqCUtil::GetModuleDirectory(std::string& out) {
    auto folder = platform::textPath(platform::Folders::executableFolder());
    if (!folder) {
        PushErrorTrace("SYSTEMERROR:実行ファイルのフォルダー名を変換できません。"_mb, 0);
        out.clear();
        return;
    }
    out = *folder;
    if (out.empty() || out.back() != '/') out += '/';
}

bool ZqCUtil::RemoveFileSpec(std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    // The root keeps its slash: an empty text would name the current folder instead.
    path.erase(slash == 0 ? 1 : slash);
    return true;
}

bool ZqCUtil::makeTmpHTMLFileName(std::string& out) {
    std::filesystem::path folder = platform::Folders::previewFolder();
    auto folderText = folder.empty() ? std::nullopt : platform::textPath(folder);
    if (!folderText) {
        int error = folder.empty() ? errno : 0;
        SetErrorKind(ERRKIND_FAILURE, error);
        PushErrorTrace("PathRemoveFileSpecE失敗"_mb, error);
        return false;
    }
    // The name is reserved by creating the file, so that no one else can take it or plant a link
    // under it before the preview is written.
    unsigned counter = static_cast<unsigned>(::gettid());
    int error = EEXIST;
    for (unsigned attempt = 0; attempt <= 0xFFFF && error == EEXIST; ++attempt, ++counter) {
        char name[16];
        std::snprintf(name, sizeof name, "pel%X.html", counter & 0xFFFF);
        int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            out = *folderText + "/" + name;
            return true;
        }
        error = errno;
    }
    SetErrorKind(ERRKIND_FAILURE, error);
    PushErrorTrace("SYSTEMERROR:一時ファイルを作成できません。"_mb, error);
    return false;
}

int ZqCUtil::WriteFileData(const char* path, const void* data, unsigned size) {
    if (!path || !data) {
        SetErrorKind(ERRKIND_BAD_ARGUMENT, 0);
        PushErrorTrace("引数エラー"_mb, 0);
        return -1;
    }
    int fd = -1;
    try {
        auto native = platform::nativePath(path);
        // The file is replaced in place, never through a link planted under its name.
        if (native) fd = ::open(native->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            int error = native ? errno : 0;
            SetErrorKind(ERRKIND_FAILURE, error);
            PushErrorTrace("CreateFile失敗"_mb, error);
            return -1;
        }
        // A replaced file becomes private like a new one.
        if (::fchmod(fd, 0600) != 0) {
            int error = errno;
            ::close(fd);
            SetErrorKind(ERRKIND_FAILURE, error);
            PushErrorTrace("CreateFile失敗"_mb, error);
            return -1;
        }
        const char* bytes = static_cast<const char*>(data);
        std::size_t written = 0;
        while (written < size) {
            ssize_t count = ::write(fd, bytes + written, size - written);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                int error = count < 0 ? errno : ENOSPC;
                ::close(fd);
                SetErrorKind(ERRKIND_FAILURE, error);
                PushErrorTrace("WriteFile失敗"_mb, error);
                return -1;
            }
            written += static_cast<std::size_t>(count);
        }
        ::close(fd);
        return static_cast<int>(written);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("例外発生"_mb, 0);
        return -1;
    }
}

void ZqCUtil::ClearTempFolder() {
    std::filesystem::path folder = platform::Folders::previewFolder();
    if (folder.empty()) {
        PushErrorTrace("", 0);
        return;
    }
    // Failures to list or delete are left alone: the next start tries again.
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        if (entry->path().filename().string().ends_with(".html")) ::unlink(entry->path().c_str());
    }
}

std::string ZqCUtil::MakeFileFilter(int filterBits) {
    std::string list;
    for (const FilterEntry& entry : filterTable()) {
        if (filterBits & entry.bit) {
            list += entry.label + '\0' + entry.pattern + '\0';
        }
    }
    return list + '\0';
}

std::string ZqCUtil::GetFilterExtension(int filterBits) {
    for (const FilterEntry& entry : filterTable()) {
        if (filterBits & entry.bit) return entry.extension;
    }
    return {};
}

std::string ZqCUtil::ShowOpenFileDialog(QWidget* owner, int filterBits, const std::string& initialFolder) {
    auto filters = splitFilterList(MakeFileFilter(filterBits));
    std::string extension = GetFilterExtension(filterBits);
    std::filesystem::path start = startFolder(initialFolder);
    return askForPath(owner, false, [&] {
        return platform::FileDialogs::openFile(owner, fileDialogTitle(), filters, extension, start);
    });
}

std::string ZqCUtil::ShowSaveFileDialog(QWidget* owner, const std::string& initialFolder) {
    constexpr int kCsv = 1;
    auto filters = splitFilterList(MakeFileFilter(kCsv));
    std::string extension = GetFilterExtension(kCsv);
    std::filesystem::path start = startFolder(initialFolder);
    return askForPath(owner, false, [&] {
        return platform::FileDialogs::saveFile(owner, fileDialogTitle(), filters, extension, start);
    });
}

std::string ZqCUtil::ShowFolderDialog(QWidget* owner, const std::string& initialFolder) {
    std::filesystem::path start = startFolder(initialFolder);
    return askForPath(owner, true, [&] {
        return platform::FileDialogs::pickFolder(owner, "Sorvanta - フォルダー選択：SD00C020"_mb, start);
    });
}
