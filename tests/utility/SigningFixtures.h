#pragma once
// Keys, certificates, PKCS#12 files, a SoftHSM2 token and a machine-wide IC-card catalogue made
// afresh in a temporary folder for the signing tests, and the signature check with xmlsec1.
#include <filesystem>
#include <string>
#include <vector>

namespace signing_test {

enum class KeyKind { Rsa, Ec };

struct Credential {
    std::filesystem::path key;   // PKCS#8 PEM
    std::filesystem::path cert;  // PEM
};

// A self-signed certificate valid from now + notBeforeDays to now + notAfterDays.
Credential MakeCredential(const std::filesystem::path& folder, const std::string& name, KeyKind kind,
                          int notBeforeDays = -1, int notAfterDays = 365);
// With `openssl pkcs12 -export`; legacy: RC2 and 3DES, as older systems write them.
std::filesystem::path MakePkcs12(const std::filesystem::path& folder, const std::string& name,
                                 const Credential& credential, const std::string& password, bool legacy = false);

// One RSA issuer key valid for ten years either side of today, and its PKCS#12 file under
// kIssuerPassword, made once per test program.
inline const char* const kIssuerPassword = "Qz-7f!issuer";
struct Issuer {
    Credential credential;
    std::filesystem::path pkcs12;
};
const Issuer& SharedIssuer();

// Runs a program with an argument list; its exit code (-1 when it did not run), output in `output`.
int Run(const std::string& program, const std::vector<std::string>& arguments, std::string* output = nullptr);

// True when xmlsec1 accepts the signature, trusting `cert`; idElement names the element whose
// "id" attribute a reference may point to.
bool VerifiesWithXmlsec(const std::filesystem::path& signedFile, const std::filesystem::path& cert,
                        const std::string& idElement);

inline const char* const kSoftHsmModule = "/usr/lib/softhsm/libsofthsm2.so";

// A SoftHSM2 token of its own, configured through SOFTHSM2_CONF for this process.
class SoftHsmToken {
public:
    SoftHsmToken(const std::filesystem::path& folder, const std::string& label, const std::string& pin);
    // Puts the key and its certificate on the token under one label and id.
    void Import(const Credential& credential, const std::string& label, unsigned char id);

private:
    std::filesystem::path m_folder;
    std::string m_label;
    std::string m_pin;
};

// The certificate that shares its ID with the key of a label on a SoftHSM2 token, written as PEM to
// `out` (SOFTHSM2_CONF names the token's configuration).
Credential TokenCertificate(const std::string& tokenLabel, const std::string& keyLabel,
                            const std::string& pin, const std::filesystem::path& out);

}  // namespace signing_test
