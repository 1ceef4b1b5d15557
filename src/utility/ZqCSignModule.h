#pragma once
// The signing component: certificates from PKCS#12 files (OpenSSL) and from IC cards through the
// PKCS#11 module that the IC-card service catalogue registers for a provider (libp11), enveloped
// XML-DSig signatures (xmlsec). The only place those libraries are used.
#include <memory>

#include "utility/ZqISignModule.h"

class ZqCSignModule : public ZqISignModule {
public:
    // Throws platform::ComError when the cryptographic libraries cannot be started.
    ZqCSignModule();
    ~ZqCSignModule() override;
    ZqCSignModule(const ZqCSignModule&) = delete;
    ZqCSignModule& operator=(const ZqCSignModule&) = delete;

    std::unique_ptr<ZqISignCertificate> OpenCertificatePKCS12(const std::u16string& path,
                                                              const std::u16string& password) override;
    std::unique_ptr<ZqISignCertificate> OpenCertificateCSP(const std::u16string& cspName,
                                                           const std::u16string& container) override;
    void SignData(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& signedData,
                  const std::u16string& refId, const std::u16string& rootId) override;
    void SignDocument(std::string_view utf8, std::vector<std::uint8_t>& signedData) override;
    // A file certificate is shared as a copy of its key, so that threads never contend for one
    // key's state; a card's is not shared.
    std::unique_ptr<ZqISignModule> ShareCertificate() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
