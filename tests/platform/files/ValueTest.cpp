// Values read as integers: files and hosts may hold any number, and what does not fit the
// integer asked for is held at the nearer end of its range, NaN aside, which reads as 0.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/files/Value.h"

namespace mokt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(ValueTest, NumbersReadAsIntegersAreHeldWithinTheRange) {
    const struct {
        Value value;
        int64_t wide;
        int narrow;
    } cases[] = {
        {Value(1e70), kMax, INT_MAX},
        {Value(-1e70), kMin, INT_MIN},
        {Value(9223372036854775808.0), kMax, INT_MAX},   // 2^63, one past the largest
        {Value(-9223372036854775808.0), kMin, INT_MIN},  // -2^63, the smallest itself
        {Value(kInfinity), kMax, INT_MAX},
        {Value(-kInfinity), kMin, INT_MIN},
        {Value(std::nan("")), 0, 0},
        {Value(12.9), 12, 12},
        {Value(-12.9), -12, -12},
        {Value(-0.5), 0, 0},
        {Value(9007199254740992.0), 9007199254740992, INT_MAX},  // 2^53
        {Value(2147483647.5), 2147483647, INT_MAX},
        {Value(-2147483648.5), -2147483648, INT_MIN},
        {Value(kMax), kMax, INT_MAX},
        {Value(kMin), kMin, INT_MIN},
        {Value(int64_t(3000000000)), 3000000000, INT_MAX},
        {Value(-7), -7, -7},
        {Value(true), 1, 1},
        {Value("1234567890123456789012345678901234567890123456789012345678901234567890"), kMax,
         INT_MAX},
        {Value("-1e70"), kMin, INT_MIN},
        {Value("inf"), kMax, INT_MAX},
        {Value("nan"), 0, 0},
        {Value(" 42.7"), 42, 42},
        {Value("not a number"), 0, 0},
        {Value(), 0, 0},
        {Value(ValueArray{Value(5)}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.asString());
        EXPECT_EQ(c.value.asInt(), c.wide);
        EXPECT_EQ(c.value.asInt<int>(), c.narrow);
    }
    EXPECT_EQ(Value(-3).asInt<uint32_t>(), 0u);
    EXPECT_EQ(Value(1e10).asInt<uint32_t>(), UINT32_MAX);
    EXPECT_EQ(Value(300).asInt<uint8_t>(), 255);
}

}  // namespace
}  // namespace mokt
