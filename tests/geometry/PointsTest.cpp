#include <gtest/gtest.h>

#include "geometry/Points.h"

TEST(Points, CopyAndAssignmentKeepCoordinatesAndSize)
{
    _myPoint origen{Point_2(1.5f, -2.0f), 4.0f};
    _myPoint copia(origen);
    _myPoint asignado;
    asignado = origen;
    for (const _myPoint& p : {copia, asignado}) {
        EXPECT_EQ(p.punto.x(), 1.5f);
        EXPECT_EQ(p.punto.y(), -2.0f);
        EXPECT_EQ(p.r, 4.0f);
    }
    copia.punto = Point_2(9.0f, 9.0f);
    EXPECT_EQ(origen.punto.x(), 1.5f);
}

TEST(Points, DefaultPointIsTheSentinel)
{
    EXPECT_EQ(default_p.punto.x(), -1000.0f);
    EXPECT_EQ(default_p.punto.y(), -1000.0f);
    EXPECT_EQ(default_p.r, -1000.0f);
}
