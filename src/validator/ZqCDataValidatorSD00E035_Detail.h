#pragma once
// The donation rows of a donation-deduction certificate page (SD00E035): each of the twenty row
// slots that holds input is checked under the row dialog's canonical keys 158-169, and the first
// failure carries the index of its row. A page without any row is refused.
#include <array>
#include <map>

#include "validator/ZqCDataValidator.h"

// Canonical row key (158-169) -> its key in each of the twenty row slots: K + 12 * (slot + 1).
const std::map<DATA_KEY, std::array<DATA_KEY, 20>>& DetailRowKeyTable();

class ZqCDataValidatorSD00E035_Detail : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    // The rules of one row, keyed by the canonical keys.
    bool verifyDetailData(DataKeyMap& items, ErrorInfo& error);
};
