#pragma once
// The trade report's main screen (SD00A011): the creation method, then either the report year and
// the broker's address, name, telephone number and corporate number, or the CSV file.
#include "validator/ZqCDataValidatorSD00E070Base.h"

class ZqCDataValidatorSD00A011 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

    bool verifyScreenInput(DataKeyMap& items, ErrorInfo& error);
    bool verifyAddress(DataKeyMap& items, ErrorInfo& error);
    bool verifyName(DataKeyMap& items, ErrorInfo& error);
    bool verifyTelephoneNumber(DataKeyMap& items, ErrorInfo& error);
    bool verifyCorporateNumber(DataKeyMap& items, ErrorInfo& error);
    static bool verifyCSVFile(DataKeyMap& items, ErrorInfo& error);

    // The creation method of the last verify: 0 typing in, 1 CSV file, 2 none chosen.
    int makeKind() const { return m_MakeKind; }

  private:
    // The broker's address or name: required, at most max characters of the filing service's set.
    bool verifyIssuerText(const DataKeyMap& items, DATA_KEY key, const std::string& suffix, unsigned max,
                          const std::string& maxText, ErrorInfo& error);

    int m_MakeKind = 2;
};
