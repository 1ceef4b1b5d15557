#include "utility/ConverterErrorTable.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>

namespace {

// The codes in ascending order of their numbers map one to one onto messages 64 to 224. Numbers
// without a code are skipped, and five codes are warnings.
const std::map<std::string, int>& table() {
    static const std::map<std::string, int> codes = [] {
        const int unassigned[] = {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6077, 6087, 6139, 6146, 6152};
        const int warnings[] = {6089, 6090, 6111, 6122, 6132};
        std::map<std::string, int> result;
        int message = 64;
        for (int number = 6000; number <= 6174; ++number) {
            if (std::find(std::begin(unassigned), std::end(unassigned), number) != std::end(unassigned)) continue;
            bool warning = std::find(std::begin(warnings), std::end(warnings), number) != std::end(warnings);
            char code[16];
            std::snprintf(code, sizeof code, "HCD%04d%c", number, warning ? 'W' : 'E');
            result.emplace(code, message++);
        }
        return result;
    }();
    return codes;
}

}  // namespace

std::optional<int> ConverterErrorMessage(const std::string& code) {
    auto entry = table().find(code);
    if (entry == table().end()) return std::nullopt;
    return entry->second;
}
