#pragma once
// The salary withholding slips' main screen (template 2434): the tax year of the slips and the
// payer's address, name and telephone number. It has no CSV mode.
#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00A010KGC : public ZqCDataValidator {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;

  private:
    // The three parts of the telephone number as one optional item.
    bool verifyTelNo(DataKeyMap& items, ErrorInfo& error);
};
