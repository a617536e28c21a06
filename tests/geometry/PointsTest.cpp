/*
 * Checks that default_p holds -1000 in both coordinates and in its dot size.
 */
#include <gtest/gtest.h>

#include "geometry/Points.h"

TEST(Points, DefaultPointIsTheSentinel)
{
    EXPECT_EQ(default_p.punto.x(), -1000.0f);
    EXPECT_EQ(default_p.punto.y(), -1000.0f);
    EXPECT_EQ(default_p.r, -1000.0f);
}
