#pragma once
// The year-end balance certificate of housing loans: one line of 48 fields per certificate, every
// line of one borrower carrying the same grouping code. Column 1 is common item 1 as typed.
#include "module/ZqCCSVConverter.h"

class ZqCCSVYearEndBalanceConverter : public ZqCCSVConverter {
  public:
    ZqCCSVYearEndBalanceConverter();
    std::string getCertKindCode() override { return "001"; }
    // The breakdown (item 703), or the text of one of the date era items.
    std::string getComboBoxValue(const DataKeyMap& items, DATA_KEY key) override;
    // Items 719, 725 and 728; never traces.
    std::string getRadioButton(const DataKeyMap& items, DATA_KEY key) override;

  private:
    std::map<DATA_KEY, CSVCodeMap> m_RadioCodeMaps;
};
