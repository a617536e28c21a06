/*
 * Checks ListOfPoints::getMaximum, the point farthest along a direction given by its angle label.
 * It covers the tie-breaking per angle, repeated points, sentinels for bad angles and empty lists,
 * and NaN coordinates. It also checks AuxiliarFunctions::RotateZ, the counter-clockwise turn the
 * cases reason with. Lists come from prueba::lista with size 4 and repeats on, yet every found
 * point is expected with size 3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/support/Listas.h"

using prueba::Coords;

namespace {

// Only the angle label varies from case to case; the vector stays (1, 0). The different expected
// points therefore show that the search goes by the angle.
_direction angulo(float a)
{
    return _direction{Direction_2(1, 0), a};
}

}  // namespace

struct MaxCase {
    const char* nombre;
    float angulo;
    Coords puntos;
    std::pair<float, float> esperado;
};

class GetMaximum : public ::testing::TestWithParam<MaxCase> {};

TEST_P(GetMaximum, PicksTheExtremePoint)
{
    const MaxCase& c = GetParam();
    const ListOfPoints l = prueba::lista(c.puntos, 4.0f, true);
    const _myPoint m = l.getMaximum(angulo(c.angulo));
    EXPECT_EQ(m.punto.x(), c.esperado.first) << c.nombre;
    EXPECT_EQ(m.punto.y(), c.esperado.second) << c.nombre;
    // Lists are built with dot size 4, so the expected 3 shows that the size does not come from
    // the stored point.
    EXPECT_EQ(m.r, 3.0f) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GetMaximum,
    ::testing::Values(
        MaxCase{"one point", 200.0f, {{7, 8}}, {7, 8}},
        MaxCase{"north takes the greater x", 90.0f, {{10, 5}, {20, 5}}, {20, 5}},
        MaxCase{"south takes the smaller x", 270.0f, {{10, 5}, {20, 5}}, {10, 5}},
        MaxCase{"east ties go to the smaller y", 0.0f, {{5, 10}, {5, 20}}, {5, 10}},
        MaxCase{"east on x = 0 follows the tiny cosine", 0.0f, {{0, 10}, {0, 20}}, {0, 20}},
        MaxCase{"west takes the greater y", 180.0f, {{-5, 1}, {-5, 9}, {3, 3}}, {-5, 9}},
        MaxCase{"45 degrees tie on turned x", 45.0f, {{1, 0}, {0, 1}}, {1, 0}},
        MaxCase{"repeated point: the first", 90.0f, {{1, 2}, {1, 2}}, {1, 2}},
        MaxCase{"sample points east", 0.0f,
                {{100, 180}, {110, 150}, {130, 220}, {260, 170}, {250, 190}}, {260, 170}}));

// A negative angle and a NaN angle are both refused; the result is the sentinel (-1000, -1000)
// with size -1000, not the list's only point.
TEST(GetMaximumSentinel, NegativeOrNanAngleGivesDefaultPoint)
{
    ListOfPoints l;
    l.Add(1, 1, 3);
    for (float a : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const _myPoint m = l.getMaximum(angulo(a));
        EXPECT_EQ(m.punto.x(), -1000.0f);
        EXPECT_EQ(m.punto.y(), -1000.0f);
        EXPECT_EQ(m.r, -1000.0f);
    }
}

TEST(GetMaximumSentinel, EmptyListGivesDefaultPoint)
{
    ListOfPoints l;
    const _myPoint m = l.getMaximum(angulo(90.0f));
    EXPECT_EQ(m.r, -1000.0f);
}

TEST(GetMaximumSentinel, ReturnsTheStoredCoordinatesNotTheTurnedOnes)
{
    ListOfPoints l;
    l.Add(0.1f, 0.3f, 3);
    l.Add(0.2f, 0.7f, 3);
    const _myPoint m = l.getMaximum(angulo(37.0f));
    EXPECT_EQ(m.punto.x(), 0.2f);
    EXPECT_EQ(m.punto.y(), 0.7f);
}

TEST(GetMaximumSentinel, NanCoordinatesDoNotBreakTheSearch)
{
    ListOfPoints l;
    l.setRepetidos(true);
    l.Add(std::numeric_limits<float>::quiet_NaN(), 50.0f, 3);
    l.Add(1, 2, 3);
    l.Add(4, 1, 3);
    const _myPoint m = l.getMaximum(angulo(90.0f));
    // The first point turns to NaN, which no later point is greater than: it
    // stays the best and comes back with its stored coordinates.
    EXPECT_TRUE(std::isnan(m.punto.x()));
    EXPECT_EQ(m.punto.y(), 50.0f);
    EXPECT_EQ(m.r, 3.0f);
    // Behind other points a NaN point is never greater than the best.
    ListOfPoints despues;
    despues.setRepetidos(true);
    despues.Add(1, 2, 3);
    despues.Add(std::numeric_limits<float>::quiet_NaN(), 50.0f, 3);
    despues.Add(4, 1, 3);
    const _myPoint n = despues.getMaximum(angulo(90.0f));
    EXPECT_EQ(n.punto.x(), 1.0f);
    EXPECT_EQ(n.punto.y(), 2.0f);
}

// At 90 degrees (10, 0) lands near (0, 10), with y exactly 10 and x only close to 0. At 0 degrees
// the point comes back unchanged bit for bit. (0, 20) turns to x exactly -20, with a tiny positive
// y.
TEST(RotateZ, TurnsCounterClockwise)
{
    const _myPoint p{Point_2(10, 0), 3};
    const _myPoint q = AuxiliarFunctions::RotateZ(90.0, p);
    EXPECT_NEAR(q.punto.x(), 0.0f, 1e-5f);
    EXPECT_EQ(q.punto.y(), 10.0f);
    const _myPoint s = AuxiliarFunctions::RotateZ(0.0, _myPoint{Point_2(3.25f, -7.5f), 3});
    EXPECT_EQ(s.punto.x(), 3.25f);
    EXPECT_EQ(s.punto.y(), -7.5f);
    // The right angle's cosine is a tiny positive number, not zero.
    const _myPoint t = AuxiliarFunctions::RotateZ(90.0, _myPoint{Point_2(0, 20), 3});
    EXPECT_GT(t.punto.y(), 0.0f);
    EXPECT_LT(t.punto.y(), 1e-12f);
    EXPECT_EQ(t.punto.x(), -20.0f);
}
