#pragma once
// The characters the national online filing service can take in free-text items. The screens'
// validators and the converter engine both judge text by this one set.
#include <string>

// One UTF-16 code unit lies in the service's set (TAB, LF and CR included).
bool isPelmoUnit(char16_t unit);
// The CP932 text converted to UTF-16 lies wholly in the service's set; false for the empty text.
// Bytes that CP932 does not define arrive as U+FFFD and fail.
bool isPelmoChars(const std::string& text);
// Every unit before the terminating zero lies in the set; true for null and for the empty text.
bool isPelmoCharsW(const char16_t* text);
