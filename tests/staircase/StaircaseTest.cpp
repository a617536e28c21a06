/*
 * Tests the two staircase builders and the region tests they use. StairAlgorithm builds a general
 * staircase and StairAlgorithmOrthogonal an axis-aligned one; each runs between two extreme points
 * for a pair of normal angles. ContainsPoint, EstaDentroPlano and EstaDentroDeUnPoligono are the
 * hit and region tests. Both builders share the Constructor signature, so comprobar runs a
 * CasoEscalera through either one. It checks the points, the status and the fixed flags and sizes
 * that every built staircase must carry.
 */
#include <gtest/gtest.h>


#include "tests/support/Listas.h"
#include "staircase/Staircase.h"

using namespace prueba;
using AuxiliarFunctions::SALIDA_ALINEADOS;
using AuxiliarFunctions::SALIDA_CORRECTA;
using AuxiliarFunctions::SALIDA_ERROR;

namespace {

// One staircase case. The two angles are the normals, maximal1 is the start and maximal2 the end,
// puntos is the whole point set, and esperado and estado are the expected output.
struct CasoEscalera {
    const char* nombre;
    float angulo1;
    float angulo2;
    std::pair<float, float> maximal1;
    std::pair<float, float> maximal2;
    Coords puntos;
    Coords esperado;
    int estado;
};

std::ostream& operator<<(std::ostream& os, const CasoEscalera& c)
{
    return os << c.nombre;
}

using Constructor = std::unique_ptr<ListOfPoints> (*)(_direction, _direction, _myPoint, _myPoint,
                                                      ListOfPoints);

// The start point gets size 5.0f so the test can show that only that first entry keeps its
// incoming size and every later one is 3.
void comprobar(Constructor construir, const CasoEscalera& c)
{
    const auto [x1, y1] = c.maximal1;
    const auto [x2, y2] = c.maximal2;
    const auto e = construir(normal(c.angulo1), normal(c.angulo2), punto(x1, y1, 5.0f),
                             punto(x2, y2), lista(c.puntos));
    // A null result here is a failure; only coinciding extremes may give null.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(coords(*e), c.esperado);
    EXPECT_EQ(e->getEstadoSalida(), c.estado);
    EXPECT_FALSE(e->getRepetidos());
    EXPECT_TRUE(e->interseccionRealizada);
    if (e->Count() > 0) {
        // The first point keeps the size it came with; every other one is 3.
        std::vector<float> t(static_cast<std::size_t>(e->Count()), 3.0f);
        t[0] = 5.0f;
        EXPECT_EQ(tamanos(*e), t);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// General staircase

class EscaleraGeneral : public ::testing::TestWithParam<CasoEscalera> {};

TEST_P(EscaleraGeneral, BuildsTheStaircase)
{
    comprobar(&AuxiliarFunctions::StairAlgorithm, GetParam());
}

// With normals 90 and 135 from (100, 200), the run (100, 200)–(80, 180) has slope 1, perpendicular
// to 135. The run (80, 180)–(60, 180) is horizontal, perpendicular to 90. The runs alternate
// between these two directions up to (20, 150).
INSTANTIATE_TEST_SUITE_P(
    Casos, EscaleraGeneral,
    ::testing::Values(
        CasoEscalera{"vertices met two units early, corners from their true position", 90, 135,
                     {100, 200}, {20, 150}, {{100, 200}, {60, 180}, {20, 150}},
                     {{100, 200}, {80, 180}, {60, 180}, {30, 150}, {20, 150}}, SALIDA_CORRECTA},
        CasoEscalera{"a point sharing a column is reported and stays behind", 90, 135,
                     {100, 200}, {20, 150}, {{100, 200}, {60, 180}, {60, 170}, {20, 150}},
                     {{100, 200}, {80, 180}, {60, 180}, {30, 150}, {20, 150}}, SALIDA_ALINEADOS},
        CasoEscalera{"only the two extremes", 90, 135, {100, 200}, {20, 150},
                     {{100, 200}, {20, 150}}, {{100, 200}, {50, 150}, {20, 150}}, SALIDA_CORRECTA},
        // The vertex line runs nearly horizontal: one unit in y along it is about
        // 28 units in x, more than the hit window, so the sweep follows x.
        CasoEscalera{"nearly horizontal vertex line is swept along x", 67, 88, {18, 24}, {7, 25},
                     {{18, 24}, {7, 25}}, {{18, 24}, {8.58096218f, 24.3289204f}, {7, 25}},
                     SALIDA_CORRECTA},
        // (62, 170.5) lies behind the vertex line through (60, 180) and is hit at
        // exactly the sweep rows that meet (40, 170); it is passed over.
        CasoEscalera{"a point behind the vertex line listed first does not hide the end", 90, 135,
                     {100, 200}, {40, 170}, {{100, 200}, {60, 180}, {62, 170.5f}, {40, 170}},
                     {{100, 200}, {80, 180}, {60, 180}, {50, 170}, {40, 170}}, SALIDA_CORRECTA}));

TEST(EscaleraGeneral, CoincidingExtremesGiveNull)
{
    // Start and end at the same place give null, whatever their sizes.
    EXPECT_EQ(AuxiliarFunctions::StairAlgorithm(normal(90), normal(135), punto(5, 5, 9.0f),
                                                punto(5, 5, 3.0f), lista({{5, 5}, {1, 1}})),
              nullptr);
}

TEST(EscaleraGeneral, ParallelNormalsFailWithoutACorner)
{
    // Opposite normals (45 and 225) meet in no corner. The result is a non-null empty list with
    // SALIDA_ERROR.
    const auto e = AuxiliarFunctions::StairAlgorithm(normal(45), normal(225), punto(10, 10),
                                                     punto(0, 0), lista({{10, 10}, {0, 0}}));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Count(), 0);
    EXPECT_EQ(e->getEstadoSalida(), SALIDA_ERROR);
}

TEST(EscaleraGeneral, SweepThatMissesTheEndFailsAtTheIdleLimit)
{
    // The end point lies behind the start: the sweep walks away from it.
    const auto e = AuxiliarFunctions::StairAlgorithm(normal(90), normal(135), punto(100, 200),
                                                     punto(20, 250),
                                                     lista({{100, 200}, {60, 180}, {20, 250}}));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Count(), 0);
    EXPECT_EQ(e->getEstadoSalida(), SALIDA_ERROR);
}

// ---------------------------------------------------------------------------
// Orthogonal staircase: normals 0 and 90 degrees, from E (10, 0) to N (0, 10)
// unless a case says otherwise; the sweep moves west one unit per step.

class EscaleraOrtogonal : public ::testing::TestWithParam<CasoEscalera> {};

TEST_P(EscaleraOrtogonal, BuildsTheStaircase)
{
    comprobar(&AuxiliarFunctions::StairAlgorithmOrthogonal, GetParam());
}

// In "one step", (10, 0) runs west to the vertex's column at (5, 0), up to (5, 5), west to (0, 5)
// and up to (0, 10). Per these cases, a point that is hit later on the same column is taken, the
// first listed point of a column can hide another, and the end on the start's own column gives
// just the two extremes.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscaleraOrtogonal,
    ::testing::Values(
        CasoEscalera{"one step", 0, 90, {10, 0}, {0, 10}, {{10, 0}, {5, 5}, {0, 10}},
                     {{10, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"a point behind is passed over, a later one taken in the same step", 0, 90,
                     {10, 0}, {0, 10}, {{10, 0}, {5, 5}, {3, 2}, {3, 8}, {0, 10}},
                     {{10, 0}, {5, 0}, {5, 5}, {3, 5}, {3, 8}, {0, 8}, {0, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"a point on the vertex's own column is taken", 0, 90, {10, 0}, {0, 10},
                     {{10, 0}, {5, 5}, {5, 7}, {0, 10}},
                     {{10, 0}, {5, 0}, {5, 5}, {5, 7}, {0, 7}, {0, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"the higher point of a column listed first hides the lower", 0, 90, {10, 0},
                     {0, 10}, {{10, 0}, {5, 7}, {5, 5}, {0, 10}},
                     {{10, 0}, {5, 0}, {5, 7}, {0, 7}, {0, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"a point on the end's column listed first", 0, 90, {10, 0}, {0, 10},
                     {{10, 0}, {0, 5}, {0, 10}}, {{10, 0}, {0, 0}, {0, 5}, {0, 10}},
                     SALIDA_CORRECTA},
        CasoEscalera{"the end listed before a point of its column", 0, 90, {10, 0}, {0, 10},
                     {{10, 0}, {0, 10}, {0, 5}}, {{10, 0}, {0, 0}, {0, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"a point on the start's own column", 0, 90, {10, 0}, {0, 10},
                     {{10, 0}, {10, 4}, {0, 10}}, {{10, 0}, {10, 4}, {0, 4}, {0, 10}},
                     SALIDA_CORRECTA},
        CasoEscalera{"end at a fractional column", 0, 90, {10, 0}, {0.5f, 10},
                     {{10, 0}, {0.5f, 10}}, {{10, 0}, {0.5f, 0}, {0.5f, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"fractional vertex and whole end", 0, 90, {10, 0}, {0, 10},
                     {{10, 0}, {5.5f, 5}, {0, 10}},
                     {{10, 0}, {5.5f, 0}, {5.5f, 5}, {0, 5}, {0, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"square: the end on the start's own column", 0, 90, {10, 0}, {10, 10},
                     {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {10, 10}}, SALIDA_CORRECTA},
        CasoEscalera{"west to south sweeps east", 180, 270, {0, 10}, {10, 0},
                     {{0, 10}, {4, 4}, {10, 0}}, {{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}},
                     SALIDA_CORRECTA}));

TEST(EscaleraOrtogonal, CoincidingExtremesGiveNull)
{
    // As in the general builder, coinciding extremes give null.
    EXPECT_EQ(AuxiliarFunctions::StairAlgorithmOrthogonal(normal(0), normal(90), punto(5, 5, 9.0f),
                                                          punto(5, 5), lista({{5, 5}})),
              nullptr);
}

TEST(EscaleraOrtogonal, ParallelNormalsFailWithoutACorner)
{
    // Normals 0 and 180 are parallel, so there is no corner: the result is empty with
    // SALIDA_ERROR.
    const auto e = AuxiliarFunctions::StairAlgorithmOrthogonal(
        normal(0), normal(180), punto(10, 0), punto(0, 0), lista({{10, 0}, {0, 0}}));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Count(), 0);
    EXPECT_EQ(e->getEstadoSalida(), SALIDA_ERROR);
}

// ---------------------------------------------------------------------------
// Region and hit tests

TEST(ContainsPoint, TruncatedLineCoordinateWithinTheTolerance)
{
    // Per these cases, a hit lies strictly within the tolerance of the line's truncated
    // coordinate. For y = 10.7, truncated to 10, 12.9 and 7.1 are 2.9 away and hit, while 13.0 and
    // 7.0 are exactly 3 away and miss.
    const Line_2 horizontal(Point_2(0, 10.7f), Direction_2(1, 0));
    const Line_2 otra(Point_2(0, 0), Direction_2(1, 1));
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(horizontal, Point_2(0, 12.9f), 3.0f, false, otra));
    EXPECT_FALSE(AuxiliarFunctions::ContainsPoint(horizontal, Point_2(0, 13.0f), 3.0f, false, otra));
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(horizontal, Point_2(0, 7.1f), 3.0f, false, otra));
    EXPECT_FALSE(AuxiliarFunctions::ContainsPoint(horizontal, Point_2(0, 7.0f), 3.0f, false, otra));

    // Here -4.5 truncates toward zero to -4. -6.9 is 2.9 away and hits; -1.0 is 3 away and misses.
    const Line_2 vertical(Point_2(-4.5f, 0), Direction_2(0, 1));
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(vertical, Point_2(-6.9f, 100), 3.0f, false, otra));
    EXPECT_FALSE(AuxiliarFunctions::ContainsPoint(vertical, Point_2(-1.0f, 100), 3.0f, false, otra));
}

TEST(ContainsPoint, SlantedLineLooksAlongBothAxes)
{
    // y = 2x: at x = 1 the line is at y = 2, at y = 10 it is at x = 5.
    const Line_2 l(Point_2(0, 0), Direction_2(1, 2));
    // Along y, 4.5 is 2.5 from 2 and hits. Along x, 7.5 is 2.5 from 5 and hits, while 8 is 3 away
    // and misses.
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(l, Point_2(1, 4.5f), 3.0f, false, l));
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(l, Point_2(7.5f, 10), 3.0f, false, l));
    EXPECT_FALSE(AuxiliarFunctions::ContainsPoint(l, Point_2(8, 10), 3.0f, false, l));
    // The exact mode does not apply to a slanted line.
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(l, Point_2(1, 4.5f), 3.0f, true, l));
}

TEST(ContainsPoint, ExactModeOnAxisLines)
{
    const Line_2 vertical(Point_2(3, 0), Direction_2(0, 1));
    // In exact mode on a vertical line, only an exact x match hits: any y at x = 3 passes and 3.5
    // fails.
    EXPECT_TRUE(AuxiliarFunctions::ContainsPoint(vertical, Point_2(3, -50), 3.0f, true, vertical));
    EXPECT_FALSE(AuxiliarFunctions::ContainsPoint(vertical, Point_2(3.5f, 0), 3.0f, true, vertical));
}

TEST(ContainsPoint, LineCoordinateBeyondThirtyTwoBitsIsNoHit)
{
    const Line_2 lejos(Point_2(0, 3e9f), Direction_2(1, 0));
    // 3e9 does not fit in 32 bits, so even a point on the line is not a hit.
    EXPECT_FALSE(AuxiliarFunctions::ContainsPoint(lejos, Point_2(0, 3e9f), 3.0f, false, lejos));
}

TEST(EstaDentroPlano, StrictlyLeftOfBothLines)
{
    const Line_2 l1(Point_2(0, 0), Direction_2(1, 0));
    const Line_2 l2(Point_2(0, 0), Direction_2(0, 1));
    // Left of the +x line means y > 0, and left of the +y line means x < 0. (-1, 0) lies on the
    // first line, and strictly left excludes it.
    EXPECT_TRUE(AuxiliarFunctions::EstaDentroPlano(l1, l2, Point_2(-1, 1)));
    EXPECT_FALSE(AuxiliarFunctions::EstaDentroPlano(l1, l2, Point_2(1, 1)));
    EXPECT_FALSE(AuxiliarFunctions::EstaDentroPlano(l1, l2, Point_2(-1, 0)));
}

TEST(EstaDentroDeUnPoligono, FourLinesAcceptTheRectangleAndItsExtendedSides)
{
    // T, S, V, U of the staircase from (10, 0) to (0, 10) for the normals 0 and 90.
    const Line_2 T(Point_2(10, 0), Direction_2(-1, 0));
    const Line_2 S(Point_2(0, 10), Direction_2(0, 1));
    const Line_2 V(Point_2(0, 10), Direction_2(1, 0));
    const Line_2 U(Point_2(10, 0), Direction_2(0, -1));
    EXPECT_TRUE(EstaDentroDeUnPoligono(T, S, V, U, Point_2(5, 5)));
    // (10, 5) lies on U and (-5, 10) on the extension of V past the corner; both count as inside,
    // while one unit beyond T or V does not.
    EXPECT_TRUE(EstaDentroDeUnPoligono(T, S, V, U, Point_2(10, 5)));
    EXPECT_TRUE(EstaDentroDeUnPoligono(T, S, V, U, Point_2(-5, 10)));
    EXPECT_FALSE(EstaDentroDeUnPoligono(T, S, V, U, Point_2(11, 5)));
    EXPECT_FALSE(EstaDentroDeUnPoligono(T, S, V, U, Point_2(5, 11)));
}

TEST(EstaDentroDeUnPoligono, ArrayFormIncludesTheBoundary)
{
    // A diamond with |x| + |y| ≤ 2, given counter-clockwise. The vertex (2, 0) and the edge point
    // (1, 1) count as inside, while (1.5, 1.5) sums to 3 and lies outside.
    const Point_2 rombo[] = {Point_2(0, -2), Point_2(2, 0), Point_2(0, 2), Point_2(-2, 0)};
    const auto dentro = [&rombo](float x, float y) {
        return EstaDentroDeUnPoligono(Point_2(x, y), rombo, rombo + 4, FloatKernel());
    };
    EXPECT_TRUE(dentro(0, 0));
    EXPECT_TRUE(dentro(1, 1));
    EXPECT_TRUE(dentro(2, 0));
    EXPECT_FALSE(dentro(1.5f, 1.5f));
    EXPECT_FALSE(dentro(-3, 0));
}
