#pragma once
// The mutual-aid certificates' main screen (template 3040): the premium kind, the certification
// date, then the issuer.
#include "validator/ZqCDataValidatorMainScreen.h"

class ZqCDataValidatorSD00A010KYOUSAI_KIN : public ZqCDataValidatorMainScreen {
  protected:
    bool verifyInputData(DataKeyMap& items, ErrorInfo& error) override;
};
