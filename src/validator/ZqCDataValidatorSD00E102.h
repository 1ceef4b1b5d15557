#pragma once
// The payment status by month of a national-pension certificate (dialog SD00E102): thirteen lines
// of a payment year and twelve month marks over three tab pages, each line checked on its own,
// then no year named twice. A failure carries the tab page of its line as row index.
#include <array>
#include <vector>

#include "validator/ZqCDataValidator.h"

struct PaymentStatusLine {
    int tabPage;
    // era, year, then the marks of January to December
    std::array<DATA_KEY, 14> keys;
};

// The thirteen lines in order: five on the first page, five on the second, three on the third.
const std::vector<PaymentStatusLine>& PaymentStatusLineTable();

class ZqCDataValidatorSD00E102 : public ZqCDataValidator {
  public:
    bool verify(DataKeyMap& items, ErrorInfo& error) override;
    bool verifyInputDataOneLine(DataKeyMap& items, const std::array<DATA_KEY, 14>& keys, ErrorInfo& error);
};
