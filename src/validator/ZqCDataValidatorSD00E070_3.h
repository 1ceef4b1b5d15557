#pragma once
// The dividend-amount tab (配当等の額及び源泉徴収税額等): every amount the user types there is empty
// or a signed whole number of at most 13 digits (15 for the transfer loss ⑯), and ⑯, when given, is
// the size of the total difference ③ of the transfers. The second form adds the column
// 上場株式配当等控除額 with an inner and an outer amount per row.
#include "validator/ZqCDataValidatorSD00E070Base.h"

class ZqCDataValidatorSD00E070_3 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
};

class ZqCDataValidatorSD00E075_3 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
};
