// The signer with the real signing component: certificates made here with OpenSSL, PKCS#12 files,
// a SoftHSM2 token, and every signature checked by xmlsec1.
#include "utility/ZqCSignModule.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "SigningFixtures.h"
#include "platform/ComError.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/PasswordPrompt.h"
#include "platform/Settings.h"
#include "support/TestEnvironment.h"
#include "utility/ErrorTrace.h"
#include "utility/ErrorTraceTesting.h"
#include "utility/XmlDSigAlgorithms.h"
#include "utility/ZqCMsgDic.h"
#include "utility/ZqCXMLSigner.h"

using namespace signing_test;
namespace fs = std::filesystem;

namespace {

// The document most tests sign. Its root has id NTAAPP001-1 and non-ASCII attribute and element
// text. It holds the value 123456, which the tamper checks change.
const char* const kDocument =
    "<NTAAPP001 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" VR=\"1.0\" id=\"NTAAPP001-1\" page=\"1\" "
    "sakuseiDay=\"2024-01-10\" sakuseiNM=\"株式会社テスト\" softNM=\"Sorvanta\"><HOKEN><KANYU_NM>山田　太郎</KANYU_NM>"
    "<HOKENRYO>123456</HOKENRYO></HOKEN></NTAAPP001>";

// Converts UTF-8 to UTF-16 through QString for the component's wide entry points.
std::u16string u16(const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); }

// Everything the suite builds once: credentials with the validity each case needs, PKCS#12 files
// made from them, a SoftHSM2 token holding two card keys, and the machine settings file that lists
// the card providers.
struct Materials {
    testing_support::TempFolder folder;
    Credential rsa, ec, expired, notYetValid, cardRsa, cardExpired;
    fs::path rsaP12, ecLegacyP12, expiredP12, notYetValidP12;
    std::unique_ptr<SoftHsmToken> token;
    fs::path catalogue;
};

// Created in SetUpTestSuite and deleted in TearDownTestSuite. Tests reach it through M(), so it is
// only valid while a test of this suite runs.
Materials* g_materials = nullptr;

class ZqCSignModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_materials = new Materials;
        Materials& m = *g_materials;
        const fs::path& dir = m.folder.path();
        m.rsa = MakeCredential(dir, "rsa", KeyKind::Rsa);
        m.ec = MakeCredential(dir, "ec", KeyKind::Ec);
        m.expired = MakeCredential(dir, "expired", KeyKind::Rsa, -30, -1);
        m.notYetValid = MakeCredential(dir, "future", KeyKind::Rsa, 2, 30);
        m.rsaP12 = MakePkcs12(dir, "rsa", m.rsa, "パスワード1");
        m.ecLegacyP12 = MakePkcs12(dir, "ec-legacy", m.ec, "legacy-pw", true);
        m.expiredP12 = MakePkcs12(dir, "expired", m.expired, "Pw#7xQ");
        m.notYetValidP12 = MakePkcs12(dir, "future", m.notYetValid, "Pw#7xQ");

        // The token is labelled qxz-card with PIN 1234. The two card keys go in under the labels
        // sign-key and old-key, which the catalogue entries name as card/key.
        m.token = std::make_unique<SoftHsmToken>(dir / "hsm", "qxz-card", "1234");
        m.cardRsa = MakeCredential(dir, "card", KeyKind::Rsa);
        m.cardExpired = MakeCredential(dir, "card-expired", KeyKind::Rsa, -30, -1);
        m.token->Import(m.cardRsa, "sign-key", 1);
        m.token->Import(m.cardExpired, "old-key", 2);

        // Providers are sections under iccard/. SoftHSM names the real module, Relative gives a
        // relative module path, and Missing names a library that does not exist. Relative and
        // Missing each carry one service, rel and gone, ordered 9 and 10, after the four services
        // written below.
        m.catalogue = dir / "machine.ini";
        const std::string base = "[Software/qxzRezud/qxzRezud/iccard/";
        testing_support::WriteFile(m.catalogue,
                                   base + "SoftHSM]\nmodule=" + std::string(kSoftHsmModule) + "\n" +
                                       base + "Relative]\nmodule=libsofthsm2.so\n" +
                                       base + "Relative/rel]\nszKey=qxz-card/sign-key\nszOrder=9\n" +
                                       base + "Missing]\nmodule=/nonexistent/libqxz-missing.so\n" +
                                       base + "Missing/gone]\nszKey=qxz-card/sign-key\nszOrder=10\n");
        fs::permissions(m.catalogue, fs::perms(0644));
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, m.catalogue);
        // Four services of the SoftHSM provider: a working key, an expired key, a card label that
        // no token has, and a key label the token lacks. The card failure cases look them up by
        // these names.
        const std::string services[][2] = {{"テスト認証局", "qxz-card/sign-key"},
                                           {"期限切れ", "qxz-card/old-key"},
                                           {"カードなし", "no-such-card/sign-key"},
                                           {"鍵なし", "qxz-card/no-such-key"}};
        int order = 1;
        for (const auto& service : services) {
            // Service names go into the key in CP932, the same form in which the tests later pass
            // them to SetCertificateByCAName.
            const std::string key = "Software\\qxzRezud\\qxzRezud\\iccard\\SoftHSM\\" +
                                    platform::Cp932::fromUtf8(service[0]).value();
            platform::Settings::writeString(platform::SettingsRoot::LocalMachine, key, "szKey", service[1]);
            // szOrder numbers these services 1 to 4 in the order listed.
            platform::Settings::writeString(platform::SettingsRoot::LocalMachine, key, "szOrder",
                                            std::to_string(order++));
        }
        fs::permissions(m.catalogue, fs::perms(0644));
    }
    static void TearDownTestSuite() {
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, {});
        delete g_materials;
        g_materials = nullptr;
    }

    // Each test starts with fresh message box and password prompt scripts and with the catalogue
    // as the machine settings file.
    void SetUp() override {
        ResetErrorTraceState();
        platform::MessageBoxScript::start();
        platform::PasswordPromptScript::start();
        platform::Settings::setFilePath(platform::SettingsRoot::LocalMachine, g_materials->catalogue);
    }
    void TearDown() override {
        platform::PasswordPromptScript::stop();
        platform::MessageBoxScript::stop();
        ResetErrorTraceState();
    }

    static Materials& M() { return *g_materials; }

    static std::string Trace() { return PeekErrorTrace(); }

    // Signs kDocument and writes the result beside the materials.
    fs::path SignToFile(ZqCXMLSigner& signer, const std::u16string& rootId, const std::string& name) {
        std::vector<std::uint8_t> signedData;
        // SignFromData reports the used length separately, and only the first length bytes of
        // signedData are the signed document.
        unsigned length = 0;
        EXPECT_EQ(0, signer.SignFromData(u16(kDocument), rootId, u"", signedData, length));
        fs::path file = M().folder.path() / name;
        testing_support::WriteFile(file, std::string(signedData.begin(), signedData.begin() + length));
        return file;
    }

    // Opens on a worker thread, as the signing run does, while this (UI) thread answers the prompt.
    static bool OpenOnWorker(ZqCXMLSigner& signer, const std::string& service, ErrorInfo& error) {
        std::atomic<bool> done = false;
        bool opened = false;
        // The worker writes opened and error before setting done, and join below makes both
        // visible to this thread.
        std::thread worker([&] {
            opened = signer.SetCertificateByCAName(service, error);
            done = true;
        });
        // qWaitFor keeps handling this thread's events while it waits, so a prompt the signer
        // sends to the UI thread can be answered. It gives up after 60 seconds.
        bool finished = QTest::qWaitFor([&] { return done.load(); }, 60000);
        // join is reached even after a timeout, so the worker never outlives the locals it refers
        // to.
        worker.join();
        EXPECT_TRUE(finished);
        return opened;
    }
};

TEST_F(ZqCSignModuleTest, FileCertificatesSignDocumentsThatXmlsecVerifies) {
    struct Case {
        const char* name;
        // Pointers to members let each case pick its file and the matching credential out of the
        // shared Materials.
        fs::path Materials::*p12;
        Credential Materials::*credential;
        const char* password;
        const char* rootId;
        const char* method;
    };
    const Case cases[] = {
        {"rsa-by-id.xml", &Materials::rsaP12, &Materials::rsa, "パスワード1", "NTAAPP001-1", xmldsig::kRsaSha256},
        {"ec-legacy-whole.xml", &Materials::ecLegacyP12, &Materials::ec, "legacy-pw", "", xmldsig::kEcdsaSha256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZqCXMLSigner signer;
        ErrorInfo error;
        // The path is passed in CP932 and the password as UTF-8. On failure the record's text and
        // the trace are printed, converted back to UTF-8.
        ASSERT_TRUE(signer.SetCertificatePKCS12(platform::Cp932::fromUtf8((M().*c.p12).string()).value(),
                                                c.password, error))
            << platform::Cp932::toUtf8(error.text) << platform::Cp932::toUtf8(Trace());
        fs::path file = SignToFile(signer, u16(c.rootId), c.name);
        std::string text = testing_support::ReadFile(file);
        EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_NE(std::string::npos, text.find(c.method));
        EXPECT_NE(std::string::npos, text.find(xmldsig::kCanonicalization));
        EXPECT_NE(std::string::npos, text.find(xmldsig::kEnvelopedSignature));
        EXPECT_NE(std::string::npos, text.find(xmldsig::kDigestSha256));
        EXPECT_NE(std::string::npos, text.find("<X509Certificate>"));
        // With a root id the Reference URI is #id. With an empty id it is the empty URI, which
        // covers the whole document.
        EXPECT_NE(std::string::npos, text.find(std::string("URI=\"") + (*c.rootId ? "#" : "") + c.rootId + "\""));
        // The signature is the root's last child.
        EXPECT_NE(std::string::npos, text.find("</Signature></NTAAPP001>"));
        EXPECT_TRUE(VerifiesWithXmlsec(file, (M().*c.credential).cert, "NTAAPP001"));

        // One byte of the signed content changed: the signature no longer holds.
        std::size_t at = text.find("123456");
        ASSERT_NE(std::string::npos, at);
        text[at] = '9';
        testing_support::WriteFile(file, text);
        EXPECT_FALSE(VerifiesWithXmlsec(file, (M().*c.credential).cert, "NTAAPP001"));
    }
}

// A PKCS#12 password is UTF-8 to the library: it opens with exactly the password it was made with,
// whatever characters that holds, and with nothing shorter or longer.
TEST_F(ZqCSignModuleTest, AFileOpensWithItsWholePasswordOnly) {
    // The password holds a kanji, an emoji and a CJK character outside the BMP (both of the last
    // two are four UTF-8 bytes), a zero-width space and a plain letter. Each case drops or adds a
    // piece the signer must not normalise away.
    const std::string password = "鍵\U0001F600\U00020BB7\u200Ba";
    const fs::path p12 = MakePkcs12(M().folder.path(), "non-ascii", M().rsa, password);
    struct Case {
        const char* what;
        std::string given;
        bool opens;
    };
    const Case cases[] = {
        {"the whole password", password, true},
        {"without its zero-width space", "鍵\U0001F600\U00020BB7a", false},
        {"without its emoji", "鍵\U00020BB7\u200Ba", false},
        {"what CP932 keeps of it", "鍵a", false},
        {"with U+0001 appended", password + "\x01", false},
        {"with NUL appended", password + std::string(1, '\0'), false},
        {"with NUL inside", std::string("鍵\0", 4) + password.substr(3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetErrorTraceState();
        ZqCXMLSigner signer;
        ErrorInfo error;
        EXPECT_EQ(
            signer.SetCertificatePKCS12(platform::Cp932::fromUtf8(p12.string()).value(), c.given, error),
            c.opens);
        // Only refusals are checked further. Each must report row 413 with message 30 and leave
        // status 30.
        if (c.opens) continue;
        EXPECT_EQ(error.itemKey, 413);
        EXPECT_EQ(error.msgNo, 30);
        EXPECT_EQ(signer.GetStatus(), 30);
    }
    // The wide password of the component: one with NUL or half a surrogate pair never reaches the library.
    ZqCSignModule module;
    // u'\xD83D' is a lone high surrogate. Both strings must end in a ComError with
    // E_INVALID_PASSWORD, and reaching the next line counts as a failure.
    for (std::u16string wide : {u16(password) + u'\0', u16(password) + u'\xD83D'}) {
        try {
            module.OpenCertificatePKCS12(p12.u16string(), wide);
            ADD_FAILURE() << "opened";
        } catch (const platform::ComError& e) {
            EXPECT_EQ(e.result(), platform::E_INVALID_PASSWORD);
        }
    }
}

TEST_F(ZqCSignModuleTest, UTF8DocumentsAreSignedByTheirRootsOwnIdAndAlwaysTheSameWay) {
    ZqCXMLSigner signer;
    ErrorInfo error;
    ASSERT_TRUE(signer.SetCertificatePKCS12(platform::Cp932::fromUtf8(M().rsaP12.string()).value(),
                                            "パスワード1", error));
    auto sign = [](ZqCXMLSigner& with, const std::string& document) {
        // signedData starts with one byte, and the check that the result begins with the XML
        // declaration shows that SignDocument replaces the contents rather than appending.
        std::vector<std::uint8_t> signedData{1};
        EXPECT_EQ(0, with.SignDocument(document, signedData)) << Trace();
        return std::string(signedData.begin(), signedData.end());
    };
    const std::string withoutId = "<NTAAPP001 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" VR=\"1.0\">"
                                  "<HOKEN>山田</HOKEN></NTAAPP001>";
    // The only id here is x:id, in another namespace. It is not taken as the root's id, so the
    // whole document is signed.
    const std::string prefixedId = "<NTAAPP001 xmlns=\"http://www.pelmo.example/XSD/kyotsu\" "
                                   "xmlns:x=\"urn:x\" x:id=\"other\" VR=\"1.0\"><HOKEN>山田</HOKEN></NTAAPP001>";
    struct Case {
        const char* name;
        std::string document;
        const char* uri;
    };
    const Case cases[] = {
        {"root id", kDocument, "URI=\"#NTAAPP001-1\""},
        {"with its declaration", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kDocument,
         "URI=\"#NTAAPP001-1\""},
        {"no id", withoutId, "URI=\"\""},
        {"only an id of another namespace", prefixedId, "URI=\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string first = sign(signer, c.document);
        EXPECT_EQ(0u, first.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        EXPECT_NE(std::string::npos, first.find(c.uri));
        EXPECT_NE(std::string::npos, first.find("<X509Certificate>"));
        fs::path file = M().folder.path() / "utf8.xml";
        testing_support::WriteFile(file, first);
        EXPECT_TRUE(VerifiesWithXmlsec(file, M().rsa.cert, "NTAAPP001"));
        // RSA PKCS#1 v1.5 signatures are deterministic: the same document signed again, by a
        // copy of the certificate for another thread, or through the UTF-16 entry point gives
        // the same bytes, the KeyInfo prepared once included.
        EXPECT_EQ(first, sign(signer, c.document));
        // ShareCertificate gives a second signer over the same certificate, for use on another
        // thread.
        std::unique_ptr<ZqCXMLSigner> shared = signer.ShareCertificate();
        ASSERT_TRUE(shared);
        std::string onAnotherThread;
        std::thread([&] { onAnotherThread = sign(*shared, c.document); }).join();
        EXPECT_EQ(first, onAnotherThread);
    }
    std::vector<std::uint8_t> signedData;
    unsigned length = 0;
    // The UTF-16 entry point, given the root's id, must produce the same bytes as SignDocument on
    // the UTF-8 text.
    ASSERT_EQ(0, signer.SignFromData(u16(kDocument), u"NTAAPP001-1", u"", signedData, length));
    EXPECT_EQ(sign(signer, kDocument), std::string(signedData.begin(), signedData.begin() + length));

}

TEST_F(ZqCSignModuleTest, ACertificateOpenedAgainOnTheSameComponentGoesIntoTheKeyInfo) {
    ZqCSignModule module;
    // The RSA file is opened first and the EC file second on one component, and each signs two
    // documents.
    const std::pair<const fs::path*, const char*> opens[] = {{&M().rsaP12, "パスワード1"},
                                                             {&M().ecLegacyP12, "legacy-pw"}};
    std::vector<std::uint8_t> signedData;
    for (const auto& [p12, password] : opens) {
        ASSERT_TRUE(module.OpenCertificatePKCS12(p12->u16string(), u16(password)));
        // The second document of a certificate takes the KeyInfo prepared from the first.
        for (int i = 0; i < 2; ++i) module.SignDocument(kDocument, signedData);
    }
    fs::path file = M().folder.path() / "reopened.xml";
    testing_support::WriteFile(file, std::string(signedData.begin(), signedData.end()));
    // Only the EC certificate verifies the last document, so the second opening replaced the
    // KeyInfo that the first had prepared.
    EXPECT_TRUE(VerifiesWithXmlsec(file, M().ec.cert, "NTAAPP001"));
    EXPECT_FALSE(VerifiesWithXmlsec(file, M().rsa.cert, "NTAAPP001"));
}

TEST_F(ZqCSignModuleTest, ACardSignsUTF8DocumentsButIsNotShared) {
    ZqCXMLSigner none;
    EXPECT_FALSE(none.ShareCertificate()) << "nothing opened";
    std::vector<std::uint8_t> signedData;
    // Signing with nothing opened returns -1 and sets status 39. The malformed document below gets
    // the same status.
    EXPECT_EQ(-1, none.SignDocument(kDocument, signedData));
    EXPECT_EQ(39, none.GetStatus());

    // The scripted prompt answers with the token's PIN.
    platform::PasswordPromptScript::start({std::string("1234")});
    ZqCXMLSigner card;
    ErrorInfo error;
    ASSERT_TRUE(OpenOnWorker(card, "テスト認証局"_mb, error)) << platform::Cp932::toUtf8(Trace());
    EXPECT_FALSE(card.ShareCertificate()) << "a card's key stays with its session";
    ASSERT_EQ(0, card.SignDocument(kDocument, signedData));
    fs::path file = M().folder.path() / "card-utf8.xml";
    testing_support::WriteFile(file, std::string(signedData.begin(), signedData.end()));
    EXPECT_TRUE(VerifiesWithXmlsec(file, M().cardRsa.cert, "NTAAPP001"));

    signedData.clear();
    // The truncated root is not well-formed XML. The call fails and leaves the cleared output
    // empty.
    EXPECT_EQ(-1, card.SignDocument("<NTAAPP001", signedData)) << "not well-formed";
    EXPECT_EQ(39, card.GetStatus());
    EXPECT_TRUE(signedData.empty());
}

TEST_F(ZqCSignModuleTest, FileFailuresKeepTheirRows) {
    fs::path notP12 = M().rsa.cert;
    // Files that are no certificate file: a FIFO nobody writes to, an endless device, one whose
    // reported size is 0 while it reads on, and one too large.
    testing_support::TempFolder odd;
    fs::path fifo = odd.path() / "fifo.p12";
    // mkfifo returns 0 on success. Opening such a file for reading would block while no writer
    // exists, which the 5-second bound below would catch.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path zero = odd.path() / "zero.p12";
    fs::create_symlink("/dev/zero", zero);
    fs::path pagemap = odd.path() / "pagemap.p12";
    fs::create_symlink("/proc/self/pagemap", pagemap);
    fs::path large = odd.path() / "large.p12";
    // One byte past 1 MiB: 1048577 bytes.
    testing_support::WriteFile(large, std::string(1024 * 1024 + 1, '0'));
    struct Case {
        const char* name;
        fs::path path;
        const char* password;
        int status, item, msgNo;
        const char* trace;
    };
    // Every FIFO, endless, size-misreporting or oversized input counts as a missing file, with
    // status and message 32. A folder gives 23 with an access message, a wrong password gives row
    // 413 with 30, and both validity failures give 31 on row 412.
    const Case cases[] = {
        {"missing file", M().folder.path() / "none.p12", "Pw#7xQ", 32, 412, 32, "証明書ファイルが存在しません。"},
        {"FIFO", fifo, "Pw#7xQ", 32, 412, 32, "証明書ファイルが存在しません。"},
        {"link to /dev/zero", zero, "Pw#7xQ", 32, 412, 32, "証明書ファイルが存在しません。"},
        {"link to /proc/self/pagemap", pagemap, "Pw#7xQ", 32, 412, 32, "証明書ファイルが存在しません。"},
        {"over 1 MB", large, "Pw#7xQ", 32, 412, 32, "証明書ファイルが存在しません。"},
        {"unreadable file", M().folder.path(), "Pw#7xQ", 23, 412, 23, "他メディアファイル情報にアクセスできません。"},
        {"not PKCS#12", notP12, "Pw#7xQ", 23, 412, 23, "証明書情報の取得に失敗しました。"},
        {"wrong password", M().rsaP12, "Wr0ng#Q", 30, 413, 30, "証明書のパスワードが正しくありません。"},
        {"expired", M().expiredP12, "Pw#7xQ", 31, 412, 31, "証明書の有効期限が過ぎています。"},
        {"not yet valid", M().notYetValidP12, "Pw#7xQ", 31, 412, 31, "証明書の有効期限が過ぎています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetErrorTraceState();
        ZqCXMLSigner signer;
        ErrorInfo error;
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(signer.SetCertificatePKCS12(c.path.string(), c.password, error));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "refused at once";
        EXPECT_EQ(c.status, signer.GetStatus());
        EXPECT_EQ(c.item, error.itemKey);
        EXPECT_EQ(c.msgNo, error.msgNo);
        std::string text;
        ZqCMsgDic::GetMsgString(c.msgNo, text);
        // The record's text must be the catalogue text for its message number, unchanged.
        EXPECT_EQ(text, error.text);
        std::string trace = Trace();
        EXPECT_NE(std::string::npos, trace.find(platform::Cp932::fromUtf8(c.trace).value()))
            << platform::Cp932::toUtf8(trace);
        EXPECT_NE(std::string::npos, trace.find("ZqCXMLSigner::SetCertificatePKCS12"));
        // The password given must not appear anywhere in the trace.
        EXPECT_EQ(std::string::npos, trace.find(c.password));
    }
}

TEST_F(ZqCSignModuleTest, ACardKeySignsAfterThePinIsAskedOnTheUiThread) {
    platform::PasswordPromptScript::start({std::string("1234")});
    ZqCXMLSigner signer;
    ErrorInfo error;
    ASSERT_TRUE(OpenOnWorker(signer, "テスト認証局"_mb, error))
        << platform::Cp932::toUtf8(error.text) << platform::Cp932::toUtf8(Trace());
    // Exactly one PIN prompt, shown on the UI thread although the open ran on the worker.
    auto prompts = platform::PasswordPromptScript::shown();
    ASSERT_EQ(1u, prompts.size());
    EXPECT_TRUE(prompts[0].shownOnUiThread);

    fs::path file = SignToFile(signer, u"NTAAPP001-1", "card.xml");
    EXPECT_TRUE(VerifiesWithXmlsec(file, M().cardRsa.cert, "NTAAPP001"));
    std::string text = testing_support::ReadFile(file);
    // Changing a digit of the signed value must break the card's signature as well.
    text[text.find("123456")] = '0';
    testing_support::WriteFile(file, text);
    EXPECT_FALSE(VerifiesWithXmlsec(file, M().cardRsa.cert, "NTAAPP001"));
    // The PIN never reaches the trace.
    EXPECT_EQ(std::string::npos, Trace().find("1234"));
}

// Each failure keeps the row the signer gives its result, and the trace that reaches the log names
// its cause; the PIN is in none of it.
TEST_F(ZqCSignModuleTest, CardFailuresKeepTheirRowsAndNameTheirCause) {
    struct Case {
        const char* name;
        const char* service;
        // The prompt's replies, in order. nullopt is the cancel answer, as the PIN cancelled case
        // shows.
        std::vector<std::optional<std::string>> answers;
        int status, item, msgNo;
        const char* trace;
        std::vector<const char*> cause;
    };
    const Case cases[] = {
        {"wrong PIN", "テスト認証局", {std::string("Wrong-PIN-6071")}, 37, 411, 37, "IDカード情報にアクセスできません。",
         {"トークン「qxz-card」がPINを拒否しました（CKR_PIN_INCORRECT）"}},
        {"PIN cancelled", "テスト認証局", {std::nullopt}, 37, 411, 37, "IDカード情報にアクセスできません。",
         {"PINの入力が取り消されました"}},
        {"no token", "カードなし", {}, 37, 411, 37, "IDカード情報にアクセスできません。",
         {"ラベル「no-such-card」のトークンがありません"}},
        {"no such key", "鍵なし", {std::string("1234")}, 23, 411, 23, "証明書情報の取得に失敗しました。",
         {"トークン「qxz-card」にラベル「no-such-key」の鍵がありません"}},
        {"expired", "期限切れ", {std::string("1234")}, 31, 411, 31, "証明書の有効期限が過ぎています。", {}},
        {"relative module", "rel", {}, 1, 0, 1, "想定外エラーが発生しました。",
         {"プロバイダ「Relative」のmoduleが絶対パスではありません：libsofthsm2.so"}},
        {"module that does not load", "gone", {}, 1, 0, 1, "想定外エラーが発生しました。",
         {"PKCS#11モジュール「/nonexistent/libqxz-missing.so」を読み込めません：",
          "cannot open shared object file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetErrorTraceState();
        // With the error log on, the rows of unexpected failures are written there, and
        // log.added() picks them up.
        EnableErrorLog();
        testing_support::LogWatch log;
        platform::PasswordPromptScript::start(c.answers);
        ZqCXMLSigner signer;
        ErrorInfo error;
        EXPECT_FALSE(OpenOnWorker(signer, platform::Cp932::fromUtf8(c.service).value(), error));
        EXPECT_EQ(c.status, signer.GetStatus());
        EXPECT_EQ(c.item, error.itemKey);
        EXPECT_EQ(c.msgNo, error.msgNo);
        // The unexpected rows are in the log already, with the code that the record carries.
        if (c.msgNo == 1) {
            EXPECT_NE(std::string::npos, error.text.find("ZqCXMLSigner-A"));
        }
        // The log and the trace are searched together, with the trace converted to UTF-8 to match
        // the log.
        const std::string recorded = log.added() + platform::Cp932::toUtf8(Trace());
        const std::string site = "ZqCXMLSigner::SetCertificateICCard\r\n";
        // A row is the call site followed by the message text, each ended with CRLF. Causes are
        // searched for only from that row on.
        std::size_t row = recorded.find(site + c.trace + "\r\n");
        EXPECT_NE(std::string::npos, row) << recorded;
        for (const char* cause : c.cause) EXPECT_NE(std::string::npos, recorded.find(cause, row)) << recorded;
        // Neither PIN used by the cases may appear in the log or the trace.
        for (const char* pin : {"Wrong-PIN-6071", "1234"}) {
            EXPECT_EQ(std::string::npos, recorded.find(pin)) << pin;
        }
    }
}

}  // namespace
