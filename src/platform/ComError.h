#pragma once
// A failing COM result as an exception: the program's components report failures as 32-bit result
// codes, and callers tell the failures apart by those codes.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace platform {

// The result codes the program tells apart.
inline constexpr std::uint32_t E_POINTER = 0x80004003;
inline constexpr std::uint32_t E_FAIL = 0x80004005;
inline constexpr std::uint32_t REGDB_E_CLASSNOTREG = 0x80040154;
inline constexpr std::uint32_t E_ACCESSDENIED = 0x80070005;             // access denied
inline constexpr std::uint32_t E_FILE_NOT_FOUND = 0x80070002;           // file not found
inline constexpr std::uint32_t E_NOT_READY = 0x80070015;                // device not ready
inline constexpr std::uint32_t E_SHARING_VIOLATION = 0x80070020;        // in use elsewhere
inline constexpr std::uint32_t E_INVALID_PASSWORD = 0x80070056;         // wrong password
inline constexpr std::uint32_t NTE_PROV_DLL_NOT_FOUND = 0x8009001E;     // provider module unusable
inline constexpr std::uint32_t CRYPT_E_BAD_ENCODE = 0x80092002;         // bad encoding
inline constexpr std::uint32_t CRYPT_E_NO_MATCH = 0x80092009;           // no matching object

class ComError : public std::exception {
public:
    // description: what the failing component says of the cause (CP932), as COM's error
    // information carries it beside the code; empty when it says nothing more.
    explicit ComError(std::uint32_t result, std::string description = {})
        : m_result(result), m_description(std::move(description)) {
        std::snprintf(m_text, sizeof m_text, "COM error 0x%08x", static_cast<unsigned>(result));
    }
    std::uint32_t result() const noexcept { return m_result; }
    const std::string& description() const noexcept { return m_description; }
    // The code as the error trace records it.
    int traceCode() const noexcept { return static_cast<int>(m_result); }
    const char* what() const noexcept override { return m_text; }

private:
    std::uint32_t m_result;
    std::string m_description;
    char m_text[32];
};

}  // namespace platform
