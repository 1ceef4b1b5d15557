#pragma once
// The dividend-delivery tab (配当等の交付状況): the form of each field of the four deliveries, in the
// first form edition and, with the 内書き and 外書き amounts, in the second.
#include "validator/ZqCDataValidatorSD00E070Base.h"

class ZqCDataValidatorSD00E070_2 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    // 交付年月日 and 支払確定又は支払年月日 of each row.
    std::map<int, DateItemDef> getDateItems() const override;
};

class ZqCDataValidatorSD00E075_2 : public ZqCDataValidatorSD00E070Base {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    std::map<int, DateItemDef> getDateItems() const override;
};
