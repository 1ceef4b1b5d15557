/*
 * Tests how ZqCICCard reads the IC-card catalogue from the machine-wide settings file, which the
 * fixture points at a fresh machine.ini in a temporary folder for each test and detaches
 * afterwards. Sections under kBase either name a provider, with an optional module line, or a
 * provider/service pair holding szKey and szOrder. Each test writes the INI text, builds a card
 * and fetches the list through Load. It then checks the entries' provider, service, container and
 * order, and counts records in the error trace with Count. Other cases cover the refusal of a file
 * others may write, sorting, per-object caching, CP932 names and GetProviderModule.
 */
#include "utility/ZqCICCard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Cp932.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"

using platform::Settings;
using platform::SettingsRoot;

namespace {

// Settings prefix of the catalogue: "[kBase + P/CA]" is provider P with service CA. The CP932 test
// writes the same key with backslashes through Settings::writeString and reads it back, so both
// separators reach the same section.
const std::string kBase = "Software/qxzRezud/qxzRezud/iccard/";

class ZqCICCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the redirect so records left by earlier tests never reach Count.
        ResetErrorTraceState();
        Settings::setFilePath(SettingsRoot::LocalMachine, m_file);
    }
    void TearDown() override {
        // An empty path detaches the machine settings from the temporary file.
        Settings::setFilePath(SettingsRoot::LocalMachine, {});
        ResetErrorTraceState();
    }

    // The mode is set after writing so the umask never decides it; 0644 passes the loader's check,
    // and group- or other-writable modes are refused.
    void WriteCatalogue(const std::string& ini, std::filesystem::perms mode = std::filesystem::perms(0644)) {
        testing_support::WriteFile(m_file, ini);
        std::filesystem::permissions(m_file, mode);
    }

    // Calls GetCSP and then GetCSPList, the order every test here uses.
    static std::vector<ICCardEntry> Load(ZqCICCard& card) {
        card.GetCSP();
        std::vector<ICCardEntry> entries;
        card.GetCSPList(entries);
        return entries;
    }

    static std::vector<std::string> Names(const std::vector<ICCardEntry>& entries) {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.caName);
        return names;
    }

    // The next search starts one past the last hit, so overlapping matches count: "aa" in "aaa"
    // counts 2.
    static int Count(const std::string& text) {
        std::string trace = PeekErrorTrace();
        int count = 0;
        for (std::size_t at = trace.find(text); at != std::string::npos; at = trace.find(text, at + 1)) ++count;
        return count;
    }

    testing_support::TempFolder m_temp;
    // Initialised after m_temp because members are built in declaration order; swapping the two
    // would call path() on an unbuilt folder.
    std::filesystem::path m_file = m_temp.path() / "machine.ini";
};

// A missing file is not remembered as loaded: the same object reads the catalogue once it exists,
// unlike a loaded one (see ALoadedCatalogueIsNotReadAgain).
TEST_F(ZqCICCardTest, MissingCatalogueIsTracedOnceAndReadAgainByTheNextCall) {
    ZqCICCard card;
    EXPECT_TRUE(Load(card).empty());
    EXPECT_EQ(1, Count("使用可能なICカードが登録されていません"_mb));
    EXPECT_EQ(1, Count("ZqCICCard::GetCSP"));

    WriteCatalogue("[" + kBase + "P/CA]\nszKey=tok/key\nszOrder=1\n");
    auto entries = Load(card);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("P", entries[0].cspName);
    EXPECT_EQ("CA", entries[0].caName);
    EXPECT_EQ("tok/key", entries[0].container);
    EXPECT_EQ(1u, entries[0].order);
}

// The file names a library the program loads: one that others than its owner may change, or that
// is no regular file, is not read, and the log says so at once with the file and the reason.
TEST_F(ZqCICCardTest, RefusesACatalogueOthersThanItsOwnerMayWriteAndLogsWhy) {
    // The module line gives GetProviderModule a value that must be refused along with the
    // services.
    const std::string ini =
        "[" + kBase + "P]\nmodule=/usr/lib/p.so\n[" + kBase + "P/CA]\nszKey=tok/key\nszOrder=1\n";
    struct Case {
        const char* name;
        int mode;  // -1: a folder stands at the file's place
        const char* reason;
    };
    const Case cases[] = {
        {"group-writable", 0664, "グループまたはその他のユーザーが書き込めます"},
        {"others-writable", 0646, "グループまたはその他のユーザーが書き込めます"},
        {"writable by all", 0666, "グループまたはその他のユーザーが書き込めます"},
        {"a folder", -1, "通常のファイルではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty trace and logging on, so its log additions stand alone.
        ResetErrorTraceState();
        EnableErrorLog();
        // remove_all also clears the folder the previous case may have left at the file's place.
        std::filesystem::remove_all(m_file);
        if (c.mode < 0) {
            std::filesystem::create_directories(m_file);
        } else {
            WriteCatalogue(ini, std::filesystem::perms(c.mode));
        }
        testing_support::LogWatch log;
        ZqCICCard card;
        EXPECT_TRUE(Load(card).empty());
        // With logging on, the records go straight to the log and none stays pending.
        EXPECT_EQ("", PeekErrorTrace()) << "written at once";
        const std::string added = log.added();
        EXPECT_NE(std::string::npos, added.find("ZqCICCard::GetCSP\r\n使用可能なICカードが登録されていません\r\n"))
            << added;
        EXPECT_NE(std::string::npos, added.find("設定ファイルを安全のため読み込みません：" + m_file.string() + "（" +
                                                c.reason + "）"))
            << added;
        std::string module, cause;
        // The refusal also reaches GetProviderModule: nonzero result, empty module, and a cause
        // naming the file.
        EXPECT_NE(0, ZqCICCard::GetProviderModule("P", module, cause));
        EXPECT_TRUE(module.empty());
        EXPECT_NE(std::string::npos, cause.find(m_file.string()));
    }
    std::filesystem::remove_all(m_file);
}

// Traced: "abc" sorts first and " 1" second, both below 2. a1 precedes b1 at 2 in reading order.
// "12ab" gives 12, and -5 wraps to 0xFFFFFFFB. The two entries without szOrder end last at
// 0xFFFFFFFF, a2 before b3.
TEST_F(ZqCICCardTest, SortsByUnsignedOrderKeepingTheReadingOrderOfTies) {
    WriteCatalogue("[" + kBase + "A]\nmodule=/m.so\n"
                   "[" + kBase + "A/a1]\nszKey=t/1\nszOrder=2\n"
                   "[" + kBase + "A/a2]\nszKey=t/2\n"
                   "[" + kBase + "A/a3]\nszKey=t/3\nszOrder=abc\n"
                   "[" + kBase + "A/a4]\nszKey=t/4\nszOrder=12ab\n"
                   "[" + kBase + "B/b1]\nszKey=t/5\nszOrder=2\n"
                   "[" + kBase + "B/b2]\nszKey=t/6\nszOrder=-5\n"
                   "[" + kBase + "B/b3]\nszKey=t/7\n"
                   "[" + kBase + "B/b4]\nszKey=t/8\nszOrder=\" 1\"\n");
    ZqCICCard card;
    auto entries = Load(card);
    EXPECT_EQ((std::vector<std::string>{"a3", "b4", "a1", "b1", "a4", "b2", "a2", "b3"}), Names(entries));
    EXPECT_EQ(12u, entries[4].order);
    EXPECT_EQ(0xFFFFFFFBu, entries[5].order);
    EXPECT_EQ(0xFFFFFFFFu, entries[7].order);
    EXPECT_EQ(2, Count("Order値の取得に失敗しました"_mb));
}

// A list value like "1, 2" stands in the INI file for a value of another type than a string.
TEST_F(ZqCICCardTest, UnreadableValuesAreTracedAndTheServiceIsStillListed) {
    WriteCatalogue("[" + kBase + "A/missingKey]\nszOrder=1\n"
                   "[" + kBase + "A/otherTypeKey]\nszKey=1, 2\nszOrder=2\n"
                   "[" + kBase + "A/otherTypeOrder]\nszKey=t/k\nszOrder=1, 2\n"
                   "[" + kBase + "A/tooLongOrder]\nszKey=t/k\nszOrder=" + std::string(100, '7') + "\n");
    ZqCICCard card;
    auto entries = Load(card);
    ASSERT_EQ((std::vector<std::string>{"missingKey", "otherTypeKey", "otherTypeOrder", "tooLongOrder"}),
              Names(entries));
    EXPECT_EQ("", entries[0].container);
    EXPECT_EQ("", entries[1].container);
    EXPECT_EQ("t/k", entries[2].container);
    // An order of the wrong type, or 100 digits too long to read, falls back to 0xFFFFFFFF while
    // the entry stays listed.
    EXPECT_EQ(0xFFFFFFFFu, entries[2].order);
    EXPECT_EQ(0xFFFFFFFFu, entries[3].order);
    // A missing "szKey" gives the read record and the type record; one of another type only the latter.
    EXPECT_EQ(1, Count("Container値の取得に失敗しました"_mb));
    EXPECT_EQ(2, Count("Container値の属性が文字列(REG_SZ)ではありません"_mb));
    EXPECT_EQ(1, Count("Order値の属性が正しくありません"_mb));
    EXPECT_EQ(1, Count("Order値の取得に失敗しました"_mb));
    // Each of the five records carries the function name: one read failure and two type records
    // for szKey, then one record for each bad szOrder.
    EXPECT_EQ(5, Count("ZqCICCard::getCSP_CA_KEY"));
}

TEST_F(ZqCICCardTest, AProviderWithoutServicesAddsNothingAndRecordsNothing) {
    // Provider A has only a module line and no service sections, so only B's service is listed.
    WriteCatalogue("[" + kBase + "A]\nmodule=/m.so\n[" + kBase + "B/b]\nszKey=t/k\nszOrder=1\n");
    ZqCICCard card;
    EXPECT_EQ(std::vector<std::string>{"b"}, Names(Load(card)));
    EXPECT_EQ("", PeekErrorTrace());
}

TEST_F(ZqCICCardTest, TheSameServiceUnderTwoProvidersGivesTwoEntries) {
    WriteCatalogue("[" + kBase + "A/same]\nszKey=a/k\nszOrder=5\n[" + kBase + "B/same]\nszKey=b/k\nszOrder=5\n");
    ZqCICCard card;
    auto entries = Load(card);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("A", entries[0].cspName);
    EXPECT_EQ("B", entries[1].cspName);
}

// The list is cached per object: a rewritten file shows only through a new ZqCICCard.
TEST_F(ZqCICCardTest, ALoadedCatalogueIsNotReadAgain) {
    WriteCatalogue("[" + kBase + "A/first]\nszKey=t/k\nszOrder=1\n");
    ZqCICCard card;
    ASSERT_EQ(std::vector<std::string>{"first"}, Names(Load(card)));
    WriteCatalogue("[" + kBase + "A/second]\nszKey=t/k\nszOrder=1\n");
    EXPECT_EQ(std::vector<std::string>{"first"}, Names(Load(card)));
    ZqCICCard fresh;
    EXPECT_EQ(std::vector<std::string>{"second"}, Names(Load(fresh)));
}

TEST_F(ZqCICCardTest, JapaneseServiceNamesComeBackAsCp932) {
    // The file is created empty first so the writes below have a file to go into.
    WriteCatalogue("");
    const std::string key = "Software\\qxzRezud\\qxzRezud\\iccard\\P\\" + "テスト認証局"_mb;
    ASSERT_EQ(Settings::OK, Settings::writeString(SettingsRoot::LocalMachine, key, "szKey", "tok/key"));
    ASSERT_EQ(Settings::OK, Settings::writeString(SettingsRoot::LocalMachine, key, "szOrder", "3"));
    // Set again after the writes so the mode the loader checks is 0644, whatever the writes left.
    std::filesystem::permissions(m_file, std::filesystem::perms(0644));
    ZqCICCard card;
    auto entries = Load(card);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("テスト認証局"_mb, entries[0].caName);
}

// The 1101-character provider name stops the enumeration: A, read before it, is kept and C after
// it is lost, with one record.
TEST_F(ZqCICCardTest, AProviderNameTooLongForTheBufferEndsTheEnumeration) {
    WriteCatalogue("[" + kBase + "A/a]\nszKey=t/k\nszOrder=1\n[" + kBase + "B" + std::string(1100, 'x') +
                   "/b]\nszKey=t/k\nszOrder=1\n[" + kBase + "C/c]\nszKey=t/k\nszOrder=1\n");
    ZqCICCard card;
    EXPECT_EQ(std::vector<std::string>{"a"}, Names(Load(card)));
    EXPECT_EQ(1, Count("CSP名取得時にエラーが発生しました"_mb));
}

TEST_F(ZqCICCardTest, ProviderModulesMustBeAbsolutePaths) {
    WriteCatalogue("[" + kBase + "Abs]\nmodule=/usr/lib/softhsm/libsofthsm2.so\n[" + kBase +
                   "Rel]\nmodule=libsofthsm2.so\n[" + kBase + "None/ca]\nszKey=t/k\n");
    struct Case {
        const char* provider;
        bool accepted;
        const char* cause;
    };
    // Abs is accepted; Rel is refused as not absolute; None has services but no module line;
    // Unknown has no section at all.
    for (const Case& c : {Case{"Abs", true, ""}, Case{"Rel", false, "moduleが絶対パスではありません：libsofthsm2.so"},
                          Case{"None", false, "プロバイダ「None」のmoduleを読めません"},
                          Case{"Unknown", false, "プロバイダ「Unknown」のmoduleを読めません"}}) {
        SCOPED_TRACE(c.provider);
        std::string module, cause;
        EXPECT_EQ(c.accepted, ZqCICCard::GetProviderModule(c.provider, module, cause) == 0);
        EXPECT_EQ(c.accepted ? "/usr/lib/softhsm/libsofthsm2.so" : "", module);
        // cause is CP932, so it is converted before searching for the UTF-8 text.
        const std::string said = platform::Cp932::toUtf8(cause);
        EXPECT_NE(std::string::npos, said.find(c.cause)) << said;
    }
}

}  // namespace
