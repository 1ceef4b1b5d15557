#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <functional>

#include "platform/Cp932.h"
#include "platform/FileDialogs.h"
#include "support/TestEnvironment.h"

using platform::FileDialogs;
using platform::FileDialogScript;
namespace fs = std::filesystem;

namespace {

// Answers the next real dialog as a user would, after `inspect` has looked at it.
void whenDialogOpens(const std::function<void(QFileDialog&)>& inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
    });
}

}  // namespace

TEST(FileDialogs, OpenDialogShowsTheTypeListAndStartFolder) {
    testing_support::TempFolder folder;
    testing_support::WriteFile(folder.path() / "入力.csv", "");
    QString shownTitle;
    QStringList shownFilters;
    QString shownFolder;
    QString shownSuffix;
    QStringList typeList;
    whenDialogOpens([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i) typeList << types->itemText(i);
        shownTitle = dialog.windowTitle();
        shownFilters = dialog.nameFilters();
        shownFolder = dialog.directory().absolutePath();
        shownSuffix = dialog.defaultSuffix();
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.selectFile(QString::fromUtf8("入力.csv"));
        static_cast<QDialog&>(dialog).accept();
    });
    auto chosen = FileDialogs::openFile(
        nullptr, "ファイル選択"_mb, {{"CSVファイル(*.csv)"_mb, "*.csv"}, {"TXTファイル(*.txt)"_mb, "*.txt"}},
        "csv", folder.path());
    EXPECT_EQ(chosen, folder.path() / "入力.csv");
    EXPECT_EQ(shownTitle, QString::fromUtf8("ファイル選択"));
    EXPECT_EQ(shownFilters, (QStringList{QString::fromUtf8("CSVファイル(*.csv) (*.csv)"),
                                         QString::fromUtf8("TXTファイル(*.txt) (*.txt)")}));
    // The user sees each entry's own text.
    EXPECT_EQ(typeList, (QStringList{QString::fromUtf8("CSVファイル(*.csv)"),
                                     QString::fromUtf8("TXTファイル(*.txt)")}));
    EXPECT_EQ(shownFolder.toStdString(), folder.path().string());
    EXPECT_EQ(shownSuffix, QStringLiteral("csv"));
}

TEST(FileDialogs, FolderDialogPicksAFolderWithAnOkButton) {
    testing_support::TempFolder folder;
    fs::create_directory(folder.path() / "out");
    whenDialogOpens([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("OK"));
        dialog.selectFile(QStringLiteral("out"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(FileDialogs::pickFolder(nullptr, "フォルダー選択"_mb, folder.path()), folder.path() / "out");

    whenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(FileDialogs::pickFolder(nullptr, "フォルダー選択"_mb, folder.path()), std::nullopt);
}

TEST(FileDialogs, ScriptAnswersInOrderThenCancels) {
    FileDialogScript::start({fs::path("/a.csv"), std::nullopt});
    EXPECT_EQ(FileDialogs::saveFile(nullptr, "t", {}, "", {}), fs::path("/a.csv"));
    EXPECT_EQ(FileDialogs::openFile(nullptr, "t", {}, "", {}), std::nullopt);
    EXPECT_EQ(FileDialogs::pickFolder(nullptr, "t", "/"), std::nullopt);
    auto shown = FileDialogScript::shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(shown[2].startFolder, fs::path("/"));
    FileDialogScript::stop();
    EXPECT_FALSE(FileDialogScript::active());
}
