// Start-up and exit of the application, driven through the kind dialog and the boxes as a user
// would, with every per-user folder inside the test's own tree.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "ShellTestSupport.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/FormTesting.h"
#include "platform/InstanceLock.h"
#include "platform/QtTranslations.h"
#include "platform/Windows.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ZqCInstanceMutex.h"
#include "views/framework/CMainFrame.h"
#include "views/framework/ZqCViewController.h"
#include "views/shell/ZqCDeductionApp.h"

namespace {

using platform::IDNO;
using platform::IDYES;
using shell_testing::RadioOfMode;

// The title that marks a box as the system-error box. isSystemError compares it after the same
// conversion the other expected texts go through.
const char* const kSystemErrorTitle = "エラー詳細表示";

// One application mode, the screen id its main screen must open on, and the noun its texts use.
// Modes 0, 4 and 5 share a noun.
struct ModeCase {
    int mode;
    int mainScreenId;
    const char* noun;
};
const ModeCase kModes[] = {
    {0, 141, "本控除証明書等"},          {1, 156, "本特定口座年間取引報告書"}, {2, 162, "本年末残高等証明書"},
    {3, 2434, "本給与所得の源泉徴収票"}, {4, 2439, "本控除証明書等"},          {5, 3040, "本控除証明書等"},
};

class ZqCDeductionAppTest : public shell_testing::ShellTest {
  protected:
    // The preview file and the old log file are the files whose removal or survival the tests
    // check; touch creates either one with one character.
    static std::filesystem::path previewFile() { return platform::Folders::previewFolder() / "pel1234.html"; }
    static std::filesystem::path oldLogFile() {
        // A log file with an old date in its name, placed to show whether a start touches the
        // running instance's logs.
        return platform::Folders::logFolder() / "_QXZKOUJO_LOG20000101.txt";
    }
    static void touch(const std::filesystem::path& file) { testing_support::WriteFile(file, "x"); }
    static bool isSystemError(const platform::MessageBoxRecord& box) {
        return box.title == operator""_mb(kSystemErrorTitle, std::strlen(kSystemErrorTitle));
    }
    // This joins every file in the log folder, whatever its name, so a test can find a line
    // without knowing which file holds it.
    static std::string logs() {
        std::string all;
        for (const auto& entry : std::filesystem::directory_iterator(platform::Folders::logFolder()))
            all += testing_support::ReadFile(entry.path());
        return all;
    }
    // The standard texts a user meets first: a question's yes, a file dialog's open button, the paste
    // entry of a text field's menu.
    static QStringList standardTexts() {
        // None of the three widgets is shown. Each text comes from Qt itself, so the result
        // follows whichever translation is installed at the moment of the call.
        QMessageBox question;
        question.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QFileDialog dialog;
        // Qt's own file dialog rather than the native one, so that its button box can be found by
        // object name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QString paste;
        // The paste entry is recognised by the shortcut text at the end of its label, and the part
        // before the tab is what a user reads.
        for (QAction* action : menu->actions())
            if (action->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                paste = action->text().section(QLatin1Char('\t'), 0, 0);
        // If the button box is not found, the middle entry is empty, so the comparison fails
        // instead of dereferencing null.
        return {question.button(QMessageBox::Yes)->text(),
                buttons ? buttons->button(QDialogButtonBox::Open)->text() : QString(), paste};
    }
};

TEST_F(ZqCDeductionAppTest, ASecondStartShowsText166AndLeavesTheRunningInstancesFilesAlone) {
    // Holding the lock under the name the program takes makes this start look like a second
    // instance.
    platform::InstanceLock running;
    ASSERT_TRUE(running.acquire(ZqCInstanceMutex::INSTANCE_NAME));
    touch(previewFile());
    touch(oldLogFile());

    ZqCDeductionApp app;
    // The start fails before any dialog runs or any frame is made, as the checks on dialogsRun and
    // GetMainFrame confirm.
    EXPECT_FALSE(app.InitInstance());
    app.ExitInstance();

    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].text,
        "Sorvantaは複数起動できません。\n現在起動中のSorvantaを終了させてから、再度起動してください。"_mb);
    EXPECT_EQ(boxes[0].title, "Sorvanta - メッセージ表示：SD00C030"_mb);
    EXPECT_EQ(boxes[0].style, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(platform::ModalRunnerScript::dialogsRun(), 0);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    // Both files survive, so a refused start removes nothing of the instance that holds the lock.
    EXPECT_TRUE(std::filesystem::exists(previewFile()));
    EXPECT_TRUE(std::filesystem::exists(oldLogFile()));
}

TEST_F(ZqCDeductionAppTest, AClosedKindDialogEndsTheStartSilentlyWithoutAMainWindow) {
    ZqCDeductionApp app;
    // The kind dialog is answered by clicking its Close button, 1403, with Yes queued for the
    // question that follows.
    platform::ModalRunnerScript::start({[](platform::Dialog& dialog) {
        platform::MessageBoxScript::start({IDYES});
        platform::FormTesting::click(dialog, 1403);
    }});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    EXPECT_EQ(app.GetViewController(), nullptr);
    app.ExitInstance();
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);  // only the question whether to end
    EXPECT_EQ(boxes[0].text, messageText(50));
}

TEST_F(ZqCDeductionAppTest, EachModeOpensItsMainScreenUnderTheMainTitleWithItsNoun) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.mode);
        ZqCDeductionApp app;
        ASSERT_TRUE(startApp(app, c.mode));
        CMainFrame* frame = app.GetMainFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("Sorvanta - メイン：SD00A010"));
        EXPECT_EQ(platform::Windows::mainWindow(), frame);
        ASSERT_NE(frame->GetActiveView(), nullptr);
        EXPECT_EQ(frame->GetActiveView()->screenId(), c.mainScreenId);
        EXPECT_TRUE(frame->GetActiveView()->isVisible());
        EXPECT_EQ(app.GetViewController()->GetMode(), c.mode);
        // The noun for the mode just started, checked against the same table that the exit
        // question in a later test uses.
        EXPECT_EQ(ZqCDeductionApp::GetKindNoun(), operator""_mb(c.noun, std::strlen(c.noun)));
        if (c.mode == 0)
            platform::FormTesting::renderToPng(*frame,
                                               shell_testing::ScreensFolder() / "shell_CMainFrame.png");
        app.ExitInstance();
        // ExitInstance drops the frame, so each pass starts with no main window.
        EXPECT_EQ(app.GetMainFrame(), nullptr);
    }
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(ZqCDeductionAppTest, AfterTheStartQtsOwnTextsDatesAndNumbersAreJapaneseWhateverTheLocale) {
    // The check only means something when the system locale is not Japanese. The default is reset
    // to C, so only the start can make it Japanese.
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "the tests run in the C locale";
    QLocale::setDefault(QLocale::c());
    ZqCDeductionApp app;
    ASSERT_TRUE(startApp(app, 0));
    EXPECT_EQ(standardTexts(), (QStringList{QString::fromUtf8("はい(&Y)"), QString::fromUtf8("開く(&O)"),
                                            QString::fromUtf8("貼り付け(&P)")}));
    // Its dates and numbers too.
    EXPECT_EQ(QLocale(), QLocale(QLocale::Japanese, QLocale::Japan));
    app.ExitInstance();
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(ZqCDeductionAppTest, WithoutQtsCatalogueTheProgramRunsWithEnglishStandardTextsAndTheLogSaysWhy) {
    testing_support::TempFolder empty;
    // The empty folder has no qtbase_ja.qm, so loading Qt's catalogue fails while the start itself
    // goes on.
    platform::QtTranslations::setFolder(empty.path());
    ZqCDeductionApp app;
    const bool started = startApp(app, 0);
    const QStringList texts = standardTexts();
    app.ExitInstance();
    // The folder is reset and the catalogue reinstalled before any check, so a failed expectation
    // cannot leave later tests with English texts.
    platform::QtTranslations::setFolder({});
    platform::QtTranslations::install();

    EXPECT_TRUE(started);
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("&Yes"), QStringLiteral("&Open"), QStringLiteral("&Paste")}));
    EXPECT_TRUE(takeBoxes().empty()) << "nothing to ask the user";
    EXPECT_NE(logs().find("SYSTEMERROR:Qtの日本語翻訳を読み込めません。" +
                          (empty.path() / "qtbase_ja.qm").string()),
              std::string::npos);
}

TEST_F(ZqCDeductionAppTest, ClosingTheMainWindowAsksMessage44WithTheModesNoun) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.mode);
        ZqCDeductionApp app;
        ASSERT_TRUE(startApp(app, c.mode));
        // A QPointer turns null when the frame is deleted, which is how the test sees that Yes
        // really closed it.
        QPointer<CMainFrame> frame = app.GetMainFrame();

        platform::MessageBoxScript::start({IDNO});
        frame->close();
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, messageText(44, {operator""_mb(c.noun, std::strlen(c.noun))}));
        EXPECT_EQ(boxes[0].title, "Sorvanta - 確認メッセージ表示：SD00C040"_mb);
        EXPECT_EQ(boxes[0].style, platform::MB_YESNO | platform::MB_ICONQUESTION);
        EXPECT_EQ(boxes[0].owner, frame.data());
        // No keeps the window, its screen and the run's data.
        ASSERT_FALSE(frame.isNull());
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->GetActiveView()->screenId(), c.mainScreenId);

        platform::MessageBoxScript::start({IDYES});
        frame->close();
        // The frame is deleted only once events run, so the test waits rather than checking at
        // once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }));
        app.ExitInstance();
    }
}

TEST_F(ZqCDeductionAppTest, TheExitCommandOfTheCloseButtonsAsksBeforeClosing) {
    ZqCDeductionApp app;
    ASSERT_TRUE(startApp(app, 2));
    QPointer<CMainFrame> frame = app.GetMainFrame();
    platform::MessageBoxScript::start({IDNO, IDYES});
    // The exit command is posted rather than run, so its box appears only when events are
    // processed. The wait on the count lets it come up and be answered No.
    CMainFrame::PostAppExit();
    ASSERT_TRUE(QTest::qWaitFor([] { return platform::MessageBoxScript::shown().size() == 1; }));
    EXPECT_FALSE(frame.isNull());
    CMainFrame::PostAppExit();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }));
    // Mode 2's noun in the second question shows that the posted exit asks the same question as
    // the close box.
    EXPECT_EQ(platform::MessageBoxScript::shown()[1].text, messageText(44, {"本年末残高等証明書"_mb}));
    app.ExitInstance();
}

TEST_F(ZqCDeductionAppTest, PreviewFilesGoAtStartAndAtExit) {
    touch(previewFile());
    ZqCDeductionApp app;
    ASSERT_TRUE(startApp(app, 0));
    // A preview file left over is deleted by the start, and one made during the run is deleted at
    // exit.
    EXPECT_FALSE(std::filesystem::exists(previewFile()));
    touch(previewFile());
    app.ExitInstance();
    EXPECT_FALSE(std::filesystem::exists(previewFile()));
}

TEST_F(ZqCDeductionAppTest, AFileNamedOnTheCommandLineMustOpenAndIsNotRead) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "document.txt";
    testing_support::WriteFile(file, "anything");
    {
        // A file that exists lets the start succeed whatever its contents.
        ZqCDeductionApp app({QString::fromStdString(file.string())});
        EXPECT_TRUE(startApp(app, 0));
        app.ExitInstance();
        EXPECT_TRUE(takeBoxes().empty());
    }
    // A missing file and a folder are each refused with one system-error box and a failed start.
    for (const std::filesystem::path& bad : {folder.path() / "missing.txt", folder.path()}) {
        SCOPED_TRACE(bad.string());
        ZqCDeductionApp app({QString::fromStdString(bad.string())});
        EXPECT_FALSE(startApp(app, 0));
        app.ExitInstance();
        auto boxes = takeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(isSystemError(boxes[0]));
    }
}

TEST_F(ZqCDeductionAppTest, AFailedCreateViewEndsTheStartWithTheSystemError) {
    shell_testing::UseStubScreens();
    // Screen 136's maker returns null. That alone fails the whole start, and the frame already
    // made is gone after ExitInstance.
    ZqCViewController::SetScreenMaker(136, [] { return nullptr; });
    ZqCDeductionApp app;
    EXPECT_FALSE(startApp(app, 0));
    QPointer<CMainFrame> frame = app.GetMainFrame();
    app.ExitInstance();
    EXPECT_TRUE(frame.isNull());
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(isSystemError(boxes[0]));
}

TEST_F(ZqCDeductionAppTest, AnExceptionOutOfTheStartIsShownAndEndsTheProgramWithAFailure) {
    // Screen 141 is mode 0's main screen, so the mode chosen below makes the exception fly during
    // the start.
    ZqCViewController::SetScreenMaker(141, []() -> ZqCView* { throw std::runtime_error("no main screen"); });
    ZqCDeductionApp app;
    platform::ModalRunnerScript::start({[](platform::Dialog& dialog) {
        platform::FormTesting::click(dialog, RadioOfMode(0));
        platform::FormTesting::click(dialog, 1402);
    }});
    bool loopRan = false;
    // Run gives 1 and never calls the loop it is handed, so the exception ends the program before
    // the main loop.
    EXPECT_EQ(app.Run([&] {
        loopRan = true;
        return 0;
    }),
              1);
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(isSystemError(boxes[0]));
}

TEST_F(ZqCDeductionAppTest, ATraceLeftUnshownDuringTheRunIsInTheLogAfterTheExit) {
    ZqCDeductionApp app;
    ASSERT_TRUE(startApp(app, 1));
    // An error kind and a trace are set but never shown as a box, and the check shows that the
    // exit writes them to the log.
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("SYSTEMERROR:記録だけの失敗"_mb, 0);
    app.ExitInstance();
    EXPECT_NE(logs().find("SYSTEMERROR:記録だけの失敗"), std::string::npos);
}

}  // namespace
