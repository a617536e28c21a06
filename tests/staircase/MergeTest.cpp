/*
 * Tests three pieces of the merge step. getDireccion sorts a vector into one of eight octant
 * labels. CompararDirecciones orders two labels, returning 0, 1 or 2. CalcularInterseccion joins
 * two polylines at their crossings into one piece, returns null when there is nothing to join, and
 * clears the caller's flag when it rejects the merge. The crossing tests are table driven and
 * compare coordinates within a tolerance, because crossings are computed in float.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/Listas.h"
#include "staircase/Merge.h"

using namespace prueba;

// ---------------------------------------------------------------------------
// Octants

struct CasoOctante {
    float x;
    float y;
    TDirecciones esperado;
};

class Octante : public ::testing::TestWithParam<CasoOctante> {};

TEST_P(Octante, OfTheVector)
{
    const CasoOctante& c = GetParam();
    EXPECT_EQ(getDireccion(c.x, c.y), c.esperado) << c.x << ", " << c.y;
}

// Per these cases, only the unit axis vectors map to ESTE, NORTE, OESTE and SUR. Non-zero off-axis
// vectors map to their diagonal octant. (2, 0), (0, -0.5), (0, 0) and NaN all give DIR_NORTE.
// Negative zero in (-1, -0.0f) still gives OESTE.
INSTANTIATE_TEST_SUITE_P(
    Casos, Octante,
    ::testing::Values(CasoOctante{1, 0, DIR_ESTE}, CasoOctante{0, 1, DIR_NORTE},
                      CasoOctante{-1, -0.0f, DIR_OESTE}, CasoOctante{0, -1, DIR_SUR},
                      CasoOctante{-2, 3, DIR_NOROESTE}, CasoOctante{-2, -3, DIR_SUROESTE},
                      CasoOctante{2, -3, DIR_SURESTE}, CasoOctante{2, 3, DIR_NORESTE},
                      CasoOctante{2, 0, DIR_NORTE}, CasoOctante{0, -0.5f, DIR_NORTE},
                      CasoOctante{0, 0, DIR_NORTE},
                      CasoOctante{std::numeric_limits<float>::quiet_NaN(), 1, DIR_NORTE}));

struct CasoOrden {
    TDirecciones d1;
    TDirecciones d2;
    int esperado;
};

class OrdenOctantes : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(OrdenOctantes, Compares)
{
    const CasoOrden& c = GetParam();
    EXPECT_EQ(CompararDirecciones(c.d1, c.d2), c.esperado) << c.d1 << " " << c.d2;
}

// Equal labels give 1. Each ordered pair and its reverse give opposite answers, 2 and 0. For
// example, NORTE against NORESTE gives 2, and NORESTE against NORTE gives 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenOctantes,
    ::testing::Values(CasoOrden{DIR_SUR, DIR_SUR, 1}, CasoOrden{DIR_NORTE, DIR_NORESTE, 2},
                      CasoOrden{DIR_NORESTE, DIR_NORTE, 0}, CasoOrden{DIR_NORTE, DIR_ESTE, 2},
                      CasoOrden{DIR_ESTE, DIR_NORTE, 0}, CasoOrden{DIR_NORTE, DIR_SURESTE, 0},
                      CasoOrden{DIR_SURESTE, DIR_NORTE, 2}, CasoOrden{DIR_SURESTE, DIR_ESTE, 0},
                      CasoOrden{DIR_ESTE, DIR_SUR, 2}));

// ---------------------------------------------------------------------------
// Merge

namespace {

struct CasoFusion {
    const char* nombre;
    Coords s1;
    Coords s2;
    // An empty esperado means the call must return null.
    Coords esperado;  // empty: no piece
    bool flag;
};

std::ostream& operator<<(std::ostream& os, const CasoFusion& c)
{
    return os << c.nombre;
}

}  // namespace

class Fusion : public ::testing::TestWithParam<CasoFusion> {};

TEST_P(Fusion, MergesAtTheCrossings)
{
    const CasoFusion& c = GetParam();
    // The flag starts true so the test can see whether the call clears it.
    bool flag = true;
    const auto pieza = AuxiliarFunctions::CalcularInterseccion(lista(c.s1), lista(c.s2), &flag);
    EXPECT_EQ(flag, c.flag);
    if (c.esperado.empty()) {
        EXPECT_EQ(pieza, nullptr);
        return;
    }
    ASSERT_NE(pieza, nullptr);
    // Crossing points are float constructions: a slanted crossing may land a
    // few ulps off the whole number.
    const Coords obtenido = coords(*pieza);
    ASSERT_EQ(obtenido.size(), c.esperado.size()) << ::testing::PrintToString(obtenido);
    for (std::size_t i = 0; i < obtenido.size(); ++i) {
        EXPECT_NEAR(obtenido[i].first, c.esperado[i].first, 1e-5) << i;
        EXPECT_NEAR(obtenido[i].second, c.esperado[i].second, 1e-5) << i;
    }
}

// Touching at an end, overlapping collinearly, or having fewer than two points gives no piece. An
// end lying inside the other segment counts as a crossing. With one crossing the piece starts on
// s2, unless both share an octant there, in which case s1 comes first. Two crossings close the
// piece unless only three points result. Three crossings clear the flag.
INSTANTIATE_TEST_SUITE_P(
    Casos, Fusion,
    ::testing::Values(
        CasoFusion{"apart", {{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, {}, true},
        CasoFusion{"shared end point only", {{0, 0}, {4, 0}}, {{4, 0}, {4, 4}}, {}, true},
        CasoFusion{"collinear overlap", {{0, 0}, {4, 0}}, {{2, 0}, {6, 0}}, {}, true},
        CasoFusion{"fewer than two points", {{0, 0}}, {{2, 2}, {2, -2}}, {}, true},
        CasoFusion{"one crossing: s2 first", {{0, 0}, {4, 0}}, {{2, 2}, {2, -2}},
                   {{2, 2}, {2, 0}, {4, 0}}, true},
        CasoFusion{"an end inside the other segment is a crossing", {{0, 0}, {4, 0}},
                   {{2, 2}, {2, 0}}, {{2, 2}, {2, 0}, {4, 0}}, true},
        CasoFusion{"a point on the crossing line stays", {{0, 0}, {4, 0}},
                   {{2, 2}, {2, -2}, {0, -2}}, {{2, 2}, {2, 0}, {4, 0}}, true},
        CasoFusion{"two crossings close the piece", {{0, 0}, {4, 0}, {4, 4}},
                   {{6, 2}, {2, 2}, {2, -2}}, {{2, 2}, {2, 0}, {4, 0}, {4, 2}, {2, 2}}, true},
        CasoFusion{"two crossings, three points: left open", {{0, 0}, {2, 2}, {4, 0}},
                   {{-1, 1}, {5, 1}}, {{1, 1}, {2, 2}, {3, 1}}, true},
        CasoFusion{"same octant at the first crossing: s1 first", {{0, 0}, {4, 2}},
                   {{1, -1}, {3, 3}}, {{0, 0}, {2, 1}, {3, 3}}, true},
        CasoFusion{"three crossings reject the merge", {{0, 0}, {1, 2}, {2, 0}, {3, 2}},
                   {{-1, 1}, {4, 1}}, {}, false}));

TEST(Fusion, KeepsSizesAndGivesCrossingsSizeThree)
{
    ListOfPoints s1;
    s1.Add(0, 0, 7.0f);
    s1.Add(4, 0, 8.0f);
    s1.Add(4, 4, 9.0f);
    ListOfPoints s2;
    s2.Add(6, 2, 5.0f);
    s2.Add(2, 2, 6.0f);
    s2.Add(2, -2, 4.0f);
    bool flag = true;
    const auto pieza = AuxiliarFunctions::CalcularInterseccion(s1, s2, &flag);
    ASSERT_NE(pieza, nullptr);
    // Input points keep their sizes: 6 from s2's (2, 2) and 8 from s1's (4, 0). The two crossings
    // get 3, and the closing repeat of (2, 2) carries 6 again.
    EXPECT_EQ(tamanos(*pieza), (std::vector<float>{6.0f, 3.0f, 8.0f, 3.0f, 6.0f}));
    EXPECT_TRUE(pieza->getRepetidos());
}

TEST(Fusion, OneCrossingLeavesThePieceOpenWithoutRepeats)
{
    bool flag = true;
    const auto pieza = AuxiliarFunctions::CalcularInterseccion(lista({{0, 0}, {4, 0}}),
                                                               lista({{2, 2}, {2, -2}}), &flag);
    ASSERT_NE(pieza, nullptr);
    EXPECT_FALSE(pieza->getRepetidos());
}

TEST(Fusion, NeverSetsTheFlagTrue)
{
    // Starting from false shows that a successful merge does not set the flag back to true.
    bool flag = false;
    const auto pieza = AuxiliarFunctions::CalcularInterseccion(lista({{0, 0}, {4, 0}}),
                                                               lista({{2, 2}, {2, -2}}), &flag);
    EXPECT_NE(pieza, nullptr);
    EXPECT_FALSE(flag);
}
