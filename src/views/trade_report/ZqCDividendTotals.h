#pragma once
// The arithmetic of the dividend-amount pages of both editions. An amount whose text, trimmed, is
// empty is not entered, which is not the same as 0; a result exists when one of its operands does
// and is written "%lld". Sums that leave the 64-bit range stop at its nearest end.
#include <cstdint>
#include <string>
#include <vector>

class ZqCDividendTotals {
  public:
    // ⑨, ⑮ and the "外" totals: the sum of the entered amounts, "" when none is entered.
    static std::string Sum(const std::vector<std::string>& amounts);
    // ⑰ (floorAtZero) or ⑲: the totals ⑨ and ⑮ as shown (an empty one counts 0) less the deduction
    // ⑯ or ⑱ as typed; "" when both totals and the deduction are empty. ⑰ is never below 0.
    static std::string Net(const std::string& listed, const std::string& other, const std::string& deduction,
                           bool floorAtZero);

  private:
    static std::int64_t Add(std::int64_t a, std::int64_t b);
    static std::int64_t Subtract(std::int64_t a, std::int64_t b);
};
