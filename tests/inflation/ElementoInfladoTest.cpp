/*
 * Tests ElementoInflado: the hull it builds from its points, how AddPoligono treats a repeated
 * polygon, how InterseccionDePoligonos splits the added polygons at their crossings, and which
 * edges SegmentosResultado keeps inside the hull. The free function PoligonosSeSolapan is tested
 * as well. Each test builds an element from a point list and adds polygons in order, and then may
 * split before asking for segments. The expected vertex lists fix both the inserted points and
 * their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Poligonos.h"
#include "inflation/ElementoInflado.h"

using namespace prueba;

// The hull starts at (0, 0) and runs counter-clockwise. Its points get size 4 and allow repeats,
// with cursor and state at 0, whatever the input sizes were.
TEST(ElementoInflado, HullCounterClockwiseFromTheSmallestPointWithDotSizeFour)
{
    const ElementoInflado e(lista({{40, 100}, {0, 0}, {100, 30}}));
    const ListOfPoints h = e.getPuntosEnvolvente();
    EXPECT_EQ(coords(h), (Coords{{0, 0}, {100, 30}, {40, 100}}));
    EXPECT_EQ(coords(e.getEnvolvente()), coords(h));
    for (const _myPoint& p : h)
        EXPECT_EQ(p.r, 4.0f);
    EXPECT_TRUE(h.getRepetidos());
    EXPECT_EQ(h.getPasoAnimacion(), 0);
    EXPECT_EQ(h.getEstadoSalida(), 0);
}

// (50, 0) lies on the bottom edge and (50, 20) is interior, so both are dropped: collinear points
// on a hull edge are not kept.
TEST(ElementoInflado, HullKeepsOnlyExtremePoints)
{
    const ElementoInflado e(lista({{50, 0}, {0, 0}, {100, 0}, {50, 20}, {0, 100}, {100, 100}}));
    EXPECT_EQ(coords(e.getPuntosEnvolvente()), (Coords{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
}

// Forty points nearly on one line with fractional float coordinates; the hull must start at the
// first one, which has the smallest x.
TEST(ElementoInflado, HullOfNearlyCollinearFractionalPointsIsConvex)
{
    Coords p;
    for (int i = 0; i < 40; ++i) {
        const float x = 0.1f * static_cast<float>(i) + 10.3f;
        p.emplace_back(x, x / 3.0f + 0.7f);
    }
    const ElementoInflado e(lista(p));
    const std::vector<Point_2>& h = e.getEnvolvente().container();
    ASSERT_GE(h.size(), 2u);
    EXPECT_EQ(h.front(), Point_2(10.3f, 10.3f / 3.0f + 0.7f));
    if (h.size() >= 3) {
        // Every input point inside or on the hull, decided exactly.
        for (auto [x, y] : p)
            for (std::size_t i = 0; i < h.size(); ++i) {
                const Point_2& a = h[i];
                const Point_2& b = h[(i + 1) % h.size()];
                // Cross product of edge a→b with a→p in double. A value of 0 or more puts p on the
                // left of or on the edge, which is inside a counter-clockwise hull.
                const double giro = (static_cast<double>(b.x()) - a.x()) * (static_cast<double>(y) - a.y()) -
                                    (static_cast<double>(b.y()) - a.y()) * (static_cast<double>(x) - a.x());
                EXPECT_GE(giro, 0.0);
            }
    }
}

// Three equal points give a one-vertex hull, and no polygon edge then counts as inside it.
TEST(ElementoInflado, AllPointsEqualGiveOneVertexAndNoSegment)
{
    ElementoInflado e(lista({{5, 5}, {5, 5}, {5, 5}}, 3.0f, true));
    EXPECT_EQ(coords(e.getPuntosEnvolvente()), (Coords{{5, 5}}));
    e.AddPoligono(poligono({{5, 5}, {6, 5}, {6, 6}}));
    EXPECT_TRUE(e.SegmentosResultado().empty());
}

// Contains accepts the same cyclic order from any start, so the rotated polygon is not added
// again. The reversed order is a different polygon and is added as a second one.
TEST(ElementoInflado, ContainsMatchesRotationsNotReversals)
{
    ElementoInflado e(lista({{0, 0}, {100, 0}, {0, 100}}));
    const Poligono p = poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FALSE(e.Contains(p));
    e.AddPoligono(p);
    e.AddPoligono(poligono({{10, 10}, {0, 10}, {0, 0}, {10, 0}}));
    EXPECT_EQ(e.getPoligonos().size(), 1u);
    EXPECT_TRUE(e.Contains(poligono({{10, 0}, {10, 10}, {0, 10}, {0, 0}})));
    e.AddPoligono(poligono({{0, 10}, {10, 10}, {10, 0}, {0, 0}}));
    EXPECT_EQ(e.getPoligonos().size(), 2u);
}

// ---------------------------------------------------------------------------
// Splitting at crossings and result segments.

struct CasoCorte {
    std::string nombre;
    Coords triangulo;
    std::vector<Coords> poligonos;
    // The polygons as InterseccionDePoligonos leaves them.
    std::vector<Coords> partidos;   // after InterseccionDePoligonos
    // Each result segment as its two ends, in output order.
    std::vector<Coords> segmentos;  // then SegmentosResultado
};

void PrintTo(const CasoCorte& c, std::ostream* os)
{
    *os << c.nombre;
}

class CorteDePoligonos : public ::testing::TestWithParam<CasoCorte> {};

TEST_P(CorteDePoligonos, SplitsAndKeepsEdgesInsideTheHull)
{
    const CasoCorte& c = GetParam();
    ElementoInflado e(lista(c.triangulo));
    for (const Coords& p : c.poligonos)
        e.AddPoligono(poligono(p));
    e.InterseccionDePoligonos();
    std::vector<Coords> partidos;
    for (const Poligono& p : e.getPoligonos())
        partidos.push_back(coords(p));
    EXPECT_EQ(partidos, c.partidos);
    EXPECT_EQ(coords(e.SegmentosResultado()), c.segmentos);
    // Result segments allow repeats and keep dot size 3 on their points.
    for (const auto& s : e.SegmentosResultado()) {
        EXPECT_TRUE(s->getRepetidos());
        for (const _myPoint& p : *s)
            EXPECT_EQ(p.r, 3.0f);
    }
}

// kR1 and kR3 overlap on 0..40 × 0..30, while kR2 only shares edge lines with them at x = 40 and y
// = 30.
const Coords kR1{{0, 0}, {100, 0}, {100, 30}, {0, 30}};
const Coords kR2{{100, 30}, {100, 100}, {40, 100}, {40, 30}};
const Coords kR3{{40, 100}, {0, 100}, {0, 0}, {40, 0}};

// In TocanPorUnLado the rectangles only share x = 50, so nothing is inserted. The shared edge
// comes out once from each polygon, together with the bottom edges lying on the hull, while edges
// outside the triangle are dropped. In DosVertices, (90, 90) is outside the triangle, so the
// second polygon gives no segment.
INSTANTIATE_TEST_SUITE_P(
    Casos, CorteDePoligonos,
    ::testing::Values(
        CasoCorte{"TocanPorUnLado",
                  {{0, 0}, {100, 0}, {50, 100}},
                  {{{100, 0}, {100, 100}, {50, 100}, {50, 0}}, {{50, 100}, {0, 100}, {0, 0}, {50, 0}}},
                  {{{100, 0}, {100, 100}, {50, 100}, {50, 0}}, {{50, 100}, {0, 100}, {0, 0}, {50, 0}}},
                  {{{50, 100}, {50, 0}}, {{50, 0}, {100, 0}}, {{0, 0}, {50, 0}}, {{50, 0}, {50, 100}}}},
        CasoCorte{"TresRectangulos",
                  {{0, 0}, {100, 30}, {40, 100}},
                  {kR1, kR2, kR3},
                  {{{0, 0}, {40, 0}, {100, 0}, {100, 30}, {40, 30}, {0, 30}},
                   kR2,
                   {{40, 100}, {0, 100}, {0, 30}, {0, 0}, {40, 0}, {40, 30}}},
                  {{{100, 30}, {40, 30}}, {{40, 100}, {40, 30}}, {{40, 30}, {100, 30}}, {{40, 30}, {40, 100}}}},
        // X and Y both overlap Z but not each other: Z keeps only the
        // crossings of Y, the last partner before it.
        CasoCorte{"ZSeSolapaConAmbos",
                  {{0, 0}, {100, 0}, {0, 100}},
                  {{{0, 0}, {20, 0}, {20, 20}, {0, 20}},
                   {{40, 0}, {60, 0}, {60, 20}, {40, 20}},
                   {{10, 10}, {50, 10}, {50, 30}, {10, 30}}},
                  {{{0, 0}, {20, 0}, {20, 10}, {20, 20}, {10, 20}, {0, 20}},
                   {{40, 0}, {60, 0}, {60, 20}, {50, 20}, {40, 20}, {40, 10}},
                   {{10, 10}, {40, 10}, {50, 10}, {50, 20}, {50, 30}, {10, 30}}},
                  {{{0, 0}, {20, 0}},
                   {{20, 0}, {20, 10}},
                   {{20, 10}, {20, 20}},
                   {{20, 20}, {10, 20}},
                   {{10, 20}, {0, 20}},
                   {{0, 20}, {0, 0}},
                   {{40, 0}, {60, 0}},
                   {{60, 0}, {60, 20}},
                   {{60, 20}, {50, 20}},
                   {{50, 20}, {40, 20}},
                   {{40, 20}, {40, 10}},
                   {{40, 10}, {40, 0}},
                   {{10, 10}, {40, 10}},
                   {{40, 10}, {50, 10}},
                   {{50, 10}, {50, 20}},
                   {{50, 20}, {50, 30}},
                   {{50, 30}, {10, 30}},
                   {{10, 30}, {10, 10}}}},
        // Only the two ends are tested; a two-vertex polygon has both edges.
        CasoCorte{"DosVertices",
                  {{0, 0}, {100, 0}, {0, 100}},
                  {{{10, 10}, {20, 10}}, {{90, 90}, {10, 20}}},
                  {{{10, 10}, {20, 10}}, {{90, 90}, {10, 20}}},
                  {{{10, 10}, {20, 10}}, {{20, 10}, {10, 10}}}},
        // A zero-length edge inside the hull still gives its segment.
        CasoCorte{"AristaNula",
                  {{0, 0}, {100, 0}, {0, 100}},
                  {{{10, 10}, {10, 10}, {20, 10}}},
                  {{{10, 10}, {10, 10}, {20, 10}}},
                  {{{10, 10}, {10, 10}}, {{10, 10}, {20, 10}}, {{20, 10}, {10, 10}}}}),
    [](const auto& info) { return info.param.nombre; });

// Without splitting, only edges already inside the hull as they stand come out: two of kR2's
// edges.
TEST(ElementoInflado, SegmentsWithoutSplittingFirst)
{
    ElementoInflado e(lista({{0, 0}, {100, 30}, {40, 100}}));
    for (const Coords& p : {kR1, kR2, kR3})
        e.AddPoligono(poligono(p));
    EXPECT_EQ(coords(e.SegmentosResultado()), (std::vector<Coords>{{{40, 100}, {40, 30}}, {{40, 30}, {100, 30}}}));
}

// With no polygons, splitting does nothing and no segment is produced.
TEST(ElementoInflado, WithoutPolygonsNothingHappens)
{
    ElementoInflado e(lista({{0, 0}, {100, 0}, {0, 100}}));
    e.InterseccionDePoligonos();
    EXPECT_TRUE(e.getPoligonos().empty());
    EXPECT_TRUE(e.SegmentosResultado().empty());
}

// A crossing with no float of its own is rounded to the nearest float, the
// same point in both polygons.
TEST(ElementoInflado, CrossingIsTheNearestFloatToTheExactPoint)
{
    ElementoInflado e(lista({{0, 0}, {100, 0}, {0, 100}}));
    e.AddPoligono(poligono({{0, 0}, {3, 0}, {3, 3}, {0, 1}}));
    e.AddPoligono(poligono({{1, -1}, {2, -1}, {2, 5}, {1, 5}}));
    e.InterseccionDePoligonos();
    const Poligono& a = e.getPoligonos()[0];
    const Poligono& b = e.getPoligonos()[1];
    // The edge (3, 3)–(0, 1) meets x = 1 at y = 5/3 and x = 2 at y = 7/3.
    const Point_2 x1(1.0f, 5.0f / 3.0f);
    const Point_2 x2(2.0f, 7.0f / 3.0f);
    const auto tiene = [](const Poligono& p, const Point_2& q) {
        return std::find(p.container().begin(), p.container().end(), q) != p.container().end();
    };
    // Both polygons hold the very same float points, so the crossing is not rounded differently on
    // each side.
    EXPECT_TRUE(tiene(a, x1));
    EXPECT_TRUE(tiene(a, x2));
    EXPECT_TRUE(tiene(b, x1));
    EXPECT_TRUE(tiene(b, x2));
}

// ---------------------------------------------------------------------------
// The overlap test.

struct CasoSolape {
    std::string nombre;
    Coords p, q;
    bool solapan;
};

void PrintTo(const CasoSolape& c, std::ostream* os)
{
    *os << c.nombre;
}

class Solape : public ::testing::TestWithParam<CasoSolape> {};

// Overlap is checked in both argument orders, and the answer must not depend on the order.
TEST_P(Solape, InteriorsOverlap)
{
    const CasoSolape& c = GetParam();
    EXPECT_EQ(PoligonosSeSolapan(poligono(c.p), poligono(c.q)), c.solapan);
    EXPECT_EQ(PoligonosSeSolapan(poligono(c.q), poligono(c.p)), c.solapan);
}

// A quadrilateral of the inflation with fractional apexes (sides at 130 and
// 140 degrees on the edge (100, 0)–(0, 100)).
const Point_2 kP1(54.3714f, 54.3714f);
const Coords kCuadrilatero{{100, 0}, {kP1.x(), kP1.y()}, {0, 100}, {45.6286f, 45.6286f}};
const Coords kCuadrado{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Touching along a side, at a vertex or at a vertex on a side is not overlap; only shared interior
// area counts, in either winding. Polygons with no area, the bow-tie and the empty polygon never
// overlap anything.
INSTANTIATE_TEST_SUITE_P(
    Casos, Solape,
    ::testing::Values(
        CasoSolape{"CuadradoEnElVerticeFraccionario",
                   kCuadrilatero,
                   {{kP1.x(), kP1.y()}, {kP1.x() + 10, kP1.y()}, {kP1.x() + 10, kP1.y() + 10}, {kP1.x(), kP1.y() + 10}},
                   false},
        CasoSolape{"CuadradoQueLoCorta",
                   kCuadrilatero,
                   {{kP1.x() - 5, kP1.y() - 5}, {kP1.x() + 10, kP1.y() - 5}, {kP1.x() + 10, kP1.y() + 10},
                    {kP1.x() - 5, kP1.y() + 10}},
                   true},
        CasoSolape{"TocanPorUnLado", kCuadrado, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, false},
        CasoSolape{"VerticeSobreUnLado", kCuadrado, {{10, 5}, {20, 0}, {20, 10}}, false},
        CasoSolape{"Solapan", kCuadrado, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, true},
        CasoSolape{"UnoDentroDelOtro", kCuadrado, {{2, 2}, {3, 2}, {3, 3}}, true},
        CasoSolape{"SentidoHorario", kCuadrado, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}, true},
        // Repeated vertices and crossing points inserted against their edge
        // do not change the interior.
        CasoSolape{"VerticesRepetidos", kCuadrado, {{5, 5}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 15}}, true},
        CasoSolape{"PuntosAlReves", kCuadrado, {{5, 5}, {12, 5}, {8, 5}, {15, 5}, {15, 15}, {5, 15}}, true},
        CasoSolape{"SinArea", kCuadrado, {{5, 5}, {15, 5}, {5, 5}}, false},
        CasoSolape{"PajaritaNoSimple", kCuadrado, {{5, 5}, {15, 15}, {15, 5}, {5, 15}}, false},
        CasoSolape{"Vacio", kCuadrado, {}, false}),
    [](const auto& info) { return info.param.nombre; });

TEST(ElementoInflado, NonSimpleSplitPolygonDoesNotStopTheWalk)
{
    // The third polygon crosses back over itself; the pair walk goes on.
    ElementoInflado e(lista({{0, 0}, {100, 0}, {0, 100}}));
    e.AddPoligono(poligono(kCuadrado));
    e.AddPoligono(poligono({{5, 5}, {15, 15}, {15, 5}, {5, 15}}));
    e.AddPoligono(poligono({{5, 2}, {8, 2}, {8, 8}, {5, 8}}));
    EXPECT_NO_THROW(e.InterseccionDePoligonos());
    // The bow-tie does not count as overlapping the square, so both are left as they were while
    // the third polygon is still processed.
    EXPECT_EQ(coords(e.getPoligonos()[0]), kCuadrado);
    EXPECT_EQ(coords(e.getPoligonos()[1]), (Coords{{5, 5}, {15, 15}, {15, 5}, {5, 15}}));
}

// A zero-length edge lying on the edge being split overlaps it and inserts
// nothing: the vertex it stands on comes in once from each of the two real
// edges that meet there, as for any vertex inside an edge, and no third time.
TEST(ElementoInflado, ZeroLengthEdgeOnTheSplitEdgeAddsNothing)
{
    ElementoInflado e(lista({{-10, -10}, {30, -10}, {0, 30}}));
    e.AddPoligono(poligono({{5, 0}, {5, 0}, {15, 5}, {5, 15}}));
    e.AddPoligono(poligono(kCuadrado));
    e.InterseccionDePoligonos();
    ASSERT_EQ(e.getPoligonos().size(), 2u);
    // (10, 2.5) and (5, 10) are where its edges cross the square's sides. (10, 10), the square's
    // corner on its edge, comes in twice, once from each square edge that meets there.
    EXPECT_EQ(coords(e.getPoligonos()[0]),
              (Coords{{5, 0}, {5, 0}, {10, 2.5f}, {15, 5}, {10, 10}, {10, 10}, {5, 15}, {5, 10}}));
    // (5, 0) comes in twice on the bottom side, once from each real edge meeting there, and none
    // from the zero-length edge.
    EXPECT_EQ(coords(e.getPoligonos()[1]),
              (Coords{{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 2.5f}, {10, 10}, {5, 10}, {0, 10}}));
}
