/*
 * Exact signed arithmetic on a sign flag plus a magnitude of base-4294967295 digits. add and
 * subtract turn a mixed-sign case into the other operation by flipping the sign of a copy of the
 * operand, so only same-sign digit work is done inline. Both first pick the larger magnitude, so
 * the digit loop walks the longer vector. The free operators copy the left operand and call the
 * member forms. The comparisons depend on the no-high-zero rule, which subtract and multiply
 * restore through normalize.
 */
#include "validator/ZqCBigInteger.h"

#include <utility>

namespace {

__extension__ typedef unsigned __int128 UInt128;

// |v| as an unsigned number: the smallest 64-bit value converts exactly.
std::uint64_t magnitudeOf(std::int64_t v) {
    // Negation happens in unsigned arithmetic, which wraps modulo 2^64, so -2^63 yields 2^63 where
    // negating the signed value would overflow.
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

ZqCBigInteger::ZqCBigInteger(std::int64_t value) : m_NonNegative(value >= 0) {
    setMagnitude(magnitudeOf(value));
}

// Example: 5000000000 gives digit 705032705 and then digit 1, since 1 × 4294967295 + 705032705 =
// 5000000000; 0 appends nothing.
void ZqCBigInteger::setMagnitude(std::uint64_t m) {
    while (m != 0) {
        m_Digits.push_back(static_cast<std::uint32_t>(m % kBase));
        m /= kBase;
    }
}

ZqCBigInteger& ZqCBigInteger::add(const ZqCBigInteger& other) {
    // With mixed signs, a + b is worked out as a - (-b): the signs then agree and subtract does
    // the digit work.
    if (m_NonNegative != other.m_NonNegative) {
        ZqCBigInteger flipped = other;
        flipped.m_NonNegative = !flipped.m_NonNegative;
        return subtract(flipped);
    }
    const bool thisLarger = magnitudeGreaterOrEqual(m_Digits, other.m_Digits);
    const Digits& large = thisLarger ? m_Digits : other.m_Digits;
    const Digits& small = thisLarger ? other.m_Digits : m_Digits;
    Digits sum(large.size());
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < large.size(); ++k) {
        // A column is at most 2 × (kBase - 1) + 1, well inside 64 bits, so the carry out is only
        // ever 0 or 1.
        std::uint64_t column = std::uint64_t{large[k]} + (k < small.size() ? small[k] : 0) + carry;
        carry = column / kBase;
        sum[k] = static_cast<std::uint32_t>(column - carry * kBase);
    }
    // The top digit is at least that of the larger operand, or is this carry of 1, so no high zero
    // can appear and no normalize is needed.
    if (carry != 0) sum.push_back(static_cast<std::uint32_t>(carry));
    m_Digits = std::move(sum);
    return *this;
}

ZqCBigInteger& ZqCBigInteger::subtract(const ZqCBigInteger& other) {
    // Equal values give zero at once, with a non-negative sign, so the result is never a negative
    // zero.
    if (m_NonNegative == other.m_NonNegative && m_Digits == other.m_Digits) {
        m_NonNegative = true;
        m_Digits.clear();
        return *this;
    }
    if (m_NonNegative != other.m_NonNegative) {
        ZqCBigInteger flipped = other;
        flipped.m_NonNegative = !flipped.m_NonNegative;
        return add(flipped);
    }
    const bool thisLarger = magnitudeGreaterOrEqual(m_Digits, other.m_Digits);
    const Digits& large = thisLarger ? m_Digits : other.m_Digits;
    const Digits& small = thisLarger ? other.m_Digits : m_Digits;
    Digits difference(large.size());
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < large.size(); ++k) {
        // Example: [0, 1] (the value 4294967295) minus [1]. Digit 0 gives -1, so the borrow
        // becomes 1 and the digit 4294967294. Digit 1 gives 1 - 0 - 1 = 0, and normalize drops
        // that high zero.
        std::int64_t d = std::int64_t{large[k]} - (k < small.size() ? small[k] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += static_cast<std::int64_t>(kBase);
        difference[k] = static_cast<std::uint32_t>(d);
    }
    // When the other magnitude was larger, the result takes the opposite sign: 5 - 8 works out 8 -
    // 5 = 3 and becomes -3.
    if (!thisLarger) m_NonNegative = !m_NonNegative;
    m_Digits = std::move(difference);
    normalize();
    return *this;
}

ZqCBigInteger operator+(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    ZqCBigInteger sum = a;
    sum.add(b);
    return sum;
}

ZqCBigInteger operator-(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    ZqCBigInteger difference = a;
    difference.subtract(b);
    return difference;
}

ZqCBigInteger operator*(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    ZqCBigInteger product;
    if (a.m_Digits.empty() || b.m_Digits.empty()) return product;
    product.m_NonNegative = a.m_NonNegative == b.m_NonNegative;
    const bool aLarger = ZqCBigInteger::magnitudeGreaterOrEqual(a.m_Digits, b.m_Digits);
    const ZqCBigInteger::Digits& large = aLarger ? a.m_Digits : b.m_Digits;
    const ZqCBigInteger::Digits& small = aLarger ? b.m_Digits : a.m_Digits;
    // A column collects at most small.size() partial products of under 64 bits each.
    std::vector<UInt128> columns(large.size() + small.size() - 1);
    for (std::size_t i = 0; i < large.size(); ++i)
        for (std::size_t j = 0; j < small.size(); ++j) columns[i + j] += std::uint64_t{large[i]} * small[j];
    UInt128 carry = 0;
    for (UInt128 column : columns) {
        UInt128 value = column + carry;
        product.m_Digits.push_back(static_cast<std::uint32_t>(value % ZqCBigInteger::kBase));
        carry = value / ZqCBigInteger::kBase;
    }
    // A column can hold up to 128 bits, so the carry past the last column may need more than one
    // digit.
    while (carry != 0) {
        product.m_Digits.push_back(static_cast<std::uint32_t>(carry % ZqCBigInteger::kBase));
        carry /= ZqCBigInteger::kBase;
    }
    product.normalize();
    return product;
}

bool operator==(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    return a.m_NonNegative == b.m_NonNegative && a.m_Digits == b.m_Digits;
}

bool operator<(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    // A negative value is below any non-negative one. With equal signs the magnitudes decide,
    // reversed for negatives: -7 < -3 because 7 is the larger magnitude.
    if (a.m_NonNegative != b.m_NonNegative) return !a.m_NonNegative;
    if (a.m_NonNegative) return ZqCBigInteger::magnitudeGreater(b.m_Digits, a.m_Digits);
    return ZqCBigInteger::magnitudeGreater(a.m_Digits, b.m_Digits);
}

bool operator<=(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    return a < b || a == b;
}

bool operator>=(const ZqCBigInteger& a, const ZqCBigInteger& b) {
    return b <= a;
}

bool ZqCBigInteger::magnitudeGreater(const Digits& a, const Digits& b) {
    // With no high zero digits, the longer vector is the larger value; equal lengths compare from
    // the most significant digit down.
    if (a.size() != b.size()) return a.size() > b.size();
    for (std::size_t k = a.size(); k-- > 0;)
        if (a[k] != b[k]) return a[k] > b[k];
    return false;
}

bool ZqCBigInteger::magnitudeGreaterOrEqual(const Digits& a, const Digits& b) {
    return !magnitudeGreater(b, a);
}

void ZqCBigInteger::normalize() {
    while (!m_Digits.empty() && m_Digits.back() == 0) m_Digits.pop_back();
    if (m_Digits.empty()) m_NonNegative = true;
}
