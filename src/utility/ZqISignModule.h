#pragma once
// The signing component as the signer sees it: open the issuer's certificate from a PKCS#12 file or
// from an IC card, tell whether it is valid, and sign UTF-8 XML with the certificate opened last.
// Every failure is a platform::ComError carrying the component's result code.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZqISignCertificate {
public:
    virtual ~ZqISignCertificate() = default;
    // True while the certificate is valid today.
    virtual bool GetValidity() = 0;
};

class ZqISignModule {
public:
    virtual ~ZqISignModule() = default;
    virtual std::unique_ptr<ZqISignCertificate> OpenCertificatePKCS12(const std::u16string& path,
                                                                      const std::u16string& password) = 0;
    // cspName is a provider of the IC-card service catalogue, container one of its key containers.
    virtual std::unique_ptr<ZqISignCertificate> OpenCertificateCSP(const std::u16string& cspName,
                                                                   const std::u16string& container) = 0;
    // data: the UTF-8 document; signedData receives the signed document, exactly its bytes.
    virtual void SignData(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& signedData,
                          const std::u16string& refId, const std::u16string& rootId) = 0;
    // The same signature over a UTF-8 document, its reference naming the root element by the
    // root's own id (the whole document when the root has none): the caller need not parse the
    // document to learn the id. A component that cannot fails with E_FAIL.
    virtual void SignDocument(std::string_view utf8, std::vector<std::uint8_t>& signedData);
    // A component for another thread that signs with the certificate opened last on this one;
    // null when the certificate cannot be shared (a card's key stays with its one session).
    virtual std::unique_ptr<ZqISignModule> ShareCertificate() const { return nullptr; }
};

// A new component, made for every certificate that is opened; throws platform::ComError when no
// component can be made.
std::unique_ptr<ZqISignModule> CreateSignModule();
// Tests put a stand-in component in place; an empty function restores the real one.
void SetSignModuleFactory(std::function<std::unique_ptr<ZqISignModule>()> factory);
