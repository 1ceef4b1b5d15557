/*
 * Tests the ZqCUtil file helpers: the module folder, cutting the last path component, reserving
 * preview file names, writing files, clearing the preview folder, building filter lists, and the
 * open, save and folder dialogs. FileDialogScript and MessageBoxScript supply scripted answers and
 * record what would have been shown, so the dialog tests check titles, filters, start folders and
 * message boxes without a user. Before each test the fixture empties the preview folder and resets
 * the error trace. After each test it stops both scripts and clears the executable-folder
 * override, so no test sees another's leftovers. Failures are checked through the error trace
 * text, where the kind, function and message lines end in "\r\n".
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QWidget>
#include <cstdio>
#include <regex>

#include "platform/Cp932.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCUtil.h"

using platform::FileDialogKind;
using platform::FileDialogScript;
using platform::FileFilter;
using platform::MessageBoxScript;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Permission bits of the entry itself: lstat does not follow a link, so a reserved name that is a
// link would show the link's mode. A failed lstat is only an EXPECT, so the zeroed stat then
// yields 0.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so
    // results compare directly with 0600.
    return st.st_mode & 07777;
}

// Builds the name the tests expect makeTmpHTMLFileName to produce: the low 16 bits of the counter
// in unpadded uppercase hex. For example 0x1234ABCD gives "pelABCD.html" and 0x10005 gives
// "pel5.html". The longest name, "pelFFFF.html", is 12 characters plus the terminator, so it fits
// in 16.
std::string previewName(unsigned counter) {
    char name[16];
    std::snprintf(name, sizeof name, "pel%X.html", counter & 0xFFFF);
    return name;
}

// Converts a filesystem path to the text form the ZqCUtil functions take and return, so results
// compare as strings.
std::string text(const fs::path& path) {
    return platform::textPath(path).value();
}

class ZqCUtilFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetErrorTraceState();
        m_preview = platform::Folders::previewFolder();
        ASSERT_FALSE(m_preview.empty());
        // Every preview entry is removed, so the name counter and ClearTempFolder start from a
        // known, empty folder.
        for (const auto& entry : fs::directory_iterator(m_preview)) fs::remove_all(entry.path());
    }
    void TearDown() override {
        MessageBoxScript::stop();
        FileDialogScript::stop();
        // Set back to an empty value so later tests get the normal executable folder.
        platform::Folders::overrideExecutableFolder({});
    }
    fs::path m_preview;
    TempFolder m_folder;
};

}  // namespace

// A slash is added only when it is missing; the root "/" stays a single slash.
TEST_F(ZqCUtilFilesTest, ModuleDirectoryEndsWithOneSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"/opt/qxz", "/opt/qxz/"},
        {"/opt/qxz/", "/opt/qxz/"},
    };
    for (const auto& [folder, expected] : cases) {
        platform::Folders::overrideExecutableFolder(folder);
        // Prefilled with "stale" to show the output is replaced, not appended to.
        std::string out = "stale";
        ZqCUtil::GetModuleDirectory(out);
        EXPECT_EQ(out, expected) << folder;
    }
    // A non-ASCII folder comes back in the program's multibyte form, hence the _mb literal.
    platform::Folders::overrideExecutableFolder("/opt/申告");
    std::string out;
    ZqCUtil::GetModuleDirectory(out);
    EXPECT_EQ(out, "/opt/申告/"_mb);
}

TEST_F(ZqCUtilFilesTest, RemoveFileSpecCutsTheLastComponent) {
    struct Case {
        std::string path;
        bool result;
        std::string after;
    };
    // A trailing slash counts as the last component, so "/home/a/" becomes "/home/a". A file at
    // the root keeps "/". A path with no slash, or an empty one, returns false and is left
    // unchanged. The ソ and 表 case checks two-byte characters whose CP932 trail byte is 0x5C.
    const Case cases[] = {
        {"/home/a/in.csv", true, "/home/a"},
        {"/home/a/", true, "/home/a"},
        {"/in.csv", true, "/"},
        {"dir/in.csv", true, "dir"},
        {"/home/ソ表/in.csv"_mb, true, "/home/ソ表"_mb},
        {"in.csv", false, "in.csv"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(ZqCUtil::RemoveFileSpec(path), c.result) << c.path;
        EXPECT_EQ(path, c.after) << c.path;
    }
}

TEST_F(ZqCUtilFilesTest, TemporaryNameIsReservedPrivatelyAndSkipsTakenNames) {
    // Names are numbered from the calling thread's id. Taking "first" and "first + 1" here forces
    // the call to skip two names and land on "first + 2".
    const unsigned first = static_cast<unsigned>(::gettid());
    WriteFile(m_preview / previewName(first), "taken");
    // A dangling link is a taken name as well, and is never followed.
    fs::create_symlink(m_folder.path() / "nowhere", m_preview / previewName(first + 1));

    std::string name;
    ASSERT_TRUE(ZqCUtil::makeTmpHTMLFileName(name));
    // The returned name is a full path inside the preview folder, in text form.
    EXPECT_EQ(name, text(m_preview / previewName(first + 2)));
    EXPECT_TRUE(std::regex_match(fs::path(name).filename().string(), std::regex("pel[0-9A-F]{1,4}\\.html")));
    // The name is reserved by creating an empty file with owner-only mode 0600.
    EXPECT_EQ(fs::file_size(m_preview / previewName(first + 2)), 0u);
    EXPECT_EQ(modeOf(m_preview / previewName(first + 2)), 0600u);
    // The dangling link's target was not created, so the link was not written through.
    EXPECT_FALSE(fs::exists(m_folder.path() / "nowhere"));
    EXPECT_EQ(ReadFile(m_preview / previewName(first)), "taken");

    std::string next;
    ASSERT_TRUE(ZqCUtil::makeTmpHTMLFileName(next));
    // The next call gets "first + 3", the next free name, since "first" to "first + 2" are now
    // taken.
    EXPECT_EQ(next, text(m_preview / previewName(first + 3)));
    EXPECT_EQ(PeekErrorTrace(), "");
}

TEST_F(ZqCUtilFilesTest, WriteFileDataReplacesTheFilePrivately) {
    fs::path path = m_folder.path() / "page.html";
    // Longer old content and mode 0644 show the write truncates the file and resets its mode.
    WriteFile(path, "an older and longer content");
    fs::permissions(path, fs::perms(0644));
    const std::string html = "<html>申告</html>";
    EXPECT_EQ(ZqCUtil::WriteFileData(text(path).c_str(), html.data(), static_cast<unsigned>(html.size())),
              static_cast<int>(html.size()));
    EXPECT_EQ(ReadFile(path), html);
    EXPECT_EQ(modeOf(path), 0600u);

    // A zero length empties the file and returns 0 rather than failing.
    EXPECT_EQ(ZqCUtil::WriteFileData(text(path).c_str(), html.data(), 0), 0);
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_EQ(PeekErrorTrace(), "");
}

// Each failure returns -1 and leaves a kind line, then the function name followed by its message.
TEST_F(ZqCUtilFilesTest, WriteFileDataFailuresAreTraced) {
    fs::path target = m_folder.path() / "target";
    WriteFile(target, "keep");
    fs::create_symlink(target, m_preview / "pel1.html");
    const char data[] = "x";
    struct Case {
        const char* what;
        std::string path;
        const void* data;
        std::string kindText;
        std::string message;
    };
    const Case cases[] = {
        {"link", text(m_preview / "pel1.html"), data, "エラー種別：エラー発生"_mb, "CreateFile失敗"_mb},
        {"missing folder", text(m_folder.path() / "none" / "a.html"), data, "エラー種別：エラー発生"_mb,
         "CreateFile失敗"_mb},
        {"no data", text(m_preview / "pel2.html"), nullptr, "エラー種別：引数不正"_mb, "引数エラー"_mb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetErrorTraceState();
        EXPECT_EQ(ZqCUtil::WriteFileData(c.path.c_str(), c.data, 1), -1);
        std::string trace = PeekErrorTrace();
        EXPECT_NE(trace.find(c.kindText + "\r\n"), std::string::npos);
        EXPECT_NE(trace.find("ZqCUtil::WriteFileData\r\n" + c.message + "\r\n"), std::string::npos);
    }
    EXPECT_EQ(ReadFile(target), "keep");
    EXPECT_FALSE(fs::exists(m_preview / "pel2.html"));
    ResetErrorTraceState();
    // A null path is an argument error too.
    EXPECT_EQ(ZqCUtil::WriteFileData(nullptr, data, 1), -1);
    EXPECT_NE(PeekErrorTrace().find("引数エラー"_mb), std::string::npos);
}

TEST_F(ZqCUtilFilesTest, ClearTempFolderDeletesOnlyPreviewFiles) {
    fs::path outside = m_folder.path() / "outside.html";
    WriteFile(outside, "keep");
    // Only non-directory entries whose name ends in lowercase ".html" are removed, including the
    // bare ".html" and the link. "PAGE.HTML", "page.html.bak", "notes.txt" and the directory
    // "folder.html" stay.
    for (const char* name :
         {"pel1.html", "pelFFFF.html", ".html", "notes.txt", "page.html.bak", "PAGE.HTML"}) {
        WriteFile(m_preview / name, "x");
    }
    fs::create_directory(m_preview / "folder.html");
    // The link is removed but not followed: "outside.html" keeps its content.
    fs::create_symlink(outside, m_preview / "link.html");

    ZqCUtil::ClearTempFolder();

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_preview)) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"notes.txt", "page.html.bak", "PAGE.HTML", "folder.html"}));
    EXPECT_EQ(ReadFile(outside), "keep");
    EXPECT_EQ(PeekErrorTrace(), "");
}

TEST_F(ZqCUtilFilesTest, ClearTempFolderSurvivesAMissingOrUnusableFolder) {
    // With the folder gone, clearing does nothing and traces nothing.
    fs::remove_all(m_preview);
    ZqCUtil::ClearTempFolder();
    EXPECT_EQ(PeekErrorTrace(), "");

    // A file where the folder belongs cannot be made private: the failure is only traced.
    fs::remove_all(m_preview);
    // A regular file stands where the folder belongs, so clearing fails with kind 不明. After that,
    // name reservation fails with its own trace.
    WriteFile(m_preview, "");
    ZqCUtil::ClearTempFolder();
    std::string trace = PeekErrorTrace();
    EXPECT_NE(trace.find("エラー種別：不明\r\n"_mb), std::string::npos);
    EXPECT_NE(trace.find("ZqCUtil::ClearTempFolder\r\n"), std::string::npos);
    std::string name;
    EXPECT_FALSE(ZqCUtil::makeTmpHTMLFileName(name));
    trace = PeekErrorTrace();
    EXPECT_NE(trace.find("エラー種別：エラー発生\r\n"_mb), std::string::npos);
    EXPECT_NE(trace.find("ZqCUtil::makeTmpHTMLFileName\r\nPathRemoveFileSpecE失敗"_mb), std::string::npos);
    // Removes the file so the preview path is free again.
    fs::remove(m_preview);
}

// Bit 1 selects CSV, 2 TXT, 4 XML and 8 p12. Each selected filter adds a "label\0pattern\0" pair
// in bit order, and one extra '\0' ends the list. The default extension is that of the lowest set
// bit: 12 = 4 + 8 lists XML then p12 and defaults to "xml". A zero or unknown bit such as 16 gives
// only the terminator and no extension.
TEST_F(ZqCUtilFilesTest, FilterListAndDefaultExtensionFollowTheBits) {
    const std::string csv = "CSVファイル(*.csv)"_mb + '\0' + "*.csv" + '\0';
    const std::string txt = "TXTファイル(*.txt)"_mb + '\0' + "*.txt" + '\0';
    const std::string xml = "XMLファイル(*.xml)"_mb + '\0' + "*.xml" + '\0';
    const std::string p12 = std::string("Personal Information Exchange(*.p12)") + '\0' + "*.p12" + '\0';
    struct Case {
        int bits;
        std::string list;
        std::string extension;
    };
    const Case cases[] = {
        {0, std::string(1, '\0'), ""},  {1, csv + '\0', "csv"},
        {2, txt + '\0', "txt"},         {3, csv + txt + '\0', "csv"},
        {4, xml + '\0', "xml"},         {8, p12 + '\0', "p12"},
        {12, xml + p12 + '\0', "xml"},  {15, csv + txt + xml + p12 + '\0', "csv"},
        {16, std::string(1, '\0'), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZqCUtil::MakeFileFilter(c.bits), c.list) << c.bits;
        EXPECT_EQ(ZqCUtil::GetFilterExtension(c.bits), c.extension) << c.bits;
    }
}

TEST_F(ZqCUtilFilesTest, OpenDialogOffersTheFiltersAndStartsInTheGivenFolder) {
    fs::path chosen = m_folder.path() / "入力.csv";
    WriteFile(chosen, "");
    QWidget owner;
    FileDialogScript::start({chosen});
    MessageBoxScript::start();
    // With bits 3 the dialog offers CSV then TXT and defaults to "csv". The chosen path is
    // returned in text form, and no message box appears.
    EXPECT_EQ(ZqCUtil::ShowOpenFileDialog(&owner, 3, text(m_folder.path())), text(chosen));

    auto shown = FileDialogScript::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, FileDialogKind::Open);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[0].title, "Sorvanta - ファイル選択：SD00C020"_mb);
    EXPECT_EQ(shown[0].filters, (std::vector<FileFilter>{{"CSVファイル(*.csv)"_mb, "*.csv"},
                                                         {"TXTファイル(*.txt)"_mb, "*.txt"}}));
    EXPECT_EQ(shown[0].defaultExtension, "csv");
    EXPECT_EQ(shown[0].startFolder, m_folder.path());
    EXPECT_TRUE(MessageBoxScript::shown().empty());
}

// A start folder that does not exist, or an empty one, falls back to the documents folder. Once
// that is gone too, the dialog gets an empty start folder.
TEST_F(ZqCUtilFilesTest, StartFolderFallsBackToDocumentsThenToNone) {
    fs::path documents = platform::Folders::documentsFolder();
    ASSERT_FALSE(documents.empty());
    fs::create_directories(documents);
    const std::string missing = text(m_folder.path() / "gone");
    // Started with no answers, so every dialog behaves as cancelled and returns "".
    FileDialogScript::start();
    EXPECT_EQ(ZqCUtil::ShowOpenFileDialog(nullptr, 4, missing), "");
    EXPECT_EQ(ZqCUtil::ShowSaveFileDialog(nullptr, ""), "");
    fs::remove_all(documents);
    EXPECT_EQ(ZqCUtil::ShowFolderDialog(nullptr, missing), "");

    auto shown = FileDialogScript::shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].startFolder, documents);
    EXPECT_EQ(shown[1].startFolder, documents);
    EXPECT_EQ(shown[2].startFolder, fs::path());
}

TEST_F(ZqCUtilFilesTest, SaveAndFolderDialogsAskForTheirKind) {
    fs::path newFile = m_folder.path() / "errors.csv";
    FileDialogScript::start({newFile, m_folder.path(), fs::path("/")});
    MessageBoxScript::start();
    EXPECT_EQ(ZqCUtil::ShowSaveFileDialog(nullptr, text(m_folder.path())), text(newFile));
    EXPECT_EQ(ZqCUtil::ShowFolderDialog(nullptr, text(m_folder.path())), text(m_folder.path()));
    // The root folder comes back as "/", not cut to empty.
    EXPECT_EQ(ZqCUtil::ShowFolderDialog(nullptr, "/"), "/");

    auto shown = FileDialogScript::shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(shown[0].title, "Sorvanta - ファイル選択：SD00C020"_mb);
    // The save dialog always offers only the CSV filter.
    EXPECT_EQ(shown[0].filters, (std::vector<FileFilter>{{"CSVファイル(*.csv)"_mb, "*.csv"}}));
    EXPECT_EQ(shown[0].defaultExtension, "csv");
    EXPECT_EQ(shown[1].kind, FileDialogKind::Folder);
    EXPECT_EQ(shown[1].title, "Sorvanta - フォルダー選択：SD00C020"_mb);
    EXPECT_TRUE(shown[1].filters.empty());
    EXPECT_TRUE(MessageBoxScript::shown().empty());
}

// The limit is 259 CP932 bytes: a folder of two-byte characters shows that UTF-8 is not what counts.
// A path the program cannot hold exactly as text is refused with its own message: it would name
// another file (the yen sign's CP932 form is the backslash, and "x😀y" would lose its emoji).
TEST_F(ZqCUtilFilesTest, UnusablePathShowsItsMessageAndAsksAgain) {
    // Each "あ" is 3 bytes in UTF-8 but 2 in CP932, so this folder takes 160 CP932 bytes against
    // 240 in UTF-8.
    std::string kana;
    for (int i = 0; i < 80; ++i) kana += "あ";
    fs::path folder = m_folder.path() / kana;
    fs::create_directories(folder);
    const std::size_t folderBytes = text(folder).size();
    // Leaves room for "/", at least one "f" and ".csv", 6 bytes in all.
    ASSERT_LT(folderBytes + 6, 259u);
    // The total is folder + "/" + n + ".csv" = folderBytes + n + 5, so n = 259 - folderBytes - 5
    // makes exactly 259 CP932 bytes. tooLong has one more "f", giving 260.
    fs::path fits = folder / (std::string(259 - folderBytes - 5, 'f') + ".csv");
    fs::path tooLong = folder / (std::string(260 - folderBytes - 5, 'f') + ".csv");
    ASSERT_EQ(text(fits).size(), 259u);
    // The UTF-8 form of "fits" is over 259, so counting UTF-8 bytes would wrongly refuse it.
    ASSERT_GT(fits.string().size(), 259u);

    const std::string longPath = "指定されたファイル名又はパス名が長すぎます。"_mb;
    const std::string unheld = "指定されたファイル名又はパス名に使用できない文字が含まれています。"_mb;
    struct Case {
        const char* what;
        fs::path answer;
        const std::string& message;
    };
    const Case rejected[] = {
        {"260 bytes", tooLong, longPath},
        {"folder missing", m_folder.path() / "gone" / "a.csv", longPath},
        {"an emoji", m_folder.path() / "x\U0001F600y.csv", unheld},
        {"a character outside the BMP", m_folder.path() / "\U00020BB7.csv", unheld},
        {"a zero-width space", m_folder.path() / "x\u200By.csv", unheld},
        {"a line break", m_folder.path() / "x\ny.csv", unheld},
        {"the yen sign", m_folder.path() / "\u00A5.csv", unheld},
        {"not UTF-8", m_folder.path() / "\x82\xA0.csv", unheld},
    };
    QWidget owner;
    for (const Case& c : rejected) {
        SCOPED_TRACE(c.what);
        // The script answers first with the refused path, then with "fits". One message box is
        // expected, and then a second dialog with the same title and start folder, whose answer is
        // returned.
        FileDialogScript::start({c.answer, fits});
        MessageBoxScript::start();
        EXPECT_EQ(ZqCUtil::ShowOpenFileDialog(&owner, 1, text(m_folder.path())), text(fits));
        auto boxes = MessageBoxScript::shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].title, "Sorvanta - 確認メッセージ表示：SD00C040"_mb);
        // The exact style value the box must carry.
        EXPECT_EQ(boxes[0].style, 0x10u);
        EXPECT_EQ(boxes[0].owner, &owner);
        auto dialogs = FileDialogScript::shown();
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[1].title, dialogs[0].title);
        EXPECT_EQ(dialogs[1].startFolder, dialogs[0].startFolder);
    }

    // A folder "x😀y" beside an existing "xy": the folder and save dialogs refuse it too, never
    // handing back the other folder.
    fs::create_directories(m_folder.path() / "xy");
    fs::create_directories(m_folder.path() / "x\U0001F600y");
    FileDialogScript::start({m_folder.path() / "x\U0001F600y"});
    MessageBoxScript::start();
    // Only one scripted answer, so after the refusal the repeated dialog cancels and "" is
    // returned.
    EXPECT_EQ(ZqCUtil::ShowFolderDialog(nullptr, ""), "");
    ASSERT_EQ(MessageBoxScript::shown().size(), 1u);
    EXPECT_EQ(MessageBoxScript::shown()[0].text, unheld);
    FileDialogScript::start({m_folder.path() / "x\U0001F600y" / "errors.csv"});
    MessageBoxScript::start();
    EXPECT_EQ(ZqCUtil::ShowSaveFileDialog(nullptr, ""), "");
    ASSERT_EQ(MessageBoxScript::shown().size(), 1u);
    EXPECT_EQ(MessageBoxScript::shown()[0].text, unheld);

    // A folder that is not there is refused by the folder dialog too; cancelling then ends it.
    FileDialogScript::start({m_folder.path() / "gone"});
    MessageBoxScript::start();
    EXPECT_EQ(ZqCUtil::ShowFolderDialog(nullptr, ""), "");
    EXPECT_EQ(MessageBoxScript::shown().size(), 1u);
    // Two dialogs: the refused answer, and the repeat that then cancelled.
    EXPECT_EQ(FileDialogScript::shown().size(), 2u);
}
