#pragma once
// One national-pension certificate page (SD00E100): the certificate year and the insured person,
// the certified period within that year, the amounts and the special notes.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E100 : public ZqCDataValidator {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

    bool verifyInputDataJyukyusyaInfo(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataSyoumeiKikan(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataKingaku(DataKeyMap& items, ErrorInfo& error);
    bool verifyInputDataSonotaTokkijikou(DataKeyMap& items, ErrorInfo& error);
};
