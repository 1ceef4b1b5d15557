#pragma once
// The national-pension certificates' main screen (template 2439): the issuer, then the
// certification date.
#include "validator/ZqCDataValidatorMainScreen.h"

class ZqCDataValidatorSD00A010SH_KNH : public ZqCDataValidatorMainScreen {
  protected:
    bool verifyInputData(DataKeyMap& items, ErrorInfo& error) override;
};
