/*
 * Tests Settings, which keeps string values under backslash-separated keys in one INI file per
 * SettingsRoot and reports each call as OK, NOT_FOUND, TOO_LONG, FAILED or REFUSED. The fixture
 * points both roots at files in a fresh temporary folder before each test and restores the default
 * paths after it, so every test starts with no files. The tests cover round trips of text the INI
 * format treats specially and the size limit in CP932 bytes. They also cover values of other
 * types, default values, child-key listing, the permission check on the machine file, and the
 * default file locations.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"

using platform::Settings;
using platform::SettingsRoot;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

const std::string kKey = "SOFTWARE\\qxzRezud\\qxzRezud";

// SetUp must run before any Settings call so that no test touches the real files. TearDown's empty
// paths restore the defaults, as test 510 relies on.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::setFilePath(SettingsRoot::CurrentUser, m_folder.path() / "user.ini");
        Settings::setFilePath(SettingsRoot::LocalMachine, m_folder.path() / "machine.ini");
    }
    void TearDown() override {
        Settings::setFilePath(SettingsRoot::CurrentUser, {});
        Settings::setFilePath(SettingsRoot::LocalMachine, {});
    }
    std::filesystem::path userFile() const { return m_folder.path() / "user.ini"; }
    std::filesystem::path machineFile() const { return m_folder.path() / "machine.ini"; }

    TempFolder m_folder;
};

// Repeats a multi-byte unit whole, so the byte length is count times the unit's length.
std::string repeat(const std::string& unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
}

}  // namespace

// A NOT_FOUND read leaves the output untouched and does not create the file; only the first write
// does.
TEST_F(SettingsTest, FirstRunFindsNothingThenWritingCreatesTheKey) {
    std::string value = "unchanged";
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "szCommonFile", value),
              Settings::NOT_FOUND);
    EXPECT_EQ(value, "unchanged");
    EXPECT_FALSE(std::filesystem::exists(userFile()));

    EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "szCommonFile", "/home/a/in.csv"),
              Settings::OK);
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "szCommonFile", value), Settings::OK);
    EXPECT_EQ(value, "/home/a/in.csv");
    // Another value of the same key is still missing.
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "szSelectedIC", value),
              Settings::NOT_FOUND);
}

TEST_F(SettingsTest, ValuesRoundTripAsWritten) {
    const std::string values[] = {
        "",
        "plain",
        "/home/利用者/申告データ/ソ表.csv"_mb,  // CP932 with a 0x5C trail byte
        "a, b",                                 // would read back as a list unless quoted
        "@ByteArray(abc)",                      // would read back as bytes unless escaped
        "quote\" semicolon; equals= back\\slash",
        "two\nlines",
        "  blanks around  ",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        // Each value overwrites the previous one under the same name, so a read that returned an
        // older value would fail the comparison.
        ASSERT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "v", value), Settings::OK);
        std::string read;
        ASSERT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "v", read), Settings::OK);
        EXPECT_EQ(read, value);
    }
}

// The limit counts CP932 bytes with the terminator: 1023 payload bytes fit, 1024 do not.
TEST_F(SettingsTest, WritingHonoursTheLimitInCp932Bytes) {
    struct Case {
        const char* what;
        std::string value;
        int result;
    };
    // Worked numbers: 511 two-byte characters plus "x" make 1022 + 1 = 1023 bytes, which fit. 512
    // of them make 1024 bytes, one too many.
    const Case cases[] = {
        {"1023 single bytes", std::string(1023, 'x'), Settings::OK},
        {"1024 single bytes", std::string(1024, 'x'), Settings::TOO_LONG},
        {"511 double bytes and one", repeat("あ"_mb, 511) + "x", Settings::OK},
        {"512 double bytes", repeat("あ"_mb, 512), Settings::TOO_LONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing "before" first lets the read below show that a TOO_LONG write leaves the stored
        // value as it was.
        ASSERT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "v", "before"), Settings::OK);
        EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "v", c.value), c.result);
        std::string read;
        ASSERT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "v", read), Settings::OK);
        EXPECT_EQ(read, c.result == Settings::OK ? c.value : "before");
    }
}

TEST_F(SettingsTest, ReadingRefusesAValueAboveTheLimit) {
    // The file is written directly, so this checks the limit on reading as well. 512 "漢" are 1024
    // bytes in CP932, one over the 1023 that fit.
    WriteFile(userFile(), "[k]\nfits=" + std::string(1023, 'x') + "\nlong=" + std::string(1024, 'x') + "\n" +
                              "kanji=" + repeat("漢", 512) + "\n");
    std::string read = "unchanged";
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, "k", "long", read), Settings::TOO_LONG);
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, "k", "kanji", read), Settings::TOO_LONG);
    // Neither refused read changed the output.
    EXPECT_EQ(read, "unchanged");
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, "k", "fits", read), Settings::OK);
    EXPECT_EQ(read, std::string(1023, 'x'));
}

// A value that the file holds as anything but plain text is neither read nor replaced.
TEST_F(SettingsTest, ValueOfAnotherTypeIsNeitherReadNorOverwritten) {
    // Key kKey with name "list" maps to section SOFTWARE and key qxzRezud\qxzRezud\list. So a key
    // path may be split between the section and the entry's own name.
    const std::string file =
        "[SOFTWARE]\n"
        "qxzRezud\\qxzRezud\\list=a, b\n"
        "qxzRezud\\qxzRezud\\bytes=@ByteArray(abc)\n"
        "qxzRezud\\qxzRezud\\point=@Point(1 2)\n"
        "qxzRezud\\qxzRezud\\text=plain\n";
    WriteFile(userFile(), file);
    for (const char* name : {"list", "bytes", "point"}) {
        SCOPED_TRACE(name);
        std::string read = "unchanged";
        EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, name, read), Settings::FAILED);
        EXPECT_EQ(read, "unchanged");
        EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, name, "new"), Settings::FAILED);
        // The file's bytes are compared whole, so a refused write must not rewrite the file at
        // all, not even in another layout.
        EXPECT_EQ(ReadFile(userFile()), file);
    }
    std::string read;
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "text", read), Settings::OK);
    EXPECT_EQ(read, "plain");
}

TEST_F(SettingsTest, EmptyNameIsTheKeysDefaultValue) {
    // "@" is the entry read for an empty name.
    WriteFile(machineFile(), "[SOFTWARE\\Browser\\App]\n@=/usr/bin/browser\nother=x\n");
    std::string read;
    EXPECT_EQ(Settings::readString(SettingsRoot::LocalMachine, "SOFTWARE\\Browser\\App", "", read),
              Settings::OK);
    EXPECT_EQ(read, "/usr/bin/browser");
    // The parent key holds no "@" entry of its own, so its default value is NOT_FOUND even though
    // a subkey exists under it.
    EXPECT_EQ(Settings::readString(SettingsRoot::LocalMachine, "SOFTWARE\\Browser", "", read),
              Settings::NOT_FOUND);

    ASSERT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "", "default"), Settings::OK);
    ASSERT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "named", "value"), Settings::OK);
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "", read), Settings::OK);
    EXPECT_EQ(read, "default");
}

TEST_F(SettingsTest, ChildKeysListTheDirectSubkeys) {
    // Sections may name the whole path with slashes. Test 392 used backslashes inside the entry
    // name for the same kind of path.
    WriteFile(machineFile(),
              "[Software/qxzRezud/qxzRezud/iccard/Zeta CSP/CA 1]\nszKey=k1\nszOrder=2\n"
              "[Software/qxzRezud/qxzRezud/iccard/Alpha CSP/CA 2]\nszKey=k2\n"
              "[Software/qxzRezud/qxzRezud/iccard/日本語CSP/CA 3]\nszKey=k3\n"
              "[Software/qxzRezud/other]\nx=1\n");
    std::vector<std::string> children;
    ASSERT_EQ(
        Settings::childKeys(SettingsRoot::LocalMachine, "Software\\qxzRezud\\qxzRezud\\iccard", children),
        Settings::OK);
    // Only direct subkeys are listed: "CA 1" sits one level lower and "other" is on another
    // branch. They come out ordered by name rather than in file order. The non-ASCII name comes
    // back in CP932.
    EXPECT_EQ(children, (std::vector<std::string>{"Alpha CSP", "Zeta CSP", "日本語CSP"_mb}));
    ASSERT_EQ(Settings::childKeys(SettingsRoot::LocalMachine,
                                  "Software\\qxzRezud\\qxzRezud\\iccard\\Zeta CSP", children),
              Settings::OK);
    EXPECT_EQ(children, std::vector<std::string>{"CA 1"});
    std::string read;
    EXPECT_EQ(Settings::readString(SettingsRoot::LocalMachine,
                                   "Software\\qxzRezud\\qxzRezud\\iccard\\Zeta CSP\\CA 1", "szOrder", read),
              Settings::OK);
    EXPECT_EQ(read, "2");

    // A key that is absent and a machine file that is absent both give NOT_FOUND, not an error.
    EXPECT_EQ(Settings::childKeys(SettingsRoot::LocalMachine, "Software\\qxzRezud\\none", children),
              Settings::NOT_FOUND);
    // The machine file of a system without IC cards does not exist at all.
    std::filesystem::remove(machineFile());
    EXPECT_EQ(
        Settings::childKeys(SettingsRoot::LocalMachine, "Software\\qxzRezud\\qxzRezud\\iccard", children),
        Settings::NOT_FOUND);
}

// The machine-wide file names a library and a program the program runs: while it is no regular
// file or others than its owner may write it, nothing is read from it. The user's file is theirs.
TEST_F(SettingsTest, TheMachineFileIsReadOnlyWhileOnlyItsOwnerMayWriteIt) {
    const std::string ini = "[Software/qxzRezud/qxzRezud/iccard/P/CA]\nszKey=t/k\n";
    struct Case {
        int mode;  // -1: a folder at the file's place
        Settings::Refusal refusal;
    };
    // 0644 and 0600 leave the group and others without write permission. 0664 lets the group write
    // and 0646 lets others write, so both are refused. A folder at the file's path is not a
    // regular file.
    for (const Case& c : {Case{0644, Settings::Refusal::None}, Case{0600, Settings::Refusal::None},
                          Case{0664, Settings::Refusal::WritableByOthers},
                          Case{0646, Settings::Refusal::WritableByOthers},
                          Case{-1, Settings::Refusal::NotARegularFile}}) {
        SCOPED_TRACE(c.mode);
        std::filesystem::remove_all(machineFile());
        if (c.mode < 0) {
            std::filesystem::create_directories(machineFile());
        } else {
            WriteFile(machineFile(), ini);
            // permissions replaces the mode by default, so the mode under test is exact whatever
            // the umask gave WriteFile.
            std::filesystem::permissions(machineFile(), std::filesystem::perms(c.mode));
        }
        EXPECT_EQ(Settings::refusal(SettingsRoot::LocalMachine), c.refusal);
        // A refusal turns every read of that root into REFUSED, for childKeys and readString
        // alike.
        const int expected = c.refusal == Settings::Refusal::None ? Settings::OK : Settings::REFUSED;
        std::vector<std::string> children;
        EXPECT_EQ(
            Settings::childKeys(SettingsRoot::LocalMachine, "Software\\qxzRezud\\qxzRezud\\iccard", children),
            expected);
        std::string read;
        EXPECT_EQ(Settings::readString(SettingsRoot::LocalMachine,
                                       "Software\\qxzRezud\\qxzRezud\\iccard\\P\\CA", "szKey", read),
                  expected);
    }
    std::filesystem::remove_all(machineFile());
    // With no file there is nothing to check, so the refusal is None and reads give NOT_FOUND.
    EXPECT_EQ(Settings::refusal(SettingsRoot::LocalMachine), Settings::Refusal::None)
        << "no file is no refusal";

    WriteFile(userFile(), "[SOFTWARE/qxzRezud/qxzRezud]\nszSelectedIC=CA\n");
    // The same world-writable mode is accepted here, because the check applies only to the
    // LocalMachine root.
    std::filesystem::permissions(userFile(), std::filesystem::perms(0666));
    EXPECT_EQ(Settings::refusal(SettingsRoot::CurrentUser), Settings::Refusal::None);
    std::string read;
    EXPECT_EQ(Settings::readString(SettingsRoot::CurrentUser, kKey, "szSelectedIC", read), Settings::OK);
}

TEST_F(SettingsTest, TextThatIsNotCp932OrAFileThatCannotBeWrittenFails) {
    const std::string undefined("\xA0", 1);  // not a CP932 character
    // Both the value and the name go through CP932. Either failing means nothing is written, and
    // the file is never created.
    EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "v", undefined), Settings::FAILED);
    EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, undefined, "v"), Settings::FAILED);
    EXPECT_FALSE(std::filesystem::exists(userFile()));

    WriteFile(m_folder.path() / "file", "");
    // A regular file stands where a folder is needed, so the write cannot create the path and
    // fails.
    Settings::setFilePath(SettingsRoot::CurrentUser, m_folder.path() / "file" / "user.ini");
    EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "v", "x"), Settings::FAILED);
}

TEST_F(SettingsTest, DefaultFilesArePerUserAndMachineWide) {
    // Empty paths select the defaults again. The per-user file sits in the test root's
    // XDG_CONFIG_HOME folder and the machine file is fixed under /etc/xdg.
    Settings::setFilePath(SettingsRoot::CurrentUser, {});
    Settings::setFilePath(SettingsRoot::LocalMachine, {});
    EXPECT_EQ(Settings::filePath(SettingsRoot::CurrentUser),
              testing_support::TestRoot() / "XDG_CONFIG_HOME" / "qxzRezud" / "qxzRezud.ini");
    EXPECT_EQ(Settings::filePath(SettingsRoot::LocalMachine), "/etc/xdg/qxzRezud/qxzRezud.ini");
    // The user's folder is made on the first write.
    std::filesystem::remove_all(testing_support::TestRoot() / "XDG_CONFIG_HOME" / "qxzRezud");
    EXPECT_EQ(Settings::writeString(SettingsRoot::CurrentUser, kKey, "szSelectedIC", "CA"), Settings::OK);
    EXPECT_TRUE(std::filesystem::exists(Settings::filePath(SettingsRoot::CurrentUser)));
}
