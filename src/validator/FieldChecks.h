#pragma once
// Checks of single item texts (CP932 bytes as typed) that every validator and some screens share.
// They only answer true or false; the caller chooses the message and the item to focus.
#include <cstdint>
#include <string>
#include <string_view>

#include "utility/DataKeyMap.h"

// One or more ASCII digits and nothing else.
bool isDigits(const std::string& text);
// An optional "-" followed by one or more ASCII digits.
bool isSignedDigits(const std::string& text);
// Exactly n ASCII digits (a negative n matches nothing).
bool isFixedDigits(const std::string& text, int n);
// One or more ASCII letters or digits.
bool isAlphanumeric(const std::string& text);
// Only bytes 0x09-0x0D and 0x20-0x7E; the empty text passes.
bool isHalfWidthChars(const std::string& text);
// One or more ASCII white-space characters or full-width spaces, nothing else.
bool isBlank(const std::string& text);
// At most n characters, a double-byte character counting one.
bool isWithinLength(const std::string& text, unsigned n);
// The item is present and its text equals the expected text.
bool isValueEqual(const DataKeyMap& items, DATA_KEY key, const std::string& expected);
// isSignedDigits, and the value (held at the int64 limits when it overflows) lies within lo..hi.
bool isInt64InRange(const std::string& text, std::int64_t lo, std::int64_t hi);
// isInt64InRange, with a "-" only where the range goes below 0: the filing service takes a number
// whose range starts at 0 as digits alone, so "-0" is out of such a range.
bool isNumberInRange(const std::string& text, std::int64_t lo, std::int64_t hi);
// 13 bytes whose first is the check digit of the other twelve; a non-digit byte counts 0.
bool isCorporateNumber(const std::string& text);
// Every UTF-16 unit lies in the set of name readings (full-width katakana and the like).
bool isFuriganaChars(std::u16string_view text);
// A real date of the Gregorian calendar within the years 100 to 9999.
bool isValidDate(const std::string& year, const std::string& month, const std::string& day);
// The era year and month lie within the era (the month's own range is the caller's test).
bool isValidEraYearMonth(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month);
// The era date lies within the era and is a real date.
bool isValidEraDate(const DataKeyMap& items, DATA_KEY era, DATA_KEY year, DATA_KEY month, DATA_KEY day);
// Something exists at the path.
bool pathExists(const std::string& path);
// The path exists and is 1 to 259 characters long.
bool isPathLengthValid(const std::string& path);
// The path names a regular file that opens for reading.
bool canOpenFile(const std::string& path);
