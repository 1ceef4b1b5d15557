#pragma once
// The algorithms of the signatures the program makes, by their XML-DSig identifiers.
namespace xmldsig {

inline constexpr const char* kCanonicalization = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr const char* kEnvelopedSignature = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr const char* kDigestSha256 = "http://www.w3.org/2001/04/xmlenc#sha256";
inline constexpr const char* kRsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr const char* kEcdsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#ecdsa-sha256";

}  // namespace xmldsig
