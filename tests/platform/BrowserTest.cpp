/*
 * Tests the browser launcher in two ways. In one, a real run goes through a small shell script
 * that records the arguments it was given. In the other, BrowserScript answers each open call from
 * a list and keeps the program and address of each call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTest>

#include "platform/Browser.h"
#include "support/TestEnvironment.h"

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(Browser, ConfiguredProgramGetsTheUrlAsItsOneArgument) {
    TempFolder folder;
    auto program = folder.path() / "fake-browser";
    auto record = folder.path() / "arguments";
    // The fake browser writes each argument followed by "|" to a .tmp file and then renames it, so
    // the record appears whole and the wait below never reads a half-written file.
    WriteFile(program, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + record.string() + ".tmp\"\nmv \"" +
                           record.string() + ".tmp\" \"" + record.string() + "\"\n");
    ::chmod(program.c_str(), 0700);

    // Nothing in the address reaches a shell.
    std::string url = "file:///tmp/a%20b;$(touch " + (folder.path() / "pwned").string() + ")/pel1.html";
    EXPECT_EQ(platform::Browser::open(program.string(), url), platform::Browser::STARTED);
    // STARTED is returned before the program has run, so the test polls for up to five seconds
    // until the record exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(record); }, 5000));
    EXPECT_EQ(ReadFile(record), url + "|");
    // The address holds a $(touch …) command; had it passed through a shell, the "pwned" file
    // would now exist.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));

    // A path with no file behind it yields PROGRAM_NOT_STARTED.
    EXPECT_EQ(platform::Browser::open((folder.path() / "missing").string(), url),
              platform::Browser::PROGRAM_NOT_STARTED);
}

TEST(Browser, ScriptRecordsLaunchesInsteadOfStartingABrowser) {
    // The script holds one answer: the first open returns the scripted NO_HANDLER, and the second
    // open, past that answer, returns STARTED in this test.
    platform::BrowserScript::start({platform::Browser::NO_HANDLER});
    EXPECT_EQ(platform::Browser::open("", "file:///a"), platform::Browser::NO_HANDLER);
    EXPECT_EQ(platform::Browser::open("/usr/bin/browser", "file:///b"), platform::Browser::STARTED);
    // Both calls are recorded in order, including the one answered NO_HANDLER and the one with an
    // empty program.
    auto launched = platform::BrowserScript::launched();
    platform::BrowserScript::stop();
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0].program, "");
    EXPECT_EQ(launched[0].url, "file:///a");
    EXPECT_EQ(launched[1].program, "/usr/bin/browser");
    EXPECT_EQ(launched[1].url, "file:///b");
}
