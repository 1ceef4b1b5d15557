#pragma once
// The first page of a donation-deduction certificate (SD00E035): the certificate's own items, then
// the donation rows of its ten detail tabs.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E035_1Page : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    bool verifyCommonData(DataKeyMap& items, ErrorInfo& error);
};
