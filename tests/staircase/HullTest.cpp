/*
 * Tests CalcularEnvolvente, which builds either an ordinary convex hull (CIERRE_TODAS) or a hull
 * made of staircases between chosen normal directions (CIERRE_ORTOGONAL, CIERRE_SELECCION, and any
 * other value, which acts as selection). It reports a status through a pointer only on some
 * outcomes. The helper envolvente seeds that status with kSinTocar, so each test can tell "not
 * written" from a written value. The file also covers EnvolventeExacta, which returns the input's
 * own points, and the driver helpers EsDirOrto and Inversos.
 */
#include <gtest/gtest.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/ch_graham_andrew.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "tests/support/Listas.h"
#include "staircase/EnvolventeExacta.h"
#include "staircase/CalcularEnvolvente.h"

using namespace prueba;
using AuxiliarFunctions::CalcularEnvolvente;

namespace {

// A status the driver never writes, to tell "left alone" from "set".
constexpr int kSinTocar = 42;

// Eleven points shared by the tests that compare one hull kind against another.
const Coords kMuestra = {{100, 180}, {110, 150}, {130, 220}, {140, 240}, {160, 210}, {170, 130},
                         {180, 100}, {190, 200}, {210, 140}, {250, 190}, {260, 170}};

// Pairs the returned list with the status value read after the call.
struct Resultado {
    std::unique_ptr<ListOfPoints> lista;
    int estado;
};

Resultado envolvente(const Coords& puntos, const std::vector<float>& angulos, TCierre modo)
{
    int estado = kSinTocar;
    auto l = CalcularEnvolvente(lista(puntos), direcciones(angulos), modo, &estado);
    return {std::move(l), estado};
}

}  // namespace

// ---------------------------------------------------------------------------
// Ordinary hull

TEST(EnvolventeTodas, CollinearPointsGiveBothEndsClosed)
{
    // Only the two ends survive, with the first repeated to close the loop. That repeat is why
    // getRepetidos() is true. The status is never written on this path.
    const auto r = envolvente({{5, 5}, {0, 0}, {10, 10}, {3, 3}}, {}, CIERRE_TODAS);
    EXPECT_EQ(coords(*r.lista), (Coords{{0, 0}, {10, 10}, {0, 0}}));
    EXPECT_EQ(tamanos(*r.lista), std::vector<float>(3, 4.0f));
    EXPECT_TRUE(r.lista->getRepetidos());
    EXPECT_EQ(r.estado, kSinTocar);
}

TEST(EnvolventeTodas, TriangleCounterClockwiseFromTheSmallestCorner)
{
    const Coords triangulo = {{10, 0}, {0, 10}, {0, 0}};
    const auto r = envolvente(triangulo, {}, CIERRE_TODAS);
    // The hull starts at the lexicographically smallest corner, runs counter-clockwise and is
    // closed by repeating (0, 0). Passing directions changes nothing in this mode.
    EXPECT_EQ(coords(*r.lista), (Coords{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
    // The direction set plays no part.
    const auto conDirecciones = envolvente(triangulo, {0, 45, 90}, CIERRE_TODAS);
    EXPECT_EQ(coords(*conDirecciones.lista), coords(*r.lista));
}

// Whole coordinates in 0..443 × 0..318 keep float predicates exact, so the result must match
// CGAL's Graham–Andrew hull point for point. That hull also starts at the smallest point and runs
// counter-clockwise; it is closed here by appending its front.
TEST(EnvolventeTodas, SameHullAsTheFloatKernelOnWellBehavedPoints)
{
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> x(0, 443);
    std::uniform_int_distribution<int> y(0, 318);
    std::vector<Coords> conjuntos = {kMuestra};
    for (int k = 0; k < 20; ++k) {
        Coords c;
        for (int i = 0; i < 30; ++i)
            c.emplace_back(static_cast<float>(x(rng)), static_cast<float>(y(rng)));
        conjuntos.push_back(c);
    }
    for (const Coords& c : conjuntos) {
        std::vector<Point_2> puntos;
        for (auto [px, py] : c)
            puntos.emplace_back(px, py);
        Coords esperado;
        std::vector<Point_2> hull;
        CGAL::ch_graham_andrew(puntos.begin(), puntos.end(), std::back_inserter(hull));
        for (const Point_2& p : hull)
            esperado.emplace_back(p.x(), p.y());
        esperado.push_back(esperado.front());
        EXPECT_EQ(coords(*envolvente(c, {}, CIERRE_TODAS).lista), esperado);
    }
}

TEST(EnvolventeTodas, NearlyCollinearFractionalPointsGiveAConvexHull)
{
    // A loaded point file can hold such points; float predicates fail on them.
    const std::vector<Point_2> puntos = {
        {314.415497f, 155.403732f}, {238.511703f, 118.339027f}, {246.410583f, 122.196144f},
        {308.157074f, 152.347672f}, {246.873688f, 122.422287f}};
    ListOfPoints l;
    for (const Point_2& p : puntos)
        l.Add(p.x(), p.y(), 4.0f);
    int estado = kSinTocar;
    std::unique_ptr<ListOfPoints> r;
    // On these points the call must not throw; the other assertions follow only if it returns.
    ASSERT_NO_THROW(r = CalcularEnvolvente(l, ListOfDirections(), CIERRE_TODAS, &estado));

    const std::vector<_myPoint> hull = r->getList();
    ASSERT_GE(hull.size(), 3u);
    EXPECT_EQ(hull.front().punto, hull.back().punto);
    // Every corner is an input point, and every input point lies on or left of
    // every edge, decided exactly.
    using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;
    const auto exacto = [](const Point_2& p) { return Epick::Point_2(p.x(), p.y()); };
    // The last entry repeats the first, so each i up to size − 2 names a real edge from hull[i] to
    // hull[i + 1].
    for (std::size_t i = 0; i + 1 < hull.size(); ++i) {
        EXPECT_NE(std::find(puntos.begin(), puntos.end(), hull[i].punto), puntos.end());
        for (const Point_2& p : puntos)
            EXPECT_NE(CGAL::orientation(exacto(hull[i].punto), exacto(hull[i + 1].punto), exacto(p)),
                      CGAL::RIGHT_TURN);
    }
    EXPECT_EQ(estado, kSinTocar);
}

TEST(EnvolventeExacta, HandsBackTheInputsOwnPoints)
{
    // -0.0 and 0.0 are the same point to the hull; the corner keeps the input's sign.
    const std::vector<Point_2> puntos = {{-0.0f, 1}, {2, 0}, {1, 3}, {1, 1}};
    // The result has no closing repeat: three corners, with the interior point (1, 1) dropped.
    const std::vector<Point_2> hull = EnvolventeExacta(puntos);
    ASSERT_EQ(hull.size(), 3u);
    // -0.0f == 0.0f holds, so only the sign bit shows that the corner is the input's own value.
    EXPECT_TRUE(std::signbit(hull[0].x()));
    EXPECT_EQ(hull[1], Point_2(2, 0));
    EXPECT_EQ(hull[2], Point_2(1, 3));
    // An empty input gives an empty hull rather than throwing.
    EXPECT_TRUE(EnvolventeExacta(std::vector<Point_2>{}).empty());
}

// ---------------------------------------------------------------------------
// Restricted hulls

TEST(EnvolventeRestringida, NoCrossingGivesTheStaircasesClosedWithDoubledJoints)
{
    // Normals 0 and 90 give four staircases around the diamond, each turning at the origin. No
    // pair crosses, so all four appear whole. Each joint point is listed twice, once as the end of
    // one staircase and once as the start of the next, giving 12 entries of size 3 that end back
    // at (10, 0).
    const auto r = envolvente({{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, {0, 90}, CIERRE_ORTOGONAL);
    EXPECT_EQ(coords(*r.lista),
              (Coords{{10, 0}, {0, 0}, {0, 10}, {0, 10}, {0, 0}, {-10, 0}, {-10, 0}, {0, 0},
                      {0, -10}, {0, -10}, {0, 0}, {10, 0}}));
    EXPECT_EQ(tamanos(*r.lista), std::vector<float>(12, 3.0f));
    EXPECT_TRUE(r.lista->getRepetidos());
    EXPECT_TRUE(r.lista->interseccionRealizada);
    EXPECT_EQ(r.lista->getEstadoSalida(), AuxiliarFunctions::SALIDA_CORRECTA);
    EXPECT_EQ(r.estado, kSinTocar);
}

TEST(EnvolventeRestringida, CrossingPairIsMergedInPlaceOfTheFirst)
{
    // A pinwheel: the staircases east-north and west-south cross twice.
    const auto r = envolvente({{10, 2}, {2, 10}, {0, 8}, {8, 0}}, {0, 90}, CIERRE_ORTOGONAL);
    // The merged piece replaces the first staircase of the pair; the pieces of the other two
    // staircases follow it.
    EXPECT_EQ(coords(*r.lista),
              (Coords{{8, 2}, {2, 8}, {2, 10}, {2, 8}, {0, 8}, {8, 0}, {8, 2}, {10, 2}}));
    EXPECT_TRUE(r.lista->interseccionRealizada);
}

TEST(EnvolventeRestringida, RightTriangleOrthogonalHull)
{
    const auto r = envolvente({{0, 0}, {10, 0}, {0, 10}}, {0, 90}, CIERRE_ORTOGONAL);
    EXPECT_EQ(r.estado, kSinTocar);
    const Coords c = coords(*r.lista);
    ASSERT_GE(c.size(), 3u);
    // Only the first staircase is pinned: from (10, 0) it turns at (0, 0) to reach (0, 10).
    EXPECT_EQ(Coords(c.begin(), c.begin() + 3), (Coords{{10, 0}, {0, 0}, {0, 10}}));
}

TEST(EnvolventeRestringida, SquareOrthogonalHullSucceeds)
{
    const auto r = envolvente({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 90}, CIERRE_ORTOGONAL);
    EXPECT_EQ(r.estado, kSinTocar);
    EXPECT_GT(r.lista->Count(), 0);
}

TEST(EnvolventeRestringida, FractionalCoordinatesOrthogonalHullSucceeds)
{
    const auto r = envolvente({{10.25f, 0.5f}, {3.75f, 4.1f}, {0.5f, 10}, {-3.3f, 2.2f}, {4, -6.6f}},
                              {0, 90}, CIERRE_ORTOGONAL);
    EXPECT_EQ(r.estado, kSinTocar);
    EXPECT_GT(r.lista->Count(), 0);
}

TEST(EnvolventeRestringida, AxisPairsOfSelectedDirectionsUseTheOrthogonalStaircase)
{
    // (10, 1) and (10, 5) share a column: the orthogonal staircase takes both
    // and reports nothing, where the general one would report them aligned.
    const auto r = envolvente({{0, 0}, {10, 1}, {4, 10}, {10, 5}}, {0, 45, 90}, CIERRE_SELECCION);
    EXPECT_EQ(r.estado, kSinTocar);
    // The 45-degree staircases appear as the diagonal runs (4, 4)–(0, 0) and (0, 0)–(1, 1). The
    // axis pair gives (10, 5)–(4, 5)–(4, 10).
    EXPECT_EQ(coords(*r.lista), (Coords{{10, 1}, {10, 5}, {4, 5}, {4, 10}, {4, 10}, {4, 4}, {0, 0},
                                        {0, 0}, {1, 1}, {10, 1}}));
    EXPECT_TRUE(r.lista->interseccionRealizada);
}

TEST(EnvolventeRestringida, SelectedAxisDirectionsEqualTheOrthogonalHull)
{
    const auto orto = envolvente(kMuestra, {0, 90}, CIERRE_ORTOGONAL);
    // The selection is given as {90, 0} in that order. An axis-only selection must produce the
    // same points and sizes as the orthogonal kind, so the order of the angles does not matter.
    const auto sel = envolvente(kMuestra, {90, 0}, CIERRE_SELECCION);
    EXPECT_EQ(orto.estado, kSinTocar);
    EXPECT_EQ(coords(*sel.lista), coords(*orto.lista));
    EXPECT_EQ(tamanos(*sel.lista), tamanos(*orto.lista));
}

TEST(EnvolventeRestringida, AnyOtherKindIsTheSelectedDirectionsHull)
{
    const auto sel = envolvente(kMuestra, {0, 45, 90}, CIERRE_SELECCION);
    // 5 names no mode, and it must behave exactly like CIERRE_SELECCION, including the status.
    const auto otro = envolvente(kMuestra, {0, 45, 90}, static_cast<TCierre>(5));
    EXPECT_EQ(sel.estado, otro.estado);
    EXPECT_GT(sel.lista->Count(), 0);
    EXPECT_EQ(coords(*otro.lista), coords(*sel.lista));
}

TEST(EnvolventeRestringida, AlignedCandidatesGiveStatusOne)
{
    // Normals 90 and 135 meet (100, 200), (60, 180), (60, 170) and (20, 150):
    // two of them share x = 60.
    const auto r = envolvente({{100, 200}, {60, 180}, {60, 170}, {20, 150}}, {0, 45},
                              CIERRE_SELECCION);
    // The aligned report is written through the pointer, yet a hull is still returned.
    EXPECT_EQ(r.estado, AuxiliarFunctions::SALIDA_ALINEADOS);
    EXPECT_GT(r.lista->Count(), 0);
}

// The defaults give the orthogonal kind with normals 0 and 90, so most rows only list points and
// the expected result.
struct CasoEspecial {
    const char* nombre;
    Coords puntos;
    Coords esperado;
    bool repetidos;
    std::vector<float> angulos = {0, 90};
    TCierre modo = CIERRE_ORTOGONAL;
};

// Gives gtest a readable name for each instance.
std::ostream& operator<<(std::ostream& os, const CasoEspecial& c)
{
    return os << c.nombre;
}

class EnvolventeEspecial : public ::testing::TestWithParam<CasoEspecial> {};

TEST_P(EnvolventeEspecial, MirroredStaircasesOfThreeOrFourPoints)
{
    const CasoEspecial& c = GetParam();
    const auto r = envolvente(c.puntos, c.angulos, c.modo);
    // Unlike ordinary runs, these cases must write SALIDA_CORRECTA rather than leave kSinTocar.
    EXPECT_EQ(r.estado, AuxiliarFunctions::SALIDA_CORRECTA);
    EXPECT_EQ(coords(*r.lista), c.esperado);
    EXPECT_EQ(tamanos(*r.lista), std::vector<float>(c.esperado.size(), 3.0f));
    EXPECT_EQ(r.lista->getRepetidos(), c.repetidos);
}

// Three collinear points give an empty hull. The four-point case keeps only entries three to five
// of the first staircase, and that piece has repeats.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnvolventeEspecial,
    ::testing::Values(
        CasoEspecial{"three points: nothing", {{0, 0}, {5, 5}, {10, 10}}, {}, false},
        CasoEspecial{"four points: third to fifth of the first staircase",
                     {{0, 0}, {5, 5}, {5, 10}, {10, 10}}, {{5, 5}, {5, 0}, {0, 0}}, true},
        // Normals 109, 129, 289, 309: the two general staircases that are not
        // null find (1, 1) and (5, 1) in one row and report it, yet the special
        // case ends with status 0.
        CasoEspecial{"three points: an aligned report is reset", {{1, 1}, {5, 1}, {6, 6}}, {},
                     false, {39, 19}, CIERRE_SELECCION}));

// Opposite pairs are staircases i and i + n/2; the result strings the first
// half (a merged pair in the place of its first staircase), then the second
// staircases of the pairs left unmerged.
struct CasoOpuestas {
    // Printed as the instance name.
    const char* nombre;
    Coords puntos;
    std::vector<float> angulos;
    TCierre modo;
    // The whole expected output, in the order given by the comment above.
    Coords esperado;
    // The expected value of interseccionRealizada. It is false when a pair could not be merged.
    bool interseccion;
};

std::ostream& operator<<(std::ostream& os, const CasoOpuestas& c)
{
    return os << c.nombre;
}

class EnvolventeOpuestas : public ::testing::TestWithParam<CasoOpuestas> {};

TEST_P(EnvolventeOpuestas, PairsAreMergedOrLeftWhole)
{
    const CasoOpuestas& c = GetParam();
    const auto r = envolvente(c.puntos, c.angulos, c.modo);
    // None of these runs writes the status.
    EXPECT_EQ(r.estado, kSinTocar);
    EXPECT_EQ(coords(*r.lista), c.esperado);
    EXPECT_EQ(r.lista->interseccionRealizada, c.interseccion);
    EXPECT_TRUE(r.lista->getRepetidos());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EnvolventeOpuestas,
    ::testing::Values(
        // Staircases 1 (north to west) and 3 (south to east) meet three times:
        // both stay whole and the merge is reported as failed.
        CasoOpuestas{"a pair crossing three times stays unmerged",
                     {{3, 4}, {9, 9}, {4, 9}, {8, 8}, {4, 1}},
                     {0, 90},
                     CIERRE_ORTOGONAL,
                     {{9, 9}, {4, 9}, {4, 4}, {3, 4}, {3, 4}, {4, 4}, {4, 1}, {4, 1}, {4, 8}, {8, 8},
                      {8, 9}, {9, 9}},
                     false},
        // Six normals 0, 90, 135, 180, 270, 315: staircase 1 (90 to 135) crosses
        // its opposite 4 (270 to 315) once at (8, 6); staircase 3 (180 to 270)
        // is the second of the pair it forms with the null staircase 0.
        CasoOpuestas{"six normals: staircase 1 merges with staircase 4",
                     {{12, 8}, {4, 6}, {5, 3}, {4, 4}},
                     {0, 45, 90},
                     CIERRE_SELECCION,
                     {{4, 6}, {8, 6}, {5, 3}, {4, 6}, {4, 4}, {5, 4}, {5, 3}},
                     true}));

TEST(EnvolventeRestringida, NoAcceptedAngleGivesAnEmptyHullAndLeavesTheStatus)
{
    // Neither 200 nor -5 is accepted as a normal. The result is an empty list whose flags are both
    // true, and the status is left untouched.
    const auto r = envolvente(kMuestra, {200, -5}, CIERRE_SELECCION);
    EXPECT_EQ(r.lista->Count(), 0);
    EXPECT_TRUE(r.lista->getRepetidos());
    EXPECT_TRUE(r.lista->interseccionRealizada);
    EXPECT_EQ(r.estado, kSinTocar);
}

TEST(EnvolventeRestringida, SinglePairOfNormalsFails)
{
    // 10 and 190 are one opposite pair. With only that pair the run fails with SALIDA_ERROR and an
    // empty list.
    const auto r = envolvente(kMuestra, {10, 190}, CIERRE_SELECCION);
    EXPECT_EQ(r.lista->Count(), 0);
    EXPECT_EQ(r.estado, AuxiliarFunctions::SALIDA_ERROR);
}

TEST(EnvolventeRestringida, EmptyPointListGivesAnEmptyHullForEveryKind)
{
    // The same empty-input rule holds for all three named kinds; the streamed modo labels a
    // failure.
    for (TCierre modo : {CIERRE_ORTOGONAL, CIERRE_TODAS, CIERRE_SELECCION}) {
        const auto r = envolvente({}, {0, 45, 90}, modo);
        EXPECT_EQ(r.lista->Count(), 0) << modo;
        EXPECT_EQ(r.estado, kSinTocar) << modo;
    }
}

TEST(EnvolventeRestringida, FailedStaircaseStopsWithAnEmptyHull)
{
    // The second staircase (north to west) would need two million steps.
    const auto r = envolvente({{10, 0}, {0, 2000000}, {-10, 0}, {0, -10}}, {0, 90},
                              CIERRE_ORTOGONAL);
    EXPECT_EQ(r.estado, AuxiliarFunctions::SALIDA_ERROR);
    EXPECT_EQ(r.lista->Count(), 0);
    // The failed run returns a list with no repeats flagged, unlike the empty result for
    // unaccepted angles.
    EXPECT_FALSE(r.lista->getRepetidos());
}

// ---------------------------------------------------------------------------
// Helpers of the driver

TEST(EsDirOrto, OnlyTheFourAxisAngles)
{
    // Only the angle field decides. (1, 1) with angle 0 passes, while 360 and -90 fail, so angles
    // are not wrapped.
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f})
        EXPECT_TRUE(EsDirOrto(_direction{Direction_2(1, 1), a})) << a;
    for (float a : {45.0f, 90.5f, 360.0f, -90.0f})
        EXPECT_FALSE(EsDirOrto(_direction{Direction_2(1, 0), a})) << a;
}

TEST(Inversos, MirroredStaircasesHoldingEveryPoint)
{
    // b walks from (0, 0) to (10, 10), and a walks back over the mirrored corners. Both hold every
    // one of the three points.
    const ListOfPoints puntos = lista({{0, 0}, {5, 5}, {10, 10}});
    const ListOfPoints a = lista({{10, 10}, {10, 5}, {5, 5}, {5, 0}, {0, 0}});
    const ListOfPoints b = lista({{0, 0}, {0, 5}, {5, 5}, {5, 10}, {10, 10}});
    EXPECT_TRUE(Inversos(a, b, puntos));
    EXPECT_FALSE(Inversos(a, lista({{0, 0}, {5, 5}, {10, 10}}), puntos));  // lengths differ
    EXPECT_FALSE(Inversos(a, b, lista({{0, 0}, {7, 7}})));                   // a point missing
    // A list compared with itself runs the same way and is therefore not an inverse.
    EXPECT_FALSE(Inversos(a, a, puntos));                                     // same direction
}
