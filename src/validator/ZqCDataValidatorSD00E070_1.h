#pragma once
// The transfer tab (譲渡の対価の支払状況): the form of each field of the six transfers. Both form
// editions check it alike.
#include "validator/ZqCDataValidatorSD00E070Base.h"

class ZqCDataValidatorSD00E070_1 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    // 譲渡年月日 of each row.
    std::map<int, DateItemDef> getDateItems() const override;
};

// The second form's transfer tab is the same validator.
using ZqCDataValidatorSD00E075_1 = ZqCDataValidatorSD00E070_1;
