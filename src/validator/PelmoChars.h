#pragma once
// The characters the national online filing service can take in free-text items.
#include <string>

// The CP932 text converted to UTF-16 lies wholly in the service's set; false for the empty text.
// Bytes that CP932 does not define arrive as U+FFFD and fail.
bool isPelmoChars(const std::string& text);
// Every unit before the terminating zero lies in the set; true for null and for the empty text.
bool isPelmoCharsW(const char16_t* text);
