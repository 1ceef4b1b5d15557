#pragma once
// The front end to the signing component: opens the issuer's certificate from an IC card (through
// the IC-card service catalogue) or from a PKCS#12 file, refuses one that is not valid today, and
// signs one certificate XML at a time. A failure to open becomes an error record naming the
// sign-and-save screen's item to correct. A signer belongs to one thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utility/ErrorInfo.h"
#include "utility/SourceLocation.h"
#include "utility/ZqCICCard.h"

namespace platform {
class ComError;
}
class ZqISignCertificate;
class ZqISignModule;

class ZqCXMLSigner {
public:
    ZqCXMLSigner();
    ~ZqCXMLSigner();
    ZqCXMLSigner(const ZqCXMLSigner&) = delete;
    ZqCXMLSigner& operator=(const ZqCXMLSigner&) = delete;

    // Texts are CP932, but for the certificate file's password, which is UTF-8 as typed: the
    // certificate library takes it so, and CP932 lacks characters it may hold. True when the
    // certificate is open and valid; otherwise `error` says why.
    bool SetCertificateICCard(const std::string& cspName, const std::string& container, ErrorInfo& error);
    // An exception while the catalogue loads goes to the caller.
    bool SetCertificateByCAName(const std::string& caName, ErrorInfo& error);
    bool SetCertificatePKCS12(const std::string& path, const std::string& password, ErrorInfo& error);

    // Signs the XML declaration followed by `xml` (up to its first zero character) with the
    // certificate opened last. 0 with `signedData` holding exactly the signed UTF-8 bytes (no
    // terminating zero) and `length` their count; -1 on failure, the outs untouched.
    int SignFromData(const std::u16string& xml, const std::u16string& rootId, const std::u16string& refId,
                     std::vector<std::uint8_t>& signedData, unsigned& length);
    // The same for a UTF-8 document (without an XML declaration, or with one that says UTF-8),
    // parsed once: the reference names the root element by the root's own id attribute, the whole
    // document when it has none. 0 with `signedData` holding the signed bytes; -1 on failure.
    int SignDocument(std::string_view utf8Xml, std::vector<std::uint8_t>& signedData);

    // A signer for another thread that signs with the certificate opened here, so that documents
    // can be signed side by side; null when the certificate cannot be shared (a card's key stays
    // with the one session that opened it) or none is open.
    std::unique_ptr<ZqCXMLSigner> ShareCertificate() const;

    void GetCSPList(std::vector<ICCardEntry>& out);
    void ClearStatus();
    static void FreeSignedData(std::vector<std::uint8_t>& signedData);

    // The message number of the last failure (0 after a success).
    int GetStatus() const { return m_Status; }

private:
    struct OpenFailure;
    void CreateSignModule(SourceLocation site);
    bool CheckValidity(std::unique_ptr<ZqISignCertificate> certificate, int itemKey, ErrorInfo& error,
                       SourceLocation site);
    bool ReportOpenFailure(const std::vector<OpenFailure>& table, const platform::ComError& failure,
                           ErrorInfo& error, SourceLocation site);
    bool ReportUnexpectedFailure(ErrorInfo& error, SourceLocation site);
    bool ReportSystemError(ErrorInfo& error);
    int ReportSignFailure(const platform::ComError* comError, SourceLocation site);

    std::unique_ptr<ZqISignModule> m_SignModule;
    ZqCICCard m_ICCard;
    int m_Status = 0;
};
