#pragma once
// The call site of a trace record. std::source_location where the standard library offers it;
// clang before 15 cannot compile libstdc++'s one (it lacks __builtin_source_location), so there the
// same questions are answered from the builtins it has. Its function name is then the plain name,
// not the signature, which the trace's "Class::Method" shortening takes as it stands.
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
using SourceLocation = std::source_location;
#else
#include <cstdint>

class SourceLocation {
  public:
    // constexpr, not consteval: clang 14 refuses a consteval call as a default argument.
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE(),
                                            std::uint_least32_t column = __builtin_COLUMN()) noexcept {
        SourceLocation site;
        site.m_file = file;
        site.m_function = function;
        site.m_line = line;
        site.m_column = column;
        return site;
    }
    constexpr SourceLocation() noexcept = default;
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr std::uint_least32_t line() const noexcept { return m_line; }
    constexpr std::uint_least32_t column() const noexcept { return m_column; }

  private:
    const char* m_file = "";
    const char* m_function = "";
    std::uint_least32_t m_line = 0;
    std::uint_least32_t m_column = 0;
};
#endif
