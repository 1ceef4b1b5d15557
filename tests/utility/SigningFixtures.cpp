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
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        kind == KeyKind::Rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr, "key generation failed");
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), static_cast<long>(notBeforeDays) * 86400);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(notAfterDays) * 86400);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), subject);
    X509_set_pubkey(cert.get(), key.get());
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "certificate signing failed");

    Credential credential{folder / (name + ".key.pem"), folder / (name + ".cert.pem")};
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
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return -1;
    if (output) *output = process.readAll().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

std::filesystem::path MakePkcs12(const std::filesystem::path& folder, const std::string& name,
                                 const Credential& credential, const std::string& password, bool legacy) {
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
    if (legacy) arguments.push_back("-legacy");
    std::string log;
    check(Run("openssl", arguments, &log) == 0, ("openssl pkcs12 failed: " + log).c_str());
    std::filesystem::remove(passFile);
    return out;
}

bool VerifiesWithXmlsec(const std::filesystem::path& signedFile, const std::filesystem::path& cert,
                        const std::string& idElement) {
    std::vector<std::string> arguments = {"--verify", "--trusted-pem", cert.string()};
    if (!idElement.empty()) {
        arguments.push_back("--id-attr:id");
        arguments.push_back(idElement);
    }
    arguments.push_back(signedFile.string());
    return Run("xmlsec1", arguments) == 0;
}

SoftHsmToken::SoftHsmToken(const std::filesystem::path& folder, const std::string& label, const std::string& pin)
    : m_folder(folder), m_label(label), m_pin(pin) {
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
    check(Run("softhsm2-util", {"--init-token", "--free", "--label", label, "--pin", pin, "--so-pin", "so-" + pin},
              &log) == 0,
          ("softhsm2-util --init-token failed: " + log).c_str());
}

void SoftHsmToken::Import(const Credential& credential, const std::string& label, unsigned char id) {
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
    PKCS11_CTX* ctx = PKCS11_CTX_new();
    check(PKCS11_CTX_load(ctx, kSoftHsmModule) == 0, "cannot load SoftHSM2");
    PKCS11_SLOT* slotList = nullptr;
    unsigned count = 0;
    check(PKCS11_enumerate_slots(ctx, &slotList, &count) == 0, "no slotList");
    PKCS11_SLOT* slot = nullptr;
    for (unsigned i = 0; i < count && !slot; ++i) {
        if (slotList[i].token && slotList[i].token->label && m_label == slotList[i].token->label) slot = &slotList[i];
    }
    check(slot != nullptr, "token not found");
    check(PKCS11_open_session(slot, 1) == 0 && PKCS11_login(slot, 0, m_pin.c_str()) == 0, "token login failed");
    std::string certLabel = label;
    check(PKCS11_store_certificate(slot->token, cert.get(), certLabel.data(), &id, 1, nullptr) == 0,
          "certificate store failed");
    PKCS11_release_all_slots(ctx, slotList, count);
    PKCS11_CTX_unload(ctx);
    PKCS11_CTX_free(ctx);
}

const Issuer& SharedIssuer() {
    // Valid over the pinned date of the tests as well as today.
    static const testing_support::TempFolder folder;
    static const Issuer issuer = [] {
        Issuer made;
        made.credential = MakeCredential(folder.path(), "issuer", KeyKind::Rsa, -3650, 3650);
        made.pkcs12 = MakePkcs12(folder.path(), "issuer", made.credential, kIssuerPassword);
        return made;
    }();
    return issuer;
}

}  // namespace signing_test
