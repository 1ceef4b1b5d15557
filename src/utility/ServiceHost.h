#pragma once
// The filing service's host: the XML namespaces of every form and the address of its
// environment-check page are built from it, so it is set in this one place.
inline constexpr const char* kServiceHost = "www.pelmo.example";
inline constexpr const char* kServiceHostUrl = "https://www.pelmo.example";
// The namespaces of the certificate XML: the common one of every form and the general one.
inline constexpr const char* kKyotsuNamespace = "http://www.pelmo.example/XSD/kyotsu";
inline constexpr const char* kGeneralNamespace = "http://www.pelmo.example/XSD/general";
