#pragma once
// The social-insurance (national pension) premium certificate: one line of 226 fields.
#include "module/ZqCCSVConverter.h"

class ZqCCSVSHKokuminNenkinHokenConverter : public ZqCCSVConverter {
  public:
    ZqCCSVSHKokuminNenkinHokenConverter();
    std::string getCertKindCode() override { return "005"; }
    // The kind of premium (item 873) and the special-reason application (item 887).
    std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) override;
};
