// The range's arithmetic.

#include "menus/widgets/SmallWidgets.h"

#include <gtest/gtest.h>

#include "support/Stage.h"

namespace mokt::test {
namespace {

using RangeTest = Stage;

// A range is a start and a length, and maximum() is one past the last member: 2 + 5 = 7, so 6 is
// inside and 7 is not.
TEST_F(RangeTest, IntersectionUnionContainmentAndText) {
    Ref<Range> a = Range::create(2u, 5u);  // 2..6
    Ref<Range> b = Range::create(5u, 4u);  // 5..8
    Ref<Range> apart = Range::create(10u, 2u);
    EXPECT_EQ(a->maximum(), 7u);
    EXPECT_TRUE(a->contains(2));
    EXPECT_TRUE(a->contains(6));
    EXPECT_FALSE(a->contains(7));
    EXPECT_EQ(*a->intersection(*b), *Range::create(5u, 2u));
    // Ranges that do not meet give {0, 0}.
    EXPECT_EQ(*a->intersection(*apart), *Range::create(0u, 0u));
    EXPECT_EQ(*a->unionWith(*b), *Range::create(2u, 7u));
    // The union also covers the gap 7..9: from 2 up to 12 makes a length of 10.
    EXPECT_EQ(a->unionWith(*apart)->description(), "{2, 10}");
    step();  // lets the results go
}

}  // namespace
}  // namespace mokt::test
