#pragma once
// The small-enterprise mutual-aid premium certificate: one line of 54 fields.
#include "module/ZqCCSVConverter.h"

class ZqCCSVKyousaiKinConverter : public ZqCCSVConverter {
  public:
    ZqCCSVKyousaiKinConverter();
    std::string getCertKindCode() override { return "006"; }
    std::string getComboBoxValue(const DataKeyMap&, DATA_KEY) override { return ""; }
    // The kind of premium (item 43).
    std::string getRadioButton(const DataKeyMap& items, DATA_KEY key) override;
};
