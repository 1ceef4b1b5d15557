#pragma once
// Every file and folder dialog of the program goes through FileDialogs: Qt's own (non-native)
// dialog, so that it looks and behaves the same everywhere, and tests answer dialogs from a script
// instead of showing them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace platform {

// One entry of a dialog's type list, CP932: the text shown ("CSVファイル(*.csv)") and its pattern.
struct FileFilter {
    std::string label;
    std::string pattern;
    bool operator==(const FileFilter&) const = default;
};

enum class FileDialogKind { Open, Save, Folder };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QWidget* owner = nullptr;
    std::string title;  // CP932
    std::vector<FileFilter> filters;
    std::string defaultExtension;       // without the dot; empty for none
    std::filesystem::path startFolder;  // empty: the dialog's own choice
};

class FileDialogs {
  public:
    // The chosen path, or nothing when the user cancelled. Open asks for an existing file; save
    // asks before an existing file is replaced.
    static std::optional<std::filesystem::path> openFile(QWidget* owner, const std::string& title,
                                                         const std::vector<FileFilter>& filters,
                                                         const std::string& defaultExtension,
                                                         const std::filesystem::path& startFolder);
    static std::optional<std::filesystem::path> saveFile(QWidget* owner, const std::string& title,
                                                         const std::vector<FileFilter>& filters,
                                                         const std::string& defaultExtension,
                                                         const std::filesystem::path& startFolder);
    static std::optional<std::filesystem::path> pickFolder(QWidget* owner, const std::string& title,
                                                           const std::filesystem::path& startFolder);
};

// While a script is active no dialog is shown: each dialog is recorded and takes the next answer
// (nothing = cancel); once the answers run out every dialog is cancelled.
class FileDialogScript {
  public:
    static void start(std::vector<std::optional<std::filesystem::path>> answers = {});
    static void stop();
    static bool active();
    static std::vector<FileDialogRequest> shown();
};

}  // namespace platform
