/*
 * Checks the error trace end to end: kinds and pushed positions become a trace text, the text is
 * appended to a dated log, a system error box is shown, and a position code is built from the
 * file, line and result. Each test starts from a reset trace state, a clock pinned to 14:31:36.042
 * on 10 December 2026, an emptied log folder and a message box script that records boxes instead
 * of showing them. TearDown undoes each of these, so no test sees another's clock, main window or
 * boxes. Calls must come in order: enable the log, set a kind, push positions, then show or flush.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCMsgDic.h"

namespace {

using namespace std::chrono;

// Local time in the pinned zone (Asia/Tokyo) with milliseconds.
platform::Clock::TimePoint localInstant(int year, int month, int day, int hour, int minute, int second, int millis) {
    // The fields are filled as a calendar date, with years from 1900 and months from zero; a
    // tm_isdst of -1 lets mktime decide daylight saving, and the milliseconds are added after the
    // whole seconds.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&tm)) + milliseconds(millis);
}

class ErrorTraceTest : public testing::Test {
protected:
    // Both resets run before the clock is pinned, so no pending trace keeps a header stamped with
    // another time. Removing the log folder lets each test check for a file created by itself
    // alone.
    void SetUp() override {
        ResetErrorTraceState();
        ResetErrorTrace();
        platform::Clock::setSource([] { return localInstant(2026, 12, 10, 14, 31, 36, 42); });
        std::filesystem::remove_all(platform::Folders::logFolder());
        platform::MessageBoxScript::start();
    }
    void TearDown() override {
        platform::MessageBoxScript::stop();
        // An empty source puts the clock back on real time for the tests that follow.
        platform::Clock::setSource({});
        platform::Windows::setMainWindow(nullptr);
        ResetErrorTraceState();
    }
    // The date is given as eight digits, so 10 December 2026 names _QXZKOUJO_LOG20261210.txt.
    static std::filesystem::path logFile(const char* date) {
        return platform::Folders::logFolder() / (std::string("_QXZKOUJO_LOG") + date + ".txt");
    }
    // The milliseconds are written without padding, so 42 ms gives "36.42" and 7 ms gives "36.7".
    static std::string header(const char* millis = "42") {
        return "*** エラー発生時刻は Thu Dec 10 14:31:36."_mb + millis + " 2026 ***"_mb;
    }
};

TEST_F(ErrorTraceTest, HandlerFailureIsLoggedShownAndCleared) {
    EnableErrorLog();
    SetErrorKind(ERRKIND_EXCEPTION, 0);
    PushErrorTrace("/src/views/ZqCE010View.cpp", 989, "ZqCE010View::OnCbnSelchangeE010TaisyoSeido",
                   "予期せぬ例外が発生しました。"_mb.c_str(), 0);
    ShowSystemError();

    // Lines are joined by CRLF, and the code on the last line has no line end after it.
    std::string expected = header() + "\r\n" + "エラー種別：異常発生"_mb + "\r\n" +
                           "/src/views/ZqCE010View.cpp[行番号：989]"_mb + "\r\n" +
                           "ZqCE010View::OnCbnSelchangeE010TaisyoSeido\r\n" + "予期せぬ例外が発生しました。"_mb +
                           "\r\n" + "ZqCE010View-A00989-20004";
    // The log is written in UTF-8.
    EXPECT_EQ(testing_support::ReadFile(logFile("20261210")), platform::Cp932::toUtf8(expected));
    // Showing the error consumes the pending trace.
    EXPECT_EQ(PeekErrorTrace(), "");

    auto shown = platform::MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "エラー詳細表示"_mb);
    EXPECT_EQ(shown[0].style, platform::MB_ICONERROR);
    std::string text;
    // The box text is message 1 of the dictionary, formatted with the code as its only argument.
    ZqCMsgDic::GetFormatMsgString(1, {"ZqCE010View-A00989-20004"}, text);
    EXPECT_EQ(shown[0].text, text);
}

TEST_F(ErrorTraceTest, LogIsAppendedAndAnEntryWithoutCodeEndsWithLineEnd) {
    EnableErrorLog();
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("a.cpp", 1, "A::a", "first", 0);
    ShowSystemError();
    // A push with no kind set: kind 1, pending until the next kind opens a new trace.
    platform::Clock::setSource([] { return localInstant(2026, 12, 10, 14, 31, 36, 7); });
    // A null function and a null message add no lines, so this entry ends right after its file
    // line.
    PushErrorTrace("b.cpp", 2, nullptr, nullptr, 0);
    // This kind opens a new trace, which writes the pending one to the log; its own header is not
    // written until a later trace or flush.
    SetErrorKind(ERRKIND_FAILURE, 0);

    // The first entry's code runs straight into the second header with no line end between them.
    std::string expected = header() + "\r\n" + "エラー種別：エラー発生"_mb + "\r\n" + "a.cpp[行番号：1]"_mb +
                           "\r\nA::a\r\nfirst\r\na-A00001-20008" + header("7") + "\r\n" + "エラー種別：不明"_mb +
                           "\r\n" + "b.cpp[行番号：2]"_mb + "\r\n";
    EXPECT_EQ(testing_support::ReadFile(logFile("20261210")), platform::Cp932::toUtf8(expected));
}

TEST_F(ErrorTraceTest, TwoKindsInARowWriteTheFirstTraceHeaderOnly) {
    EnableErrorLog();
    SetErrorKind(ERRKIND_FAILURE, 0);
    SetErrorKind(ERRKIND_EXCEPTION, 0);
    // The second kind writes only the first trace, which is just a header and a kind line, and
    // keeps the second trace pending.
    EXPECT_EQ(testing_support::ReadFile(logFile("20261210")),
              platform::Cp932::toUtf8(header() + "\r\n" + "エラー種別：エラー発生"_mb + "\r\n"));
    EXPECT_EQ(PeekErrorTrace(), header() + "\r\n" + "エラー種別：異常発生"_mb + "\r\n");
}

TEST_F(ErrorTraceTest, NothingIsWrittenBeforeLoggingIsEnabled) {
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("a.cpp", 1, "A::a", "x", 0);
    ShowSystemError();
    EXPECT_FALSE(std::filesystem::exists(logFile("20261210")));
    // With the log off, the box is still shown.
    EXPECT_EQ(platform::MessageBoxScript::shown().size(), 1u);
}

TEST_F(ErrorTraceTest, ErrorCodeForms) {
    struct Case {
        const char* file;
        int line;
        int kindResult;  // passed to SetErrorKind
        int pushResult;
        const char* code;
    };
    // The first part is the file name up to its first dot, so a.b.cpp gives "a". The letter is A
    // for .cpp in any case, B for .h and X for any other ending or none. The line is padded to
    // five digits and never cut. A zero result gives the kind's default, 20008 for a failure.
    // Results of 100000 or more are written as 0x and eight hex digits. Smaller positive ones are
    // written in decimal padded to five digits. Negative ones get four digits after the minus
    // sign, unless the value needs more, as with 0x80004005.
    const Case cases[] = {
        {"/x/ZqCRezodeCtrl.h", 12, 0, 0, "ZqCRezodeCtrl-B00012-20008"},
        {"/x/ZqCRezodeCtrl.cpp", 104, 0, static_cast<int>(0x80004005), "ZqCRezodeCtrl-A00104--2147467259"},
        {"/x/ZqCXMLSigner.cpp", 89, 0, 100000, "ZqCXMLSigner-A00089-0x000186a0"},
        {"/x/ZqCXMLSigner.cpp", 89, 0, 99999, "ZqCXMLSigner-A00089-99999"},
        {"/x/ZqCXMLSigner.CPP", 5, 0, -1, "ZqCXMLSigner-A00005--0001"},
        {"/x/a.b.cpp", 3, 0, 0, "a-X00003-20008"},
        {"Makefile", 3, 0, 0, "Makefile-X00003-20008"},
        {"C:\\src\\ZqCUtil.cpp", 123456, 0, 0, "ZqCUtil-A123456-20008"},
        // A result given to the kind survives only when the push passes it too.
        {"/x/f.cpp", 1, 5, 0, "f-A00001-20008"},
        {"/x/f.cpp", 1, 5, 5, "f-A00001-00005"},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh state, since the first kind set in a process stays for good.
        ResetErrorTraceState();
        SetErrorKind(ERRKIND_FAILURE, c.kindResult);
        PushErrorTrace(c.file, c.line, "F::f", "m", c.pushResult);
        std::string code;
        MakeErrorCode(code);
        EXPECT_EQ(code, c.code) << c.file;
        // A second call finds no position left and gives an empty code.
        MakeErrorCode(code);
        EXPECT_EQ(code, "") << "the position is consumed";
    }
}

TEST_F(ErrorTraceTest, FirstKindStaysForTheWholeProcess) {
    SetErrorKind(ERRKIND_EXCEPTION, 0);
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("/x/g.cpp", 7, "G::g", "m", 0);
    std::string code;
    MakeErrorCode(code);
    // 20004 is the exception default, so the first kind was kept and the failure was dropped.
    EXPECT_EQ(code, "g-A00007-20004");
}

TEST_F(ErrorTraceTest, CallSiteFormRecordsFileLineAndClassMethod) {
    // This form takes the file, line and function from the call site; TraceFunctionName turns a
    // full signature into Class::method by dropping the return type, static and the parameter
    // list.
    PushErrorTrace("SYSTEMERROR:x", 0);
    std::string trace = PeekErrorTrace();
    EXPECT_NE(trace.find("ErrorTraceTest.cpp[行番号："_mb), std::string::npos);
    EXPECT_NE(trace.find("ErrorTraceTest_CallSiteFormRecordsFileLineAndClassMethod_Test::TestBody\r\n"),
              std::string::npos);
    EXPECT_EQ(TraceFunctionName("static bool ZqCMsgDic::GetMsgString(int, std::string&)"), "ZqCMsgDic::GetMsgString");
    EXPECT_EQ(TraceFunctionName("ZqCXMLSigner::ZqCXMLSigner()"), "ZqCXMLSigner::ZqCXMLSigner");
    EXPECT_EQ(TraceFunctionName("std::map<int, std::string> A::b(int)"), "A::b");
}

// A validator makes the code for its error record before showing the box: the box and the log
// carry that same code rather than an empty one.
TEST_F(ErrorTraceTest, CodeMadeBeforeTheBoxIsTheOneShownAndLogged) {
    EnableErrorLog();
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("/x/ZqCDataValidator.cpp", 50, "V::verify", "SYSTEMERROR:verifyで例外が発生しました。", 0);
    std::string code;
    MakeErrorCode(code);
    ShowSystemError();
    EXPECT_EQ(code, "ZqCDataValidator-A00050-20008");
    std::string log = testing_support::ReadFile(logFile("20261210"));
    // The code made before the box is the last line of the log, with nothing after it.
    EXPECT_TRUE(log.ends_with("\r\n" + code));
    std::string text;
    ZqCMsgDic::GetFormatMsgString(1, {code}, text);
    EXPECT_EQ(platform::MessageBoxScript::shown().at(0).text, text);
}

TEST_F(ErrorTraceTest, NoPendingTraceShowsNothingButConsumesThePosition) {
    PushErrorTrace("/x/h.cpp", 1, "H::h", "m", 0);
    // The flush writes the pushed position out, and the reset drops the trace, so ShowSystemError
    // finds nothing pending.
    FlushErrorTrace();
    ResetErrorTrace();
    ShowSystemError();
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
    std::string code;
    MakeErrorCode(code);
    EXPECT_EQ(code, "");
}

TEST_F(ErrorTraceTest, MainWindowIsDisabledWhileTheBoxIsShownAndOwnsIt) {
    QWidget main;
    main.show();
    platform::Windows::setMainWindow(&main);
    SetErrorKind(ERRKIND_FAILURE, 0);
    PushErrorTrace("/x/i.cpp", 1, "I::i", "m", 0);
    ShowSystemError();
    auto shown = platform::MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].owner, &main);
    // The script records the enabled state while the box is up; the window is enabled again once
    // the box is gone.
    EXPECT_FALSE(shown[0].mainWindowEnabled);
    EXPECT_TRUE(main.isEnabled());
}

// The signing worker reports and shows failures itself; the box must come up on the UI thread
// while the worker waits for it.
TEST_F(ErrorTraceTest, BoxRequestedFromAWorkerIsShownOnTheUiThread) {
    bool done = false;
    std::thread worker([&] {
        SetErrorKind(ERRKIND_FAILURE, 0);
        PushErrorTrace("/x/w.cpp", 3, "W::run", "m", 0);
        ShowSystemError();
        done = true;
    });
    // qWaitFor runs the main thread's event loop while it waits, which is what lets the box
    // requested by the worker be shown; five seconds are allowed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    worker.join();
    auto shown = platform::MessageBoxScript::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].shownOnUiThread);
}

class OldLogCleanupTest : public ErrorTraceTest {
protected:
    // Both the access time and the modification time are set to the given instant, so the cleanup
    // judges age by the time passed here.
    static void touch(const std::string& name, platform::Clock::TimePoint written) {
        auto path = platform::Folders::logFolder() / name;
        testing_support::WriteFile(path, "x");
        struct utimbuf times {};
        times.actime = times.modtime = system_clock::to_time_t(written);
        ::utime(path.c_str(), &times);
    }
};

TEST_F(OldLogCleanupTest, KeepsSevenCalendarDaysAcrossAMonthEnd) {
    // One second after midnight on 1 March 2027, the seven calendar days 23 February to 1 March
    // are kept. The 22 February file is deleted even though it is only one second older than the
    // 23 February file.
    platform::Clock::setSource([] { return localInstant(2027, 3, 1, 0, 0, 1, 0); });
    touch("_QXZKOUJO_LOG_a", localInstant(2027, 2, 22, 23, 59, 59, 0));
    touch("_QXZKOUJO_LOG_b", localInstant(2027, 2, 23, 0, 0, 0, 0));
    touch("_QXZKOUJO_LOG_c", localInstant(2027, 3, 1, 0, 0, 0, 0));
    touch("_qxzkoujo_log_d", localInstant(2026, 1, 1, 0, 0, 0, 0));  // prefix is case-sensitive
    touch("other.txt", localInstant(2026, 1, 1, 0, 0, 0, 0));
    // A directory with the prefix in its name is left in place.
    std::filesystem::create_directory(platform::Folders::logFolder() / "_QXZKOUJO_LOGdir");

    DeleteOldErrorLogs();

    auto folder = platform::Folders::logFolder();
    EXPECT_FALSE(std::filesystem::exists(folder / "_QXZKOUJO_LOG_a"));
    EXPECT_TRUE(std::filesystem::exists(folder / "_QXZKOUJO_LOG_b"));
    EXPECT_TRUE(std::filesystem::exists(folder / "_QXZKOUJO_LOG_c"));
    EXPECT_TRUE(std::filesystem::exists(folder / "_qxzkoujo_log_d"));
    EXPECT_TRUE(std::filesystem::exists(folder / "other.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "_QXZKOUJO_LOGdir"));
}

TEST_F(OldLogCleanupTest, LogFolderAndFilesArePrivate) {
    EnableErrorLog();
    SetErrorKind(ERRKIND_FAILURE, 0);
    FlushErrorTrace();
    struct stat st {};
    ASSERT_EQ(::stat(platform::Folders::logFolder().c_str(), &st), 0);
    // The folder is readable only by its owner, as is the log file checked below.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(logFile("20261210").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(OldLogCleanupTest, ALinkInPlaceOfTheLogIsNotFollowed) {
    testing_support::TempFolder elsewhere;
    auto target = elsewhere.path() / "target";
    testing_support::WriteFile(target, "keep");
    // The log path is a symbolic link to a file in another folder; writing the log must leave that
    // file's content unchanged.
    std::filesystem::create_symlink(target, logFile("20261210"));
    EnableErrorLog();
    SetErrorKind(ERRKIND_FAILURE, 0);
    FlushErrorTrace();
    EXPECT_EQ(testing_support::ReadFile(target), "keep");
}

}  // namespace
