/*
 * Lookup tables for the controller. Code strings from the input map to numbers, those numbers map
 * to form codes and format versions, and the donation detail rows get their data keys. Each table
 * is built once as a function-local static and returned by reference.
 */
#include "controller/ZqCRezodeCtrlTables.h"

const std::map<std::string, int>& CertTypeTable() {
    static const std::map<std::string, int> table = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"005", 4}, {"006", 5}, {"385", 6}, {"001", 8}, {"KGC", 9},
    };
    return table;
}

const std::map<int, std::string>& FormCodeTable() {
    // These are keyed by the numbers CertTypeTable yields. 9 has no entry here or in
    // FormatVersionTable, and 7 is never yielded.
    static const std::map<int, std::string> table = {
        {0, "001"}, {1, "002"}, {2, "003"}, {3, "004"}, {4, "005"}, {5, "006"}, {6, "385"}, {8, "001"},
    };
    return table;
}

const std::map<int, std::string>& FormatVersionTable() {
    static const std::map<int, std::string> table = {
        {0, "1.1"}, {1, "1.1"}, {2, "1.0"}, {3, "1.0"}, {4, "1.0"}, {5, "1.0"}, {6, "1.0"}, {8, "1.0"},
    };
    return table;
}

const std::map<std::string, int>& InputMethodTable() {
    static const std::map<std::string, int> table = {{"0", 0}, {"1", 1}};
    return table;
}

const std::map<std::string, int>& SignMediumTable() {
    static const std::map<std::string, int> table = {{"0", 0}, {"1", 1}};
    return table;
}

const std::array<std::array<DATA_KEY, 12>, 20>& DonationKKSDetailKeyTable() {
    static const auto table = [] {
        std::array<std::array<DATA_KEY, 12>, 20> rows{};
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 12; ++c)
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 158 + 12 * (r + 1) + c;
        return rows;
    }();
    return table;
}

const std::vector<DATA_KEY>& DonationKKSContractorKeys() {
    static const std::vector<DATA_KEY> keys = {149, 150, 151, 152, 153, 154, 155, 156, 157};
    return keys;
}
