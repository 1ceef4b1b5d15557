#pragma once
// The filing service's host: the XML namespaces of every form and the address of its
// environment-check page are built from it, so it is set in this one place.
inline constexpr const char* kServiceHost = "www.pelmo.example";
inline constexpr const char* kServiceHostUrl = "https://www.pelmo.example";
