#pragma once
// One page of the life-insurance certificate input (SD00E010), then the premiums of the stored
// certificate through the premium entry rules.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E010 : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

private:
    // A period in years beside its "終身" box: when required, the period or the box (26); while the
    // box is not ticked, an entered period lies within 1..999 (21).
    static bool verifyPeriod(const DataKeyMap& items, DATA_KEY period, DATA_KEY wholeLife, const std::string& label,
                             bool required, ErrorInfo& error);
};
