#pragma once
// The premium entry dialog (SD00E011) of a life-insurance certificate: the payment period and the
// 33 amounts, each on its own.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E011 : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
};
