/*
 * Checks the digit arithmetic of ZqCBigInteger: construction from 64-bit values, carries, borrows
 * and signs, ordering, and a sweep that compares sum, difference, product and comparisons for
 * every pair of a fixed and a seeded random operand set against __int128 results. valueOf folds
 * the little-endian digits back into an Int128 and text prints that in decimal, so results are
 * compared as strings. expectWellFormed checks the representation after each operation of the
 * sweep.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "validator/ZqCBigInteger.h"

namespace {

// __extension__ keeps pedantic GCC and Clang builds quiet about the nonstandard 128-bit type; any
// product of two 64-bit operands, at most 2^126 in magnitude, fits in it.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;
using Digits = ZqCBigInteger::Digits;

// The value the digits stand for; every value of these tests fits in 128 bits.
Int128 valueOf(const ZqCBigInteger& number) {
    Int128 value = 0;
    const Digits& digits = number.digits();
    // Horner's rule from the most significant digit down: digits are stored least significant
    // first, so {0, 1} stands for kBase itself.
    for (std::size_t k = digits.size(); k-- > 0;) value = value * Int128{ZqCBigInteger::kBase} + digits[k];
    return number.isNonNegative() ? value : -value;
}

std::string text(Int128 value) {
    if (value == 0) return "0";
    bool negative = value < 0;
    // The magnitude is taken by unsigned negation, which stays defined even for the most negative
    // Int128.
    UInt128 magnitude = negative ? UInt128{0} - static_cast<UInt128>(value) : static_cast<UInt128>(value);
    std::string out;
    while (magnitude != 0) {
        // Each remainder is prepended, so the decimal digits end up most significant first.
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    return negative ? "-" + out : out;
}

// The invariants every operation keeps.
void expectWellFormed(const ZqCBigInteger& number) {
    // Each digit must lie below kBase, the top digit must not be zero, zero must be the empty
    // vector with a non-negative sign, and digitCount must match the vector size.
    for (std::uint32_t digit : number.digits()) EXPECT_LT(digit, ZqCBigInteger::kBase);
    if (number.digits().empty()) {
        EXPECT_TRUE(number.isNonNegative());
    } else {
        EXPECT_NE(number.digits().back(), 0u);
    }
    EXPECT_EQ(number.digitCount(), number.digits().size());
}

ZqCBigInteger big(std::int64_t value) {
    return ZqCBigInteger(value);
}

TEST(ZqCBigIntegerTest, Construction) {
    EXPECT_TRUE(big(0).digits().empty());
    EXPECT_TRUE(big(0).isNonNegative());
    ZqCBigInteger loaded;
    // setMagnitude(0) has to give the same value as default construction, not a single zero digit.
    loaded.setMagnitude(0);
    EXPECT_EQ(loaded, ZqCBigInteger());
    EXPECT_EQ(big(15315).digits(), Digits{15315});
    EXPECT_EQ(big(4294967294).digits(), Digits{4294967294u});
    // These expectations fix kBase at 4294967295, one less than 2^32: 4294967294 is the largest
    // one-digit value and 4294967295 becomes {0, 1}.
    EXPECT_EQ(big(4294967295).digits(), (Digits{0, 1}));
    ZqCBigInteger smallest = big(std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(smallest.isNonNegative());
    // 2^63 = 2147483648 + 2147483648 × 4294967295, that is 2147483648 × (1 + kBase).
    EXPECT_EQ(smallest.digits(), (Digits{2147483648u, 2147483648u}));
    ZqCBigInteger largest;
    largest.setMagnitude(std::numeric_limits<std::uint64_t>::max());
    // 2^64 − 1 = 0 + 2 × kBase + kBase², with kBase = 2^32 − 1.
    EXPECT_EQ(largest.digits(), (Digits{0, 2, 1}));
}

TEST(ZqCBigIntegerTest, CarryBorrowAndSign) {
    ZqCBigInteger carried = big(4294967294) + big(1);
    EXPECT_EQ(carried.digits(), (Digits{0, 1}));
    ZqCBigInteger borrowed = carried - big(1);
    EXPECT_EQ(borrowed.digits(), Digits{4294967294u});
    EXPECT_EQ(big(5) - big(7), big(-2));
    EXPECT_EQ(big(-5) - big(-7), big(2));
    // Results that cancel to zero must drop the sign as well as every digit.
    for (const ZqCBigInteger& zero :
         {big(7) + big(-7), big(7) - big(7), big(-7) - big(-7), big(0) - big(0)}) {
        EXPECT_TRUE(zero.digits().empty());
        EXPECT_TRUE(zero.isNonNegative());
    }
    EXPECT_EQ(big(-3) * big(4), big(-12));
    EXPECT_EQ(big(-3) * big(-4), big(12));
    ZqCBigInteger zero = big(-3) * big(0);
    EXPECT_TRUE(zero.isNonNegative());
    EXPECT_TRUE(zero.digits().empty());
    // (kBase − 1)² = kBase² − 2·kBase + 1, giving low digit 1 and high digit kBase − 2.
    EXPECT_EQ((big(4294967294) * big(4294967294)).digits(), (Digits{1, 4294967293u}));
    ZqCBigInteger sum = big(1);
    sum += big(2);
    sum -= big(10);
    EXPECT_EQ(sum, big(-7));
}

TEST(ZqCBigIntegerTest, Comparison) {
    EXPECT_TRUE(big(-2) < big(-1));
    EXPECT_TRUE(big(-1) < big(0));
    EXPECT_TRUE(big(0) <= big(0));
    EXPECT_TRUE(big(0) >= big(0));
    EXPECT_FALSE(big(0) < big(0));
    EXPECT_FALSE(big(1) < big(-5));
    // A two-digit magnitude exceeds every one-digit magnitude.
    EXPECT_TRUE(big(4294967294) < big(4294967295));
    EXPECT_TRUE(big(-4294967295) < big(-4294967294));
    // {0, 1} is kBase, one above the largest one-digit magnitude {4294967294}.
    EXPECT_TRUE(ZqCBigInteger::magnitudeGreater(Digits{0, 1}, Digits{4294967294u}));
    EXPECT_FALSE(ZqCBigInteger::magnitudeGreater(Digits{5}, Digits{5}));
    EXPECT_TRUE(ZqCBigInteger::magnitudeGreaterOrEqual(Digits{5}, Digits{5}));
}

// Every operation agrees with 128-bit arithmetic over the whole 64-bit range of the operands,
// the limits and the neighbours of the base among them.
TEST(ZqCBigIntegerTest, AgreesWith128BitArithmetic) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> values = {
        0,          1,          -1,         kMin,        kMax,          kMin + 1,
        4294967294, 4294967295, 4294967296, -4294967295, 9999999999999, -9999999999999,
        15315,      100000,     9900000};
    // A fixed seed keeps the operand list the same on every run.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 60; ++i) {
        std::int64_t value = static_cast<std::int64_t>(random());
        values.push_back(value);
        // Arithmetic right shifts by 0 to 62 bits keep the sign and spread the operands from tiny
        // to full 64-bit magnitudes.
        values.push_back(value >> (random() % 63));
    }
    for (std::int64_t a : values) {
        for (std::int64_t b : values) {
            const ZqCBigInteger x = big(a), y = big(b);
            // The sum, difference and product of any two int64 values, and the sum times 15315,
            // all fit in Int128, so the reference results are exact.
            const Int128 wa = a, wb = b;
            auto pair = [&] { return text(wa) + " " + text(wb); };
            const ZqCBigInteger sum = x + y, difference = x - y, product = x * y;
            ASSERT_EQ(text(valueOf(sum)), text(wa + wb)) << pair();
            ASSERT_EQ(text(valueOf(difference)), text(wa - wb)) << pair();
            ASSERT_EQ(text(valueOf(product)), text(wa * wb)) << pair();
            for (const ZqCBigInteger* result : {&sum, &difference, &product}) {
                expectWellFormed(*result);
                // expectWellFormed only records failures; checking HasFailure here names the
                // operand pair and ends the sweep at the first malformed result.
                if (HasFailure()) FAIL() << pair();
            }
            ASSERT_EQ(x < y, a < b);
            ASSERT_EQ(x <= y, a <= b);
            ASSERT_EQ(x >= y, a >= b);
            ASSERT_EQ(x == y, a == b);
            // Products of two amounts compared as the tax checks do.
            ASSERT_EQ(product < sum * big(15315), wa * wb < (wa + wb) * 15315) << pair();
        }
    }
}

}  // namespace
