#pragma once
// The life-insurance premium certificate: one line of 69 fields per certificate.
#include "module/ZqCCSVConverter.h"

class ZqCCSVLifeInsurConverter : public ZqCCSVConverter {
  public:
    ZqCCSVLifeInsurConverter();
    std::string getCertKindCode() override { return "001"; }
    // The applicable deduction system (item 76).
    std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) override;
};
