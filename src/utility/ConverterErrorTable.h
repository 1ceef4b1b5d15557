#pragma once
// The converter's error codes ("HCD6012E") to the message numbers that say what they mean.
#include <optional>
#include <string>

// Exact, case-sensitive match on the whole code; no result for a code outside the table.
std::optional<int> ConverterErrorMessage(const std::string& code);
