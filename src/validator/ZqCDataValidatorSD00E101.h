#pragma once
// The yearly certified amounts of a national-pension certificate (dialog SD00E101): three lines of
// a declared year and four amounts, each checked on its own, then no year named twice.
#include <array>

#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E101 : public ZqCDataValidator {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    // One line's keys: era, year, 納付済額, 見込額, 合計額, 証明額.
    bool verifyInputDataOneLine(DataKeyMap& items, const std::array<DATA_KEY, 6>& keys, ErrorInfo& error);
};
