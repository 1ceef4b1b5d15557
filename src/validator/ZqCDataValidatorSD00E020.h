#pragma once
// One page of the earthquake-insurance certificate input (SD00E020).
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E020 : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

private:
    // A required period in years: not missing (9), within 1..999 (21 "３").
    static bool verifyYears(const DataKeyMap& items, DATA_KEY key, const std::string& label, ErrorInfo& error);
    // A deductible premium: required for the premium kinds named, and a signed amount whenever entered.
    static bool verifyDeductible(const DataKeyMap& items, DATA_KEY key, const std::string& label,
                                 const std::string& ownKind, ErrorInfo& error);
};
