#pragma once
// The monthly premium breakdown of a mutual-aid certificate (dialog SD00E111): twelve lines of an
// amount and a remark, January first; the first faulty line is reported.
#include <array>
#include <vector>

#include "validator/ZqCDataValidator.h"

class ZqCDataValidatorSD00E111 : public ZqCDataValidator {
  public:
    ZqCDataValidatorSD00E111();
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    // One line's keys: the amount, then the remark.
    bool verifyInputDataOneLine(DataKeyMap& items, const std::array<DATA_KEY, 2>& keys, ErrorInfo& error);

  private:
    // The keys of each line, January first: 1111 + 2i and 1112 + 2i.
    std::vector<std::array<DATA_KEY, 2>> m_Lines;
};
