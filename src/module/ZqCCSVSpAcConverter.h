#pragma once
// The specified-account annual trade report, first form (tax years before 令和2年分): one line of 198
// fields per report. Column 1 is common item 1 as typed; the grouping code is not written.
#include "module/ZqCCSVConverter.h"

class ZqCCSVSpAcConverter : public ZqCCSVConverter {
  public:
    ZqCCSVSpAcConverter();
    std::string getCertKindCode() override { return "385"; }
    std::string getComboBoxValue(const DataKeyMap&, DATA_KEY) override { return ""; }
    // The withholding choice (item 432); never traces.
    std::string getRadioButton(const DataKeyMap& items, DATA_KEY key) override;

  protected:
    // The second form is this layout with some columns changed and more appended.
    ZqCCSVSpAcConverter(const std::vector<DATA_KEY>& columns, const CSVColumnSpecMap& specialColumns);
    static const std::vector<DATA_KEY>& firstFormColumns();
    static const CSVColumnSpecMap& firstFormSpecialColumns();
};
