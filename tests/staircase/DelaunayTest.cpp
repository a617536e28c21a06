/*
 * Checks the triangulation that AuxiliarFunctions::Delaunay appends to a vector of point lists.
 * Small table cases fix the triangle count and the state of each triangle. Further tests pin the
 * corner order, the dot size, the appending behaviour and an exact match with a plain float CGAL
 * triangulation. The robustness tests pass nearly degenerate inputs to ExpectDelaunayValida, which
 * checks the result with exact rational areas, a Graham–Andrew hull and the exact in-circle
 * predicate. Triangular is the path every test takes except the appending one.
 */
#include <gtest/gtest.h>

#include <CGAL/Cartesian.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Exact_rational.h>
#include <CGAL/ch_graham_andrew.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/support/Listas.h"
#include "tests/support/Nubes.h"
#include "staircase/Delaunay.h"

using namespace prueba;

namespace {

using Triangulos = std::vector<std::unique_ptr<ListOfPoints>>;

// Starts from an empty vector so the result holds only the new triangles;
// AppendsAfterWhatTheListHeld shows that entries already in the vector are kept ahead of them.
Triangulos Triangular(const ListOfPoints& l)
{
    Triangulos t;
    AuxiliarFunctions::Delaunay(l, &t);
    return t;
}

}  // namespace

// One small input: nombre doubles as the test name, repetidos is handed to lista, and triangulos
// is the expected count.
struct CasoPequeno {
    std::string nombre;
    Coords puntos;
    bool repetidos;
    std::size_t triangulos;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoPequeno& c, std::ostream* os)
{
    *os << c.nombre;
}

class DelaunayPequeno : public ::testing::TestWithParam<CasoPequeno> {};

TEST_P(DelaunayPequeno, NumberOfTrianglesAndCounterClockwiseCorners)
{
    const CasoPequeno& c = GetParam();
    // The repetition flag passed in does not carry over: every triangle is still expected to
    // report getRepetidos() false.
    const Triangulos t = Triangular(lista(c.puntos, 3.0f, c.repetidos));
    ASSERT_EQ(t.size(), c.triangulos);
    for (const auto& tri : t) {
        ASSERT_EQ(tri->Count(), 3);
        const auto v = tri->getList();
        // A LEFT_TURN orientation means the corners run counter-clockwise; a clockwise or flat
        // triangle fails here.
        EXPECT_EQ(CGAL::orientation(v[0].punto, v[1].punto, v[2].punto), CGAL::LEFT_TURN);
        EXPECT_FALSE(tri->getRepetidos());
        EXPECT_EQ(tri->getPasoAnimacion(), 0);
        EXPECT_EQ(tri->getEstadoSalida(), AuxiliarFunctions::SALIDA_CORRECTA);
        EXPECT_TRUE(tri->interseccionRealizada);
    }
}

// Fewer than three points, or only collinear ones, give no triangle. A repeated corner counts
// once, so four entries with (0, 0) twice still give 1. The counts follow 2n − h − 2: four convex
// points give 2·4 − 4 − 2 = 2, and one interior point gives 2·4 − 3 − 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Casos, DelaunayPequeno,
    ::testing::Values(CasoPequeno{"Vacia", {}, false, 0}, CasoPequeno{"UnPunto", {{1, 1}}, false, 0},
                      CasoPequeno{"DosPuntos", {{1, 1}, {5, 2}}, false, 0},
                      CasoPequeno{"TresAlineados", {{0, 0}, {5, 5}, {10, 10}}, false, 0},
                      CasoPequeno{"Triangulo", {{0, 0}, {10, 0}, {0, 10}}, false, 1},
                      CasoPequeno{"TrianguloConRepetido", {{0, 0}, {10, 0}, {0, 0}, {0, 10}}, true, 1},
                      CasoPequeno{"CuatroConvexos", {{0, 0}, {10, 0}, {11, 9}, {0, 10}}, false, 2},
                      CasoPequeno{"PuntoInterior", {{0, 0}, {10, 0}, {0, 10}, {3, 3}}, false, 3}),
    [](const auto& info) { return info.param.nombre; });

TEST(Delaunay, TriangleHoldsTheInputPointsWithDotSizeThree)
{
    // The input carries size 4.0f, yet the corners are expected at 3.0f, so the output size does
    // not come from the input.
    const Triangulos t = Triangular(lista({{0, 0}, {10, 0}, {0, 10}}, 4.0f));
    ASSERT_EQ(t.size(), 1u);
    Coords c = coords(*t[0]);
    // The starting corner is the library's; the cycle is counter-clockwise.
    std::rotate(c.begin(), std::find(c.begin(), c.end(), Par{0, 0}), c.end());
    EXPECT_EQ(c, (Coords{{0, 0}, {10, 0}, {0, 10}}));
    for (const _myPoint& p : *t[0])
        EXPECT_EQ(p.r, 3.0f);
}

TEST(Delaunay, InnerPointIsACornerOfEveryTriangle)
{
    // With one interior point and three triangles, each triangle must have (3, 3) as a corner: the
    // triangles fan around it.
    for (const Coords& c : coords(Triangular(lista({{0, 0}, {10, 0}, {0, 10}, {3, 3}}))))
        EXPECT_NE(std::find(c.begin(), c.end(), Par{3, 3}), c.end());
}

TEST(Delaunay, AppendsAfterWhatTheListHeld)
{
    Triangulos t;
    // This one-point list must stay at index 0. The convex quadrilateral then adds its 2
    // triangles, making 3.
    t.push_back(std::make_unique<ListOfPoints>(lista({{7, 7}})));
    AuxiliarFunctions::Delaunay(lista({{0, 0}, {10, 0}, {11, 9}, {0, 10}}), &t);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(coords(*t[0]), (Coords{{7, 7}}));
}

// On small whole coordinates the single-precision tests are exact, so the
// triangles, their order and their corners' order are those of a plain float
// triangulation fed in the same order.
TEST(Delaunay, MatchesTheFloatTriangulationOnSmallWholeCoordinates)
{
    // The fixed seed makes the run repeatable. Whole coordinates in 0..19 may repeat among the 60
    // points.
    std::mt19937 azar(7);
    std::uniform_int_distribution<int> coord(0, 19);
    Coords dispersos;
    for (int i = 0; i < 60; ++i)
        dispersos.emplace_back(coord(azar), coord(azar));
    Coords rejilla;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            rejilla.emplace_back(static_cast<float>((x * 7) % 20), static_cast<float>((y * 3 + x) % 20));

    for (const Coords& puntos : {dispersos, rejilla}) {
        // The points are inserted in the same order, and faces and vertex indices are read in
        // iteration order. The comparison covers the whole vector, so order matters as much as
        // content.
        CGAL::Delaunay_triangulation_2<CGAL::Cartesian<float>> flotante;
        for (auto [x, y] : puntos)
            flotante.insert(CGAL::Cartesian<float>::Point_2(x, y));
        std::vector<Coords> esperado;
        for (auto f = flotante.finite_faces_begin(); f != flotante.finite_faces_end(); ++f) {
            Coords cara;
            for (int k = 0; k < 3; ++k)
                cara.emplace_back(f->vertex(k)->point().x(), f->vertex(k)->point().y());
            esperado.push_back(cara);
        }
        EXPECT_EQ(coords(Triangular(lista(puntos))), esperado);
    }
}

// ---------------------------------------------------------------------------
// Nearly degenerate input must still give a valid Delaunay triangulation.

namespace {

using Predicados = CGAL::Exact_predicates_inexact_constructions_kernel;
using PuntoD = Predicados::Point_2;
using Q = CGAL::Exact_rational;

// Turns a float pair into an exact-predicates point; float to double loses nothing.
PuntoD D(const Par& p)
{
    return PuntoD(p.first, p.second);
}

// Twice the signed area, computed in exact rationals, is positive for counter-clockwise corners.
// For example, (0, 0), (10, 0), (0, 10) gives 10·10 − 0·0 = 100.
Q DobleArea(const Par& a, const Par& b, const Par& c)
{
    return (Q(b.first) - Q(a.first)) * (Q(c.second) - Q(a.second)) -
           (Q(c.first) - Q(a.first)) * (Q(b.second) - Q(a.second));
}

// Every triangle counter-clockwise, no edge used twice in one direction, the
// triangles filling the hull exactly, each distinct point used, 2n − h − 2
// triangles, and no corner of a neighbour strictly inside a circumcircle.
void ExpectDelaunayValida(const Coords& entrada)
{
    // Duplicates are dropped, because the triangulation is expected to use each distinct point
    // exactly once.
    const std::set<Par> distintos(entrada.begin(), entrada.end());
    const Triangulos t = Triangular(lista(entrada));

    std::vector<PuntoD> pd;
    for (const Par& p : distintos)
        pd.push_back(D(p));
    std::vector<PuntoD> h;
    // The hull comes back counter-clockwise. Fanning from h[0] sums twice its area exactly.
    CGAL::ch_graham_andrew(pd.begin(), pd.end(), std::back_inserter(h));
    Q areaEnvolvente = 0;
    for (std::size_t i = 2; i < h.size(); ++i)
        areaEnvolvente += DobleArea({h[0].x(), h[0].y()}, {h[i - 1].x(), h[i - 1].y()}, {h[i].x(), h[i].y()});
    // This counts every distinct point lying on a hull edge, collinear ones included. That is the
    // h of the count formula below.
    std::size_t enBorde = 0;
    for (const PuntoD& p : pd)
        for (std::size_t i = 0; i < h.size(); ++i)
            if (Predicados::Segment_2(h[i], h[(i + 1) % h.size()]).has_on(p)) {
                ++enBorde;
                break;
            }

    // For Rejilla(20, 10) there are 400 points and 76 on the border, so 800 − 76 − 2 = 722, which
    // is two triangles per each of the 19·19 cells. The subtraction is unsigned, so the input
    // needs at least three non-collinear points.
    ASSERT_EQ(t.size(), 2 * distintos.size() - enBorde - 2);
    // Maps each directed edge to the corner opposite it. The emplace fails if a directed edge
    // appears twice, which catches overlapping or wrongly oriented triangles.
    std::map<std::pair<Par, Par>, Par> opuesto;
    std::set<Par> usados;
    Q area = 0;
    for (const auto& tri : t) {
        const Coords c = coords(*tri);
        ASSERT_EQ(c.size(), 3u);
        ASSERT_GT(DobleArea(c[0], c[1], c[2]), 0);
        area += DobleArea(c[0], c[1], c[2]);
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(distintos.count(c[k]));
            usados.insert(c[k]);
            ASSERT_TRUE(opuesto.emplace(std::pair{c[k], c[(k + 1) % 3]}, c[(k + 2) % 3]).second);
        }
    }
    // Equal exact areas, together with no repeated directed edge, mean the triangles tile the hull
    // with no gap.
    EXPECT_EQ(area, areaEnvolvente);
    EXPECT_EQ(usados.size(), distintos.size());
    // An edge whose reverse also appears is interior, and its twin's value is the neighbour's far
    // corner. Edges with no twin lie on the hull and are skipped. Each interior edge is checked
    // once from each side.
    for (const auto& [arista, w] : opuesto) {
        const auto gemela = opuesto.find({arista.second, arista.first});
        if (gemela == opuesto.end())
            continue;
        // The triangle (a, b, w) is counter-clockwise, so ON_POSITIVE_SIDE means strictly inside
        // its circumcircle. Cocircular ties are allowed.
        EXPECT_NE(CGAL::side_of_oriented_circle(D(arista.first), D(arista.second), D(w), D(gemela->second)),
                  CGAL::ON_POSITIVE_SIDE);
    }
}

// A lado × lado grid spaced paso apart. Every unit cell has four cocircular corners, which
// stresses tie handling. Rejilla(40, 7) gives 1600 points up to 273.
Coords Rejilla(int lado, float paso)
{
    Coords p;
    for (int i = 0; i < lado; ++i)
        for (int j = 0; j < lado; ++j)
            p.emplace_back(static_cast<float>(i) * paso, static_cast<float>(j) * paso);
    return p;
}

}  // namespace

TEST(DelaunayRobusta, WholeNumberGrids)
{
    ExpectDelaunayValida(Rejilla(20, 10.0f));
    ExpectDelaunayValida(Rejilla(40, 7.0f));
}

TEST(DelaunayRobusta, PointsOnACircle)
{
    ExpectDelaunayValida(CirculoYCentro(90));
}

TEST(DelaunayRobusta, NearlyCollinearFractionalPoints)
{
    Coords p;
    for (int i = 0; i < 200; ++i) {
        // 0.1f and the division by 3 are not exact in binary, so these points lie near one line
        // but not exactly on it. Float orientation tests can misjudge such points.
        const float x = 0.1f * static_cast<float>(i) + 10.3f;
        p.emplace_back(x, x / 3.0f + 0.7f);
    }
    ExpectDelaunayValida(p);
}

TEST(DelaunayRobusta, PointsAFewUlpsApart)
{
    ExpectDelaunayValida(RejillaDeUlps(8));
}

TEST(DelaunayRobusta, TenThousandRandomPoints)
{
    // A fixed seed gives 10000 repeatable real points in [0, 800) × [0, 800).
    std::mt19937 azar(2024);
    std::uniform_real_distribution<float> coord(0.0f, 800.0f);
    Coords p;
    for (int i = 0; i < 10000; ++i)
        p.emplace_back(coord(azar), coord(azar));
    ExpectDelaunayValida(p);
}
