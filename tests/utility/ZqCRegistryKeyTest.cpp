/*
 * Tests ZqCRegistryKey, which reads and writes text values through platform::Settings, with each
 * settings root pointed at an INI file in a temporary folder. SetValueSZ writes under SETTINGS_KEY
 * of the current-user root. GetValueSZ returns a result code and fills or empties an optional
 * UTF-16 string. The fixture redirects both roots before each test and clears the redirection
 * afterwards.
 */
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "support/TestEnvironment.h"
#include "utility/ZqCRegistryKey.h"

using platform::SettingsRoot;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

class ZqCRegistryKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Settings::setFilePath(SettingsRoot::CurrentUser, userFile());
        platform::Settings::setFilePath(SettingsRoot::LocalMachine, machineFile());
    }
    void TearDown() override {
        platform::Settings::setFilePath(SettingsRoot::CurrentUser, {});
        platform::Settings::setFilePath(SettingsRoot::LocalMachine, {});
    }
    std::filesystem::path userFile() const { return m_folder.path() / "user.ini"; }
    std::filesystem::path machineFile() const { return m_folder.path() / "machine.ini"; }

    testing_support::TempFolder m_folder;
};

// Reads from the same root and key that SetValueSZ writes to, so a write can be read straight
// back.
int readSetting(const char* name, std::optional<std::u16string>& out) {
    return ZqCRegistryKey::GetValueSZ(SettingsRoot::CurrentUser, ZqCRegistryKey::SETTINGS_KEY, name, out);
}

}  // namespace

TEST_F(ZqCRegistryKeyTest, FirstRunFindsNothingThenReadsBackWhatWasWritten) {
    // out starts filled, so the test can see that a miss empties it rather than leaving the old
    // value.
    std::optional<std::u16string> out = u"stale";
    EXPECT_EQ(readSetting("szCommonFile", out), ZqCRegistryKey::RESULT_NOT_FOUND);
    EXPECT_FALSE(out);

    EXPECT_EQ(ZqCRegistryKey::SetValueSZ("szCommonFile", "/home/利用者/申告"_mb.c_str()),
              ZqCRegistryKey::RESULT_OK);
    EXPECT_EQ(ZqCRegistryKey::SetValueSZ("szSelectedIC", "認証局A"_mb.c_str()), ZqCRegistryKey::RESULT_OK);
    EXPECT_EQ(readSetting("szCommonFile", out), ZqCRegistryKey::RESULT_OK);
    EXPECT_EQ(out, u"/home/利用者/申告");
    EXPECT_EQ(readSetting("szSelectedIC", out), ZqCRegistryKey::RESULT_OK);
    EXPECT_EQ(out, u"認証局A");
}

TEST_F(ZqCRegistryKeyTest, FailuresLeaveNoValue) {
    // A value of 1024 characters is refused as too long, and a null value fails outright.
    EXPECT_EQ(ZqCRegistryKey::SetValueSZ("szCommonFile", std::string(1024, 'x').c_str()),
              ZqCRegistryKey::RESULT_TOO_LONG);
    EXPECT_EQ(ZqCRegistryKey::SetValueSZ("szCommonFile", nullptr), ZqCRegistryKey::RESULT_FAILED);

    // A value stored by hand as something other than text.
    const std::string file =
        "[SOFTWARE]\nqxzRezud\\qxzRezud\\szCommonFile=@ByteArray(x)\n"
        "qxzRezud\\qxzRezud\\szSelectedIC=" +
        std::string(1024, 'y') + "\n";
    // The file holds a byte-array entry, which is not text, and a text entry 1024 characters long.
    WriteFile(userFile(), file);
    std::optional<std::u16string> out = u"stale";
    EXPECT_EQ(readSetting("szCommonFile", out), ZqCRegistryKey::RESULT_FAILED);
    EXPECT_FALSE(out);
    // A write into a file that holds the non-text entry fails, and the file stays exactly as
    // written.
    EXPECT_EQ(ZqCRegistryKey::SetValueSZ("szCommonFile", "/tmp"), ZqCRegistryKey::RESULT_FAILED);
    EXPECT_EQ(ReadFile(userFile()), file);
    out = u"stale";
    // A stored value of 1024 characters is reported as too long on reading as well, again with out
    // emptied.
    EXPECT_EQ(readSetting("szSelectedIC", out), ZqCRegistryKey::RESULT_TOO_LONG);
    EXPECT_FALSE(out);
}

TEST_F(ZqCRegistryKeyTest, EmptyOrNullNameReadsTheDefaultValue) {
    WriteFile(machineFile(), "[SOFTWARE\\Vendor\\App Paths\\viewer]\n@=/opt/viewer/bin/viewer\n");
    // An empty name and a null name both select the key's default entry, written as @ in the INI
    // file.
    for (const char* name : {"", static_cast<const char*>(nullptr)}) {
        std::optional<std::u16string> out;
        EXPECT_EQ(ZqCRegistryKey::GetValueSZ(SettingsRoot::LocalMachine,
                                             "SOFTWARE\\Vendor\\App Paths\\viewer", name, out),
                  ZqCRegistryKey::RESULT_OK);
        EXPECT_EQ(out, u"/opt/viewer/bin/viewer");
    }
}
