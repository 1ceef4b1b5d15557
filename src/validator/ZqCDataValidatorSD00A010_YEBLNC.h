#pragma once
// The year-end housing-loan balance certificates' main screen (template 162): the creditor's
// address, name and licence number.
#include "validator/ZqCDataValidatorMainScreen.h"

class ZqCDataValidatorSD00A010_YEBLNC : public ZqCDataValidatorMainScreen {
  protected:
    bool verifyInputData(DataKeyMap& items, ErrorInfo& error) override;
};
