/*
 * Tests FileDialogs in two ways. Real non-native QFileDialogs are answered from a zero-delay timer
 * that finds the modal widget once the dialog's own loop runs, and each check looks at its
 * Japanese texts, type list, start folder, detail columns and overwrite question. FileDialogScript
 * answers calls from a list and records each dialog it stands in for. whenDialogOpens must be
 * called before the blocking FileDialogs call that it answers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "platform/Cp932.h"
#include "platform/FileDialogs.h"
#include "platform/FormTesting.h"
#include "platform/QtTranslations.h"
#include "support/TestEnvironment.h"

using platform::FileDialogs;
using platform::FileDialogScript;
namespace fs = std::filesystem;

namespace {

// Answers the next real dialog as a user would, after `inspect` has looked at it.
void whenDialogOpens(const std::function<void(QFileDialog&)>& inspect) {
    // The zero-delay timer fires inside the dialog's event loop, after the blocking call has
    // opened it, so activeModalWidget is the dialog; the ASSERT returns from this lambda only.
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
    });
}

// Gives an empty string when the button box or the button is missing, so the comparison fails
// instead of dereferencing null.
QString buttonText(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons && buttons->button(which) ? buttons->button(which)->text() : QString();
}

}  // namespace

TEST(FileDialogs, TheDialogSpeaksJapaneseAndShowsEveryDetailWhole) {
    // As the program runs: Qt's Japanese catalogue installed.
    ASSERT_TRUE(platform::QtTranslations::install());
    testing_support::TempFolder folder;
    // 123456 bytes shows as 120.56 KiB, since 123456 / 1024 = 120.5625.
    testing_support::WriteFile(folder.path() / "源泉徴収票データ.csv", std::string(123456, 'x'));
    // An empty file shows as "0 バイト"; the folder "出力" has no size text, which sorts first.
    testing_support::WriteFile(folder.path() / "保存結果_20261213094500.csv", "");
    fs::create_directory(folder.path() / "出力");
    QStringList cut;
    whenDialogOpens([&](QFileDialog& dialog) {
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Open), QString::fromUtf8("開く(&O)"));
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Cancel), QString::fromUtf8("キャンセル"));
        EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QString::fromUtf8("アドレス:"));
        EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QString::fromUtf8("ファイルの種類:"));
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("サイズ"));
        // The folder is read in the background: wait for its three entries and their details.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The model fills in the background: wait for all three rows and for a date in the
                // first row's column 3.
                return model->rowCount(view->rootIndex()) == 3 &&
                       !model->index(0, 3, view->rootIndex()).data().toString().isEmpty();
            },
            5000));
        // Lets pending model updates reach the view before its cells are read.
        QApplication::processEvents();
        // Sizes and dates as a Japanese user reads them, though the tests run in the C locale.
        const QRegularExpression japaneseDate(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"));
        QStringList sizes;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QString date = model->index(row, 3, view->rootIndex()).data().toString();
            EXPECT_TRUE(japaneseDate.match(date).hasMatch()) << date.toStdString();
            sizes << model->index(row, 1, view->rootIndex()).data().toString();
        }
        // Sorted because the row order depends on the model, not on the order the entries were
        // written.
        sizes.sort();
        EXPECT_EQ(sizes, (QStringList{QString(), QString::fromUtf8("0 バイト"), QStringLiteral("120.56 KiB")}));
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 1; column < 4; ++column) {
                const QString text = model->index(row, column, view->rootIndex()).data().toString();
                // Beside the text, the cell's margins.
                if (view->fontMetrics().horizontalAdvance(text) + 6 > view->columnWidth(column)) cut << text;
            }
        }
        platform::FormTesting::renderToPng(
            dialog, fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "screens" /
                        "platform_FileDialog.png");
        // Rejecting ends openFile; its result is not needed here.
        dialog.reject();
    });
    FileDialogs::openFile(nullptr, "ファイル選択"_mb, {{"CSVファイル(*.csv)"_mb, "*.csv"}}, "csv",
                          folder.path());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(" | ")).toStdString();
}

TEST(FileDialogs, TheOverwriteQuestionSpeaksJapaneseAndNoKeepsTheDialogOpen) {
    ASSERT_TRUE(platform::QtTranslations::install());
    testing_support::TempFolder folder;
    testing_support::WriteFile(folder.path() / "エラー一覧.csv", "");
    QString question;
    QStringList answers;
    int asked = 0;
    whenDialogOpens([&](QFileDialog& dialog) {
        // Answers the question with `button`, after noting what it said.
        auto answerWith = [&](QMessageBox::StandardButton button) {
            // The timer fires inside the message box's loop, which the accept below starts; the
            // button is captured by value and the rest by reference.
            QTimer::singleShot(0, [&, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                ++asked;
                question = box->text();
                answers.clear();
                for (QAbstractButton* b : box->buttons()) answers << b->text();
                box->button(button)->click();
            });
        };
        dialog.selectFile(QString::fromUtf8("エラー一覧.csv"));
        answerWith(QMessageBox::No);
        // Accepting an existing name raises the overwrite question; No leaves the file dialog
        // visible.
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible()) << "no keeps the dialog open";
        answerWith(QMessageBox::Yes);
        // Yes closes the dialog with that file, so saveFile returns it after two questions.
        static_cast<QDialog&>(dialog).accept();
    });
    auto chosen = FileDialogs::saveFile(nullptr, "名前を付けて保存"_mb, {{"CSVファイル(*.csv)"_mb, "*.csv"}},
                                        "csv", folder.path());
    EXPECT_EQ(chosen, folder.path() / "エラー一覧.csv");
    EXPECT_EQ(asked, 2);
    // The question and the button texts come from Qt's Japanese catalogue installed above.
    EXPECT_EQ(question, QString::fromUtf8("エラー一覧.csv は既に存在します。\n置き換えますか?"));
    answers.sort();
    EXPECT_EQ(answers, (QStringList{QString::fromUtf8("いいえ(&N)"), QString::fromUtf8("はい(&Y)")}));
}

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
    // Each name filter is the entry's label followed by its pattern in parentheses;
    // HideNameFilterDetails makes the type list show the label alone.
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
        // The folder dialog's accept button reads "OK".
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("OK"));
        dialog.selectFile(QStringLiteral("out"));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(FileDialogs::pickFolder(nullptr, "フォルダー選択"_mb, folder.path()), folder.path() / "out");

    // Rejecting the folder dialog gives nullopt.
    whenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(FileDialogs::pickFolder(nullptr, "フォルダー選択"_mb, folder.path()), std::nullopt);
}

TEST(FileDialogs, ScriptAnswersInOrderThenCancels) {
    // Two answers for three calls: save gets /a.csv, open gets nullopt, and pickFolder, past the
    // list, is cancelled. All three are still recorded with their kind and start folder.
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
