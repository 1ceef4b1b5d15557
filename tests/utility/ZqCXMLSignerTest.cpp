// The signer against a stand-in component: the rows a real component cannot be made to produce
// on demand, and what exactly passes between the signer and its component.
#include "utility/ZqCXMLSigner.h"

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>

#include "platform/ComError.h"
#include "platform/Cp932.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqISignModule.h"

using platform::ComError;

namespace {

// Fields up to signThrowsOther choose how the stub answers; the rest record what the signer passed
// in. Every StubModule the factory makes shares this one object by reference, so changes made
// after a module exists still apply.
struct StubBehaviour {
    bool creationFails = false;
    std::uint32_t openFailure = 0;  // 0: the open succeeds
    std::string openCause;          // the component's word on the failure (CP932)
    bool openThrowsOther = false;
    bool returnsNoCertificate = false;
    bool valid = true;
    // Copied to the signer's output when signing succeeds.
    std::vector<std::uint8_t> signedBytes;
    std::uint32_t signFailure = 0;
    bool signThrowsOther = false;
    // What the component was given.
    int created = 0;
    std::u16string cspName, container, path, password;
    std::vector<std::uint8_t> signedInput;
    std::u16string refId, rootId;
};

// Reports only the validity it was constructed with.
class StubCertificate : public ZqISignCertificate {
public:
    explicit StubCertificate(bool valid) : m_valid(valid) {}
    bool GetValidity() override { return m_valid; }

private:
    bool m_valid;
};

// Each call records its arguments first and then lets open() decide the outcome, so inputs are
// visible even when the open fails.
class StubModule : public ZqISignModule {
public:
    explicit StubModule(StubBehaviour& b) : m_b(b) {}
    std::unique_ptr<ZqISignCertificate> OpenCertificatePKCS12(const std::u16string& path,
                                                              const std::u16string& password) override {
        m_b.path = path;
        m_b.password = password;
        return open();
    }
    std::unique_ptr<ZqISignCertificate> OpenCertificateCSP(const std::u16string& cspName,
                                                           const std::u16string& container) override {
        m_b.cspName = cspName;
        m_b.container = container;
        return open();
    }
    void SignData(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& signedData,
                  const std::u16string& refId, const std::u16string& rootId) override {
        m_b.signedInput = data;
        m_b.refId = refId;
        m_b.rootId = rootId;
        // Inputs are stored before any throw. A COM failure takes precedence over signThrowsOther.
        if (m_b.signFailure) throw ComError(m_b.signFailure);
        if (m_b.signThrowsOther) throw std::logic_error("stub");
        signedData = m_b.signedBytes;
    }

private:
    // Checked in order: COM failure with its cause, another exception, a null certificate, then a
    // certificate. Setting openFailure therefore overrides the other flags.
    std::unique_ptr<ZqISignCertificate> open() {
        if (m_b.openFailure) throw ComError(m_b.openFailure, m_b.openCause);
        if (m_b.openThrowsOther) throw std::runtime_error("stub");
        if (m_b.returnsNoCertificate) return nullptr;
        return std::make_unique<StubCertificate>(m_b.valid);
    }
    StubBehaviour& m_b;
};

// Builds expected UTF-16 strings from UTF-8 literals through QString.
std::u16string u16(const char* utf8) { return QString::fromUtf8(utf8).toStdU16String(); }

class ZqCXMLSignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetErrorTraceState();
        platform::MessageBoxScript::start();
        // Throws from the factory itself when creationFails is set, so no module exists and no
        // open is attempted.
        SetSignModuleFactory([this]() -> std::unique_ptr<ZqISignModule> {
            ++m_b.created;
            if (m_b.creationFails) throw ComError(platform::REGDB_E_CLASSNOTREG);
            return std::make_unique<StubModule>(m_b);
        });
    }
    void TearDown() override {
        // The factory and settings file are reset so later tests don't reach this fixture's stub
        // or its settings file.
        SetSignModuleFactory({});
        platform::MessageBoxScript::stop();
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, {});
        ResetErrorTraceState();
    }

    static int Count(const std::string& text) {
        std::string trace = PeekErrorTrace();
        int count = 0;
        // Searching again from at + 1 also counts overlapping matches.
        for (std::size_t at = trace.find(text); at != std::string::npos; at = trace.find(text, at + 1)) ++count;
        return count;
    }

    StubBehaviour m_b;
    // Declared after m_b, so it is destroyed first and any module it holds never outlives the
    // behaviour it refers to.
    ZqCXMLSigner m_signer;
};

TEST_F(ZqCXMLSignerTest, OpensWithANewComponentEveryTimeAndPassesTheTextsAsWide) {
    ErrorInfo error;
    // The password is UTF-8 as typed; the path CP932 like every other text.
    EXPECT_TRUE(m_signer.SetCertificatePKCS12("C:/証明書.p12"_mb, "ぱすわーど\U0001F600", error));
    EXPECT_EQ(u16("C:/証明書.p12"), m_b.path);
    EXPECT_EQ(u16("ぱすわーど\U0001F600"), m_b.password);
    EXPECT_TRUE(m_signer.SetCertificateICCard("CSP", "トークン/鍵"_mb, error));
    EXPECT_EQ(u"CSP", m_b.cspName);
    EXPECT_EQ(u16("トークン/鍵"), m_b.container);
    // Two opens made two factory calls: no component is reused between them.
    EXPECT_EQ(2, m_b.created);
    EXPECT_EQ(0, error.msgNo);
    // Success leaves status 0, message 0 and an empty trace.
    EXPECT_EQ(0, m_signer.GetStatus());
    EXPECT_EQ("", PeekErrorTrace());
}

TEST_F(ZqCXMLSignerTest, ExpiredCertificateNamesTheMediumsItem) {
    m_b.valid = false;
    struct Case {
        bool card;
        int item;
        const char* function;
    };
    // An expired certificate gives status and message 31 with the same wording for both media;
    // only the item differs, 411 for the card and 412 for the file. One trace line names the
    // expiry and one names the function.
    for (const Case& c : {Case{true, 411, "ZqCXMLSigner::SetCertificateICCard"},
                          Case{false, 412, "ZqCXMLSigner::SetCertificatePKCS12"}}) {
        SCOPED_TRACE(c.item);
        ResetErrorTraceState();
        ErrorInfo error;
        bool opened = c.card ? m_signer.SetCertificateICCard("CSP", "t/k", error)
                             : m_signer.SetCertificatePKCS12("/x.p12", "pw", error);
        EXPECT_FALSE(opened);
        EXPECT_EQ(31, m_signer.GetStatus());
        EXPECT_EQ(c.item, error.itemKey);
        EXPECT_EQ(31, error.msgNo);
        EXPECT_EQ("電子証明書の有効期限が切れています。有効期限内の電子証明書を設定してください。"_mb, error.text);
        EXPECT_EQ(1, Count("証明書の有効期限が過ぎています。"_mb));
        EXPECT_EQ(1, Count(c.function));
    }
}

// The rows the stand-in produces through failing result codes; those of a real component are
// shown again with real files and a real token elsewhere.
TEST_F(ZqCXMLSignerTest, EveryFailureRowKeepsItsStatusItemMessageAndTrace) {
    struct Row {
        bool card;
        std::uint32_t result;
        int status;
        int item;
        int msgNo;
        const char* trace;
    };
    // The same result can map differently by medium. E_ACCESSDENIED gives status 37 on a card but
    // 23 on a file; E_FILE_NOT_FOUND gives 32; a wrong password gives 30 on item 413.
    const Row rows[] = {
        {true, platform::E_ACCESSDENIED, 37, 411, 37, "IDカード情報にアクセスできません。"},
        {true, platform::CRYPT_E_BAD_ENCODE, 23, 411, 23, "証明書情報の取得に失敗しました。"},
        {true, platform::CRYPT_E_NO_MATCH, 23, 411, 23, "証明書情報の取得に失敗しました。"},
        {false, platform::E_ACCESSDENIED, 23, 412, 23, "他メディアファイル情報にアクセスできません。"},
        {false, platform::CRYPT_E_BAD_ENCODE, 23, 412, 23, "証明書情報の取得に失敗しました。"},
        {false, platform::CRYPT_E_NO_MATCH, 23, 412, 23, "証明書情報の取得に失敗しました。"},
        {false, platform::E_FILE_NOT_FOUND, 32, 412, 32, "証明書ファイルが存在しません。"},
        {false, platform::E_NOT_READY, 23, 412, 23, "証明書情報の取得に失敗しました。"},
        {false, platform::E_SHARING_VIOLATION, 23, 412, 23, "証明書情報の取得に失敗しました。"},
        {false, platform::E_INVALID_PASSWORD, 30, 413, 30, "証明書のパスワードが正しくありません。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.trace);
        ResetErrorTraceState();
        m_b.openFailure = row.result;
        ErrorInfo error;
        bool opened = row.card ? m_signer.SetCertificateICCard("CSP", "t/k", error)
                               : m_signer.SetCertificatePKCS12("/x.p12", "pw", error);
        EXPECT_FALSE(opened);
        EXPECT_EQ(row.status, m_signer.GetStatus());
        EXPECT_EQ(row.item, error.itemKey);
        EXPECT_EQ(row.msgNo, error.msgNo);
        EXPECT_EQ("", error.value);
        std::string text;
        // The record's text must be the dictionary message for its number.
        ZqCMsgDic::GetMsgString(row.msgNo, text);
        EXPECT_EQ(text, error.text);
        // The trace holds CP932 text, so the UTF-8 row literal is converted before counting.
        EXPECT_EQ(1, Count(platform::Cp932::fromUtf8(row.trace).value()));
    }
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
}

// The unexpected rows: message 1 with the error code on item 0, shown once (by whoever shows the
// record), and the trace logged with the same code.
TEST_F(ZqCXMLSignerTest, UnexpectedFailuresCarryTheErrorCodeOnceAndLogIt) {
    struct Case {
        const char* name;
        std::function<void(StubBehaviour&)> arrange;
        std::vector<const char*> traces;
    };
    // A missing component adds its own line before the general unexpected-error line. An exception
    // that is not a ComError uses a different line.
    const Case cases[] = {
        {"component missing", [](StubBehaviour& b) { b.creationFails = true; },
         {"SYTEMERROR:署名モジュールが使用できません。", "想定外エラーが発生しました。"}},
        {"other result", [](StubBehaviour& b) { b.openFailure = platform::E_FAIL; }, {"想定外エラーが発生しました。"}},
        {"no certificate object", [](StubBehaviour& b) { b.returnsNoCertificate = true; },
         {"想定外エラーが発生しました。"}},
        {"not a COM error", [](StubBehaviour& b) { b.openThrowsOther = true; },
         {"想定外エラー(SYSTEERROR)が発生しました。"}},
    };
    for (const Case& c : cases) {
        for (bool card : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (card ? " card" : " file"));
            ResetErrorTraceState();
            EnableErrorLog();
            platform::MessageBoxScript::start();
            // Reset for each pass: the previous case's flags and recorded inputs would otherwise
            // carry over.
            m_b = StubBehaviour{};
            c.arrange(m_b);
            ErrorInfo error;
            bool opened = card ? m_signer.SetCertificateICCard("CSP", "t/k", error)
                               : m_signer.SetCertificatePKCS12("/x.p12", "secret-pw", error);
            EXPECT_FALSE(opened);
            EXPECT_EQ(1, m_signer.GetStatus());
            EXPECT_EQ(0, error.itemKey);
            EXPECT_EQ(1, error.msgNo);
            const std::string codePrefix = "ZqCXMLSigner-A";
            std::size_t at = error.text.find(codePrefix);
            ASSERT_NE(std::string::npos, at) << platform::Cp932::toUtf8(error.text);
            // The code runs from "ZqCXMLSigner-A" up to the full-width "＞" in its CP932 form.
            std::string code = error.text.substr(at, error.text.find("＞"_mb, at) - at);
            // No box of its own: the record is the one place the user sees the code.
            EXPECT_TRUE(platform::MessageBoxScript::shown().empty());
            EXPECT_EQ("", PeekErrorTrace());
            std::string log;
            for (const auto& file : std::filesystem::directory_iterator(platform::Folders::logFolder())) {
                log += testing_support::ReadFile(file.path());
            }
            for (const char* trace : c.traces) EXPECT_NE(std::string::npos, log.find(trace)) << trace;
            EXPECT_NE(std::string::npos, log.find(code));
            // The password must never reach the log.
            EXPECT_EQ(std::string::npos, log.find("secret-pw"));
            // The log folder is emptied and recreated, so the next pass reads only its own lines.
            std::filesystem::remove_all(platform::Folders::logFolder());
            std::filesystem::create_directories(platform::Folders::logFolder());
        }
    }
}

// What the component says of the cause follows the row's record in the trace (and so reaches the
// log with it); the record shown to the user and its error code stay those of the row.
TEST_F(ZqCXMLSignerTest, TheComponentsCauseFollowsTheRowsRecordAndChangesNothingShown) {
    const std::string cause = "トークン「qxz」がPINを拒否しました"_mb;
    // Joins the log lines added during the open, converted to CP932, with any trace still held, so
    // the cause is found wherever it went.
    auto open = [&](std::uint32_t result, const std::string& said, ErrorInfo& error) {
        ResetErrorTraceState();
        EnableErrorLog();
        m_b = StubBehaviour{};
        m_b.openFailure = result;
        m_b.openCause = said;
        testing_support::LogWatch log;
        EXPECT_FALSE(m_signer.SetCertificateICCard("CSP", "t/k", error));
        return platform::Cp932::fromUtf8(log.added()).value() + PeekErrorTrace();
    };
    for (std::uint32_t result : {platform::E_ACCESSDENIED, platform::E_FAIL}) {
        SCOPED_TRACE(result);
        ErrorInfo plain, told;
        const std::string without = open(result, "", plain);
        const std::string with = open(result, cause, told);
        const std::string row = result == platform::E_FAIL ? "想定外エラーが発生しました。"_mb
                                                            : "IDカード情報にアクセスできません。"_mb;
        std::size_t at = with.find(row + "\r\n");
        ASSERT_NE(std::string::npos, at) << platform::Cp932::toUtf8(with);
        // The cause sits on the line after the function name and must come after the row's own
        // message line.
        std::size_t causeAt = with.find("ZqCXMLSigner::SetCertificateICCard\r\n"_mb + cause + "\r\n");
        EXPECT_LT(at, causeAt);
        EXPECT_NE(std::string::npos, causeAt) << platform::Cp932::toUtf8(with);
        // With an empty cause nothing extra is written.
        EXPECT_EQ(std::string::npos, without.find(cause));
        EXPECT_EQ(plain.msgNo, told.msgNo);
        EXPECT_EQ(plain.itemKey, told.itemKey);
        // The code names the row's site and result either way.
        EXPECT_EQ(plain.text, told.text);
    }
}

TEST_F(ZqCXMLSignerTest, AnUnknownServiceNameIsMessage11WithoutTraceOrComponent) {
    testing_support::TempFolder temp;
    auto file = temp.path() / "machine.ini";
    // One provider "P" offers the service "known", with szKey as its container.
    testing_support::WriteFile(file, "[Software/qxzRezud/qxzRezud/iccard/P/known]\nszKey=t/k\nszOrder=1\n");
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, file);

    ErrorInfo error;
    // An unknown name fails before any component is made: item 411, message 11, and no trace.
    EXPECT_FALSE(m_signer.SetCertificateByCAName("unknown", error));
    EXPECT_EQ(411, error.itemKey);
    EXPECT_EQ(11, error.msgNo);
    EXPECT_EQ("認証局サービス名が選択されていません。"_mb, error.text);
    EXPECT_EQ("", PeekErrorTrace());
    EXPECT_EQ(0, m_b.created);

    EXPECT_TRUE(m_signer.SetCertificateByCAName("known", error));
    // The provider name becomes the CSP name and szKey the container.
    EXPECT_EQ(u"P", m_b.cspName);
    EXPECT_EQ(u"t/k", m_b.container);
}

TEST_F(ZqCXMLSignerTest, TheSameServiceUnderTwoProvidersOpensTheFirstInListOrder) {
    testing_support::TempFolder temp;
    auto file = temp.path() / "machine.ini";
    // A comes first in the file but has szOrder 9, and B has 3. Opening B shows the choice does
    // not follow where the section stands in the file.
    testing_support::WriteFile(file, "[Software/qxzRezud/qxzRezud/iccard/A/same]\nszKey=a/k\nszOrder=9\n"
                                     "[Software/qxzRezud/qxzRezud/iccard/B/same]\nszKey=b/k\nszOrder=3\n");
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, file);
    ErrorInfo error;
    EXPECT_TRUE(m_signer.SetCertificateByCAName("same", error));
    EXPECT_EQ(u"B", m_b.cspName);
    std::vector<ICCardEntry> entries;
    m_signer.GetCSPList(entries);
    // Both entries stay in the list; only the open picks one.
    EXPECT_EQ(2u, entries.size());
}

TEST_F(ZqCXMLSignerTest, SignsTheDeclarationFollowedByTheDocumentAndReturnsExactlyTheComponentsBytes) {
    ErrorInfo error;
    ASSERT_TRUE(m_signer.SetCertificatePKCS12("/x.p12", "pw", error));
    m_b.signedBytes = {'<', 'a', '/', '>', 0, 'z'};
    // Only the text before the embedded NUL is signed; "<tail/>" never reaches the component.
    std::u16string xml = u16("<証明書 id=\"R1\"/>");
    xml.push_back(u'\0');
    xml += u"<tail/>";
    std::vector<std::uint8_t> signedData;
    // Prefilled with 99 to show the length is overwritten.
    unsigned length = 99;
    ASSERT_EQ(0, m_signer.SignFromData(xml, u"R1", u"", signedData, length));
    std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><証明書 id=\"R1\"/>";
    EXPECT_EQ(expected, std::string(m_b.signedInput.begin(), m_b.signedInput.end()));
    // The call's second argument reaches the component as rootId, and the third as refId.
    EXPECT_EQ(u"R1", m_b.rootId);
    EXPECT_EQ(u"", m_b.refId);
    // The length counts all 6 bytes, the zero byte included, so the result is not cut at a NUL.
    EXPECT_EQ(6u, length);
    EXPECT_EQ(m_b.signedBytes, std::vector<std::uint8_t>(signedData.begin(), signedData.begin() + length));
}

TEST_F(ZqCXMLSignerTest, SigningFailuresLeaveTheOutsAndRecordByKind) {
    std::vector<std::uint8_t> signedData{1, 2, 3};
    unsigned length = 3;
    // Never opened: no component.
    EXPECT_EQ(-1, m_signer.SignFromData(u"<a/>", u"", u"", signedData, length));
    EXPECT_EQ(39, m_signer.GetStatus());
    EXPECT_EQ(1, Count("署名付与に失敗しました。"_mb));
    EXPECT_EQ(1, Count("ZqCXMLSigner::SignFromData"));
    std::string code;
    // Builds the error code from the failure just recorded.
    MakeErrorCode(code);
    EXPECT_NE(std::string::npos, code.find(std::to_string(static_cast<int>(platform::E_POINTER)))) << code;

    ErrorInfo error;
    ASSERT_TRUE(m_signer.SetCertificatePKCS12("/x.p12", "pw", error));
    ResetErrorTraceState();
    m_b.signFailure = platform::E_FAIL;
    // A COM failure from the component also gives status 39, without a box.
    EXPECT_EQ(-1, m_signer.SignFromData(u"<a/>", u"", u"", signedData, length));
    EXPECT_EQ(39, m_signer.GetStatus());
    EXPECT_EQ(1, Count("署名付与に失敗しました。"_mb));
    EXPECT_TRUE(platform::MessageBoxScript::shown().empty());

    ResetErrorTraceState();
    m_b.signFailure = 0;
    m_b.signThrowsOther = true;
    // An exception that is not a ComError gives status 1 and a detail box showing the error code.
    EXPECT_EQ(-1, m_signer.SignFromData(u"<a/>", u"", u"", signedData, length));
    EXPECT_EQ(1, m_signer.GetStatus());
    auto boxes = platform::MessageBoxScript::shown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("エラー詳細表示"_mb, boxes[0].title);
    EXPECT_NE(std::string::npos, boxes[0].text.find("ZqCXMLSigner-A")) << platform::Cp932::toUtf8(boxes[0].text);

    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), signedData);
    EXPECT_EQ(3u, length);
    // Clearing returns the status to 0.
    m_signer.ClearStatus();
    EXPECT_EQ(0, m_signer.GetStatus());
}

}  // namespace
