#pragma once
// The certificate concerning the donation deduction: a record holds a donor's header and up to 20
// donations, and is written as one line per donation that holds data, each repeating the header.
#include "module/ZqCCSVConverter.h"

class ZqCCSVDonationKKSConverter : public ZqCCSVConverter {
  public:
    ZqCCSVDonationKKSConverter();
    void convertCSVData(const DataKeyMap& commonItems, const std::vector<DataKeyMap>& records,
                        std::vector<std::string>& lines) override;
    std::string getCertKindCode() override { return "004"; }
    // The kind of donation (item 154).
    std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) override;

    // One row per donation with data, under the canonical keys 158-169, with the header items.
    void splitDetailRows(const DataKeyMap& record, std::vector<DataKeyMap>& rows);
};
