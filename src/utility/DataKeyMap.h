#pragma once
// Items of a screen page, a certificate or the common items: DATA_KEY -> text as typed (CP932).
// An item counts as entered when its key is present and its text is not empty.
#include <map>
#include <string>

using DATA_KEY = int;
using DataKeyMap = std::map<DATA_KEY, std::string>;
