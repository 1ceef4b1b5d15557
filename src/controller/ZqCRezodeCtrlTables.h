#pragma once
// The controller's fixed tables: certificate type by document code, the converter's form code and
// format version by certificate type, the input method and signing medium codes, and the item keys
// of the donation-deduction certificate's rows and donor header.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "utility/DataKeyMap.h"

const std::map<std::string, int>& CertTypeTable();
const std::map<int, std::string>& FormCodeTable();
const std::map<int, std::string>& FormatVersionTable();
const std::map<std::string, int>& InputMethodTable();
const std::map<std::string, int>& SignMediumTable();
// Row r (0-19 for rows 1-20), column c (0-11): key 158 + 12 (r + 1) + c.
const std::array<std::array<DATA_KEY, 12>, 20>& DonationKKSDetailKeyTable();
const std::vector<DATA_KEY>& DonationKKSContractorKeys();
