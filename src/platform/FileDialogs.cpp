/*
 * Shows Qt's file dialog for open, save and folder requests, or answers those requests from a test
 * script. Each public call builds a FileDialogRequest and hands it to show. On the UI thread, show
 * first asks scriptedAnswer and falls back to runDialog only when no script is active. runDialog
 * converts the CP932 texts to QString and sets up the kind, the filters and the default suffix. It
 * also adds a proxy that formats sizes and dates in the program's locale, and lets the detail
 * columns fit their contents. The script state lives in mutex-guarded globals shared by show and
 * FileDialogScript.
 */
#include "platform/FileDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <deque>
#include <mutex>

#include "platform/Cp932.h"
#include "platform/Windows.h"

namespace platform {
namespace {

std::mutex g_mutex;
bool g_scriptActive = false;
std::deque<std::optional<std::filesystem::path>> g_answers;
std::vector<FileDialogRequest> g_shown;

// The outer optional is empty when no script runs, meaning the real dialog is shown; the inner one
// is empty for a cancel. The request is recorded before it is answered.
std::optional<std::optional<std::filesystem::path>> scriptedAnswer(const FileDialogRequest& request) {
    std::lock_guard lock(g_mutex);
    if (!g_scriptActive) return std::nullopt;
    g_shown.push_back(request);
    // With no answers left, this returns an engaged outer optional holding an empty path, which
    // means a cancel.
    if (g_answers.empty()) return std::optional<std::filesystem::path>();
    auto answer = std::move(g_answers.front());
    g_answers.pop_front();
    return answer;
}

// Qt's file model writes sizes and dates in the system's locale ("0 bytes", "13 Dec 2026" under C):
// they follow the program's own, Japanese, like every other number and date Qt shows.
class LocalSizesAndDates : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        enum { kSizeColumn = 1, kDateColumn = 3 };
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        const QModelIndex file = mapToSource(index);
        // Folders fall through to the model's own text for their size cell.
        if (files && role == Qt::DisplayRole && index.column() == kSizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (files && role == Qt::DisplayRole && index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt sizes the size, type and date columns for short Latin texts, so that Japanese ones ("CSV
// ドキュメント", "2026/12/13 0:46") are cut: they follow their contents, the name takes the rest.
void fitDetailColumns(QFileDialog& dialog) {
    // Qt's non-native dialog gives its detail view this name; without the view, the columns stay
    // as Qt set them.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view) return;
    QHeaderView* header = view->header();
    // With the last section no longer stretching, column 0 alone takes the leftover width.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

std::optional<std::filesystem::path> runDialog(const FileDialogRequest& request) {
    // An owner that is no longer a window is dropped, and the dialog then has no parent.
    QFileDialog dialog(Windows::isWindow(request.owner) ? request.owner : nullptr,
                       Cp932::toQString(request.title));
    // The proxy model and the named detail view below are used only by Qt's non-native dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocalSizesAndDates(&dialog));
    fitDetailColumns(dialog);
    if (!request.startFolder.empty()) dialog.setDirectory(QFile::decodeName(request.startFolder.c_str()));
    switch (request.kind) {
        case FileDialogKind::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case FileDialogKind::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            break;
        case FileDialogKind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
            break;
    }
    if (!request.filters.empty()) {
        // Qt reads the patterns from the parentheses at the end and, with the details hidden, shows
        // the rest: exactly the entry's own text.
        QStringList filters;
        for (const FileFilter& filter : request.filters) {
            // For example, the label "CSVファイル(*.csv)" with the pattern "*.csv" becomes
            // "CSVファイル(*.csv) (*.csv)"; Qt filters on "*.csv" and shows "CSVファイル(*.csv)".
            filters << Cp932::toQString(filter.label) + QStringLiteral(" (") +
                           Cp932::toQString(filter.pattern) + QLatin1Char(')');
        }
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(Cp932::toQString(request.defaultExtension));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    // encodeName turns the chosen name back into the local file-name bytes that the path is built
    // from.
    return std::filesystem::path(QFile::encodeName(chosen.first()).toStdString());
}

std::optional<std::filesystem::path> show(const FileDialogRequest& request) {
    std::optional<std::filesystem::path> result;
    // result is read right after this call, so the lambda must have run by the time the call
    // returns.
    Windows::runOnUiThread([&] {
        if (auto answer = scriptedAnswer(request))
            result = std::move(*answer);
        else
            result = runDialog(request);
    });
    return result;
}

}  // namespace

std::optional<std::filesystem::path> FileDialogs::openFile(QWidget* owner, const std::string& title,
                                                           const std::vector<FileFilter>& filters,
                                                           const std::string& defaultExtension,
                                                           const std::filesystem::path& startFolder) {
    return show({FileDialogKind::Open, owner, title, filters, defaultExtension, startFolder});
}

std::optional<std::filesystem::path> FileDialogs::saveFile(QWidget* owner, const std::string& title,
                                                           const std::vector<FileFilter>& filters,
                                                           const std::string& defaultExtension,
                                                           const std::filesystem::path& startFolder) {
    return show({FileDialogKind::Save, owner, title, filters, defaultExtension, startFolder});
}

std::optional<std::filesystem::path> FileDialogs::pickFolder(QWidget* owner, const std::string& title,
                                                             const std::filesystem::path& startFolder) {
    return show({FileDialogKind::Folder, owner, title, {}, {}, startFolder});
}

void FileDialogScript::start(std::vector<std::optional<std::filesystem::path>> answers) {
    std::lock_guard lock(g_mutex);
    g_scriptActive = true;
    // A new script also empties the record of shown requests.
    g_answers.assign(answers.begin(), answers.end());
    g_shown.clear();
}

void FileDialogScript::stop() {
    std::lock_guard lock(g_mutex);
    // The record is kept, so tests can still read shown after stopping the script.
    g_scriptActive = false;
    g_answers.clear();
}

bool FileDialogScript::active() {
    std::lock_guard lock(g_mutex);
    return g_scriptActive;
}

std::vector<FileDialogRequest> FileDialogScript::shown() {
    std::lock_guard lock(g_mutex);
    return g_shown;
}

}  // namespace platform
