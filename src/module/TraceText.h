#pragma once
// printf-style formatting of the CP932 texts that the data model's trace records carry.
#include <cstdio>
#include <string>
#include <vector>

template <typename... Args>
std::string FormatTraceText(const std::string& format, Args... args) {
    int length = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (length <= 0) return format;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), args...);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}
