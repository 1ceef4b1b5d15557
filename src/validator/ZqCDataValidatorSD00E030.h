#pragma once
// One page of the donation receipt input (SD00E030): the receipt and the receiving body's name,
// address and date of receipt, which this screen takes on every page.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E030 : public ZqCDataValidator {
public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

    static bool verifyRecipientAddress(const DataKeyMap& items, ErrorInfo& error);
    static bool verifyOtherDonationNumber(const DataKeyMap& items, ErrorInfo& error);
};
