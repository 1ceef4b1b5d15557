#pragma once
// The earthquake-insurance premium certificate: one line of 29 fields per certificate.
#include "module/ZqCCSVConverter.h"

class ZqCCSVEQInsurConverter : public ZqCCSVConverter {
  public:
    ZqCCSVEQInsurConverter();
    std::string getCertKindCode() override { return "002"; }
    // Items 121, 122, 128 and 134, each through its own code map.
    std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) override;
};
