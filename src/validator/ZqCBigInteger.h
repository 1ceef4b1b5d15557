#pragma once
// A signed integer of unbounded size for the withholding-tax comparisons of the second form: amounts
// of yen times rate constants, exact and without division or rounding. The magnitude is held in
// base 4294967295 (2^32 - 1), least significant digit first, without high zero digits; zero has no
// digits and is never negative.
#include <cstdint>
#include <vector>

class ZqCBigInteger {
  public:
    using Digits = std::vector<std::uint32_t>;
    static constexpr std::uint64_t kBase = 4294967295u;

    ZqCBigInteger() = default;
    explicit ZqCBigInteger(std::int64_t value);

    // Appends the digits of m to the magnitude, the sign unchanged: loads a non-negative constant
    // into a default-constructed value.
    void setMagnitude(std::uint64_t m);

    ZqCBigInteger& add(const ZqCBigInteger& other);
    ZqCBigInteger& subtract(const ZqCBigInteger& other);
    ZqCBigInteger& operator+=(const ZqCBigInteger& other) { return add(other); }
    ZqCBigInteger& operator-=(const ZqCBigInteger& other) { return subtract(other); }
    friend ZqCBigInteger operator+(const ZqCBigInteger& a, const ZqCBigInteger& b);
    friend ZqCBigInteger operator-(const ZqCBigInteger& a, const ZqCBigInteger& b);
    friend ZqCBigInteger operator*(const ZqCBigInteger& a, const ZqCBigInteger& b);

    friend bool operator==(const ZqCBigInteger& a, const ZqCBigInteger& b);
    friend bool operator<(const ZqCBigInteger& a, const ZqCBigInteger& b);
    friend bool operator<=(const ZqCBigInteger& a, const ZqCBigInteger& b);
    friend bool operator>=(const ZqCBigInteger& a, const ZqCBigInteger& b);

    static bool magnitudeGreater(const Digits& a, const Digits& b);
    static bool magnitudeGreaterOrEqual(const Digits& a, const Digits& b);

    // Drops high zero digits; a value left without digits is zero and non-negative.
    void normalize();
    std::size_t digitCount() const { return m_Digits.size(); }
    bool isNonNegative() const { return m_NonNegative; }
    const Digits& digits() const { return m_Digits; }

  private:
    bool m_NonNegative = true;
    Digits m_Digits;
};
