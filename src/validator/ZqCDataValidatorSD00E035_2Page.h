#pragma once
// A further page of a donation-deduction certificate (SD00E035): twenty donation rows and nothing
// else.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E035_2Page : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
};
