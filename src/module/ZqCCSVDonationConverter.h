#pragma once
// The donation receipt: one line of 14 fields per receipt.
#include "module/ZqCCSVConverter.h"

class ZqCCSVDonationConverter : public ZqCCSVConverter {
  public:
    ZqCCSVDonationConverter();
    std::string getCertKindCode() override { return "003"; }
    // The kind of donation (item 143), whose screen order differs from the codes.
    std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) override;
};
