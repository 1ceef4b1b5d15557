/*
 * Builds the signing material the signing tests use and checks what they sign. It makes
 * self-signed RSA or EC certificates and writes them as PEM files. It packs a credential into
 * PKCS#12 with the openssl tool, checks signed XML with xmlsec1, and sets up a SoftHSM2 token
 * through softhsm2-util and libp11. Every outside tool runs through Run, and every failed step
 * throws std::runtime_error through check. The token setup writes its configuration path to
 * SOFTHSM2_CONF for the whole process, which later tool runs and PKCS#11 sessions read.
 */
#include "SigningFixtures.h"

#include "support/TestEnvironment.h"

#include <libp11.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <stdlib.h>

#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace signing_test {
namespace {

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The file is closed before the result is checked, so it is closed on a failed write too; the PEM
// writers return 1 on success.
void writePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    FILE* file = std::fopen(path.c_str(), "w");
    check(file != nullptr, "cannot write PEM");
    int ok = write(file);
    std::fclose(file);
    check(ok == 1, "PEM write failed");
}

}  // namespace

Credential MakeCredential(const std::filesystem::path& folder, const std::string& name, KeyKind kind,
                          int notBeforeDays, int notAfterDays) {
    // The key type sets the key: RSA at 2048 bits, or EC on curve P-256.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        kind == KeyKind::Rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr, "key generation failed");
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    // Version value 2 means an X.509 v3 certificate.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // The validity bounds are days counted from now, times 86400 seconds, so -3650 gives about ten
    // years in the past.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), static_cast<long>(notBeforeDays) * 86400);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(notAfterDays) * 86400);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    // The issuer is set to the subject, and the certificate is signed below with its own key, so
    // it is self-signed.
    X509_set_issuer_name(cert.get(), subject);
    X509_set_pubkey(cert.get(), key.get());
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "certificate signing failed");

    Credential credential{folder / (name + ".key.pem"), folder / (name + ".cert.pem")};
    // The private key is written as unencrypted PKCS#8, since no cipher and no password are given.
    writePem(credential.key, [&](FILE* f) {
        return PEM_write_PKCS8PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(credential.cert, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
    return credential;
}

int Run(const std::string& program, const std::vector<std::string>& arguments, std::string* output) {
    QProcess process;
    QStringList list;
    for (const auto& argument : arguments) list << QString::fromStdString(argument);
    // Stderr is merged into stdout, so the captured text holds the tool's error messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), list);
    // The tool gets up to 120 seconds; a failed start or a timeout gives -1, as does a crash
    // below.
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return -1;
    if (output) *output = process.readAll().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

std::filesystem::path MakePkcs12(const std::filesystem::path& folder, const std::string& name,
                                 const Credential& credential, const std::string& password, bool legacy) {
    // The password goes to openssl through a file, so it never appears in the arguments.
    std::filesystem::path out = folder / (name + ".p12");
    std::filesystem::path passFile = folder / (name + ".pass");
    {
        FILE* file = std::fopen(passFile.c_str(), "w");
        check(file != nullptr, "cannot write password file");
        std::fputs(password.c_str(), file);
        std::fclose(file);
    }
    std::vector<std::string> arguments = {"pkcs12", "-export", "-inkey", credential.key.string(), "-in",
                                          credential.cert.string(), "-out", out.string(), "-passout",
                                          "file:" + passFile.string()};
    // -legacy makes openssl pack the file with the older algorithms.
    if (legacy) arguments.push_back("-legacy");
    std::string log;
    // If the tool fails, this throws before the password file is removed below.
    check(Run("openssl", arguments, &log) == 0, ("openssl pkcs12 failed: " + log).c_str());
    std::filesystem::remove(passFile);
    return out;
}

bool VerifiesWithXmlsec(const std::filesystem::path& signedFile, const std::filesystem::path& cert,
                        const std::string& idElement) {
    std::vector<std::string> arguments = {"--verify", "--trusted-pem", cert.string()};
    // --id-attr:id makes xmlsec1 treat the id attribute of the named element as an ID, so
    // references to it can be resolved.
    if (!idElement.empty()) {
        arguments.push_back("--id-attr:id");
        arguments.push_back(idElement);
    }
    arguments.push_back(signedFile.string());
    // Exit status 0 means the signature verified against the trusted certificate.
    return Run("xmlsec1", arguments) == 0;
}

SoftHsmToken::SoftHsmToken(const std::filesystem::path& folder, const std::string& label, const std::string& pin)
    : m_folder(folder), m_label(label), m_pin(pin) {
    // The token directory is made first, since the configuration written below points SoftHSM2 at
    // it.
    std::filesystem::create_directories(folder / "tokens");
    std::filesystem::path conf = folder / "softhsm2.conf";
    {
        FILE* file = std::fopen(conf.c_str(), "w");
        check(file != nullptr, "cannot write softhsm2.conf");
        std::fprintf(file, "directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n",
                     (folder / "tokens").c_str());
        std::fclose(file);
    }
    ::setenv("SOFTHSM2_CONF", conf.c_str(), 1);
    std::string log;
    // --free puts the token in the first free slot. The security officer PIN is the user PIN with
    // "so-" in front.
    check(Run("softhsm2-util", {"--init-token", "--free", "--label", label, "--pin", pin, "--so-pin", "so-" + pin},
              &log) == 0,
          ("softhsm2-util --init-token failed: " + log).c_str());
}

namespace {

// A logged-in session on the SoftHSM2 token of a label, through the token's PKCS#11 module.
class TokenSession {
public:
    // The context is created in the member initializer before this body runs. The slot is found by
    // comparing token labels. The session is opened read-write (1), and the login is as a normal
    // user (0).
    TokenSession(const std::string& label, const std::string& pin) {
        check(m_ctx != nullptr && PKCS11_CTX_load(m_ctx, kSoftHsmModule) == 0, "cannot load SoftHSM2");
        check(PKCS11_enumerate_slots(m_ctx, &m_slots, &m_count) == 0, "no slots");
        for (unsigned i = 0; i < m_count && !m_slot; ++i) {
            PKCS11_TOKEN* token = m_slots[i].token;
            if (token && token->label && label == token->label) m_slot = &m_slots[i];
        }
        check(m_slot != nullptr, "token not found");
        check(PKCS11_open_session(m_slot, 1) == 0 && PKCS11_login(m_slot, 0, pin.c_str()) == 0,
              "token login failed");
    }
    // Releases the slots and unloads the module before freeing the context that owns them.
    ~TokenSession() {
        if (m_slots) PKCS11_release_all_slots(m_ctx, m_slots, m_count);
        PKCS11_CTX_unload(m_ctx);
        PKCS11_CTX_free(m_ctx);
    }
    // Copying is removed because a copy would release the same slots and context twice.
    TokenSession(const TokenSession&) = delete;
    TokenSession& operator=(const TokenSession&) = delete;
    PKCS11_TOKEN* token() const { return m_slot->token; }

private:
    PKCS11_CTX* m_ctx = PKCS11_CTX_new();
    PKCS11_SLOT* m_slots = nullptr;
    unsigned m_count = 0;
    PKCS11_SLOT* m_slot = nullptr;
};

}  // namespace

void SoftHsmToken::Import(const Credential& credential, const std::string& label, unsigned char id) {
    // Three bytes hold the two hex digits and the terminating zero, so id 1 is written "01".
    char idText[3];
    std::snprintf(idText, sizeof idText, "%02x", id);
    std::string log;
    check(Run("softhsm2-util", {"--import", credential.key.string(), "--token", m_label, "--label", label, "--id",
                                idText, "--pin", m_pin},
              &log) == 0,
          ("softhsm2-util --import failed: " + log).c_str());

    // softhsm2-util takes keys only; the certificate goes on through PKCS#11.
    FILE* file = std::fopen(credential.cert.c_str(), "r");
    check(file != nullptr, "cannot read certificate");
    std::unique_ptr<X509, decltype(&X509_free)> cert(PEM_read_X509(file, nullptr, nullptr, nullptr), X509_free);
    std::fclose(file);
    // The session is opened after the key import, so the token it sees already holds the key.
    TokenSession session(m_label, m_pin);
    // The label is copied because libp11 takes a non-const char pointer.
    std::string certLabel = label;
    // The certificate is stored under the key's id, which is how PKCS11_find_certificate pairs the
    // two later.
    check(PKCS11_store_certificate(session.token(), cert.get(), certLabel.data(), &id, 1, nullptr) == 0,
          "certificate store failed");
}

Credential TokenCertificate(const std::string& tokenLabel, const std::string& keyLabel,
                            const std::string& pin, const std::filesystem::path& out) {
    TokenSession session(tokenLabel, pin);
    PKCS11_KEY* keys = nullptr;
    unsigned count = 0;
    check(PKCS11_enumerate_keys(session.token(), &keys, &count) == 0, "no keys");
    PKCS11_KEY* key = nullptr;
    for (unsigned i = 0; i < count && !key; ++i) {
        if (keys[i].label && keyLabel == keys[i].label) key = &keys[i];
    }
    check(key != nullptr, "key not found");
    // libp11 finds the certificate whose id matches the key's.
    PKCS11_CERT* cert = PKCS11_find_certificate(key);
    check(cert != nullptr && cert->x509 != nullptr, "no certificate with the key's id");
    writePem(out, [&](FILE* f) { return PEM_write_X509(f, cert->x509); });
    // The key path is left empty because the private key stays on the token; only the certificate
    // is written out.
    return {{}, out};
}

const Issuer& SharedIssuer() {
    // Valid over the pinned date of the tests as well as today.
    static const testing_support::TempFolder folder;
    // The issuer is made once, on the first call, and the static folder keeps its files for the
    // rest of the process. The ±3650-day validity covers both the pinned 2026 date and the real
    // date.
    static const Issuer issuer = [] {
        Issuer made;
        made.credential = MakeCredential(folder.path(), "issuer", KeyKind::Rsa, -3650, 3650);
        made.pkcs12 = MakePkcs12(folder.path(), "issuer", made.credential, kIssuerPassword);
        return made;
    }();
    return issuer;
}

}  // namespace signing_test
