/*
 * Tests ListOfPoints on its own: the defaults of a new list, the duplicate rule of Add under
 * setRepetidos, Delete, Clear, the step cursor, the row and column queries, Sort,
 * MonotonoCreciente and copies. Each test builds its own list with the lista helper and reads it
 * back with coords or tamanos, so the expected results are plain coordinate or size vectors. No
 * state is shared between tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/support/Listas.h"

using namespace prueba;

namespace {

// Used for coordinates that compare unequal to every float, itself included.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// A fresh list is empty, refuses repeats, has its step cursor at 0, reports SALIDA_CORRECTA, has
// interseccionRealizada set and contains no point.
TEST(ListOfPoints, NewListDefaults)
{
    ListOfPoints l;
    EXPECT_EQ(l.Count(), 0);
    EXPECT_FALSE(l.getRepetidos());
    EXPECT_EQ(l.getPasoAnimacion(), 0);
    EXPECT_EQ(l.getEstadoSalida(), AuxiliarFunctions::SALIDA_CORRECTA);
    EXPECT_TRUE(l.interseccionRealizada);
    EXPECT_FALSE(l.Contains(0, 0));
}

// The first point is always (x1, 5) with dot size 3; the second is (x2, y2) with size r2; esperado
// is the count after both Adds.
struct DuplicateCase {
    const char* nombre;
    bool repetidos;
    float x1;
    float x2, y2, r2;
    int esperado;
};

class DuplicateRule : public ::testing::TestWithParam<DuplicateCase> {};

// The begin() check shows that a refused second Add leaves the held point alone: in "same point
// refused" the second Add has size 4, yet the only point keeps 3.
TEST_P(DuplicateRule, SecondAddFollowsTheRule)
{
    const DuplicateCase& c = GetParam();
    ListOfPoints l;
    l.setRepetidos(c.repetidos);
    l.Add(c.x1, 5.0f, 3.0f);
    l.Add(c.x2, c.y2, c.r2);
    EXPECT_EQ(l.Count(), c.esperado) << c.nombre;
    EXPECT_EQ(l.begin()->r, 3.0f) << "the first point keeps its dot size";
}

// Equality is float ==, so -0 matches 0 and NaN never matches, even itself; with repeats allowed
// an equal point is kept as a second entry.
INSTANTIATE_TEST_SUITE_P(
    Casos, DuplicateRule,
    ::testing::Values(DuplicateCase{"same point refused", false, 0.0f, 0.0f, 5.0f, 4.0f, 1},
                      DuplicateCase{"same point with repeats", true, 0.0f, 0.0f, 5.0f, 4.0f, 2},
                      DuplicateCase{"negative zero equals zero", false, 0.0f, -0.0f, 5.0f, 3.0f, 1},
                      DuplicateCase{"nan never matches", false, kNaN, kNaN, 5.0f, 3.0f, 2},
                      DuplicateCase{"other point", false, 0.0f, 0.0f, 6.0f, 3.0f, 2}));

// The NaN point is held, but a lookup by == can never find it.
TEST(ListOfPoints, NanIsNeverContained)
{
    ListOfPoints l;
    l.Add(kNaN, 1.0f, 3.0f);
    EXPECT_FALSE(l.Contains(kNaN, 1.0f));
}

// Delete matches on coordinates only: size 99 still removes the first (1, 2) and leaves the later
// one; a point that is not held changes nothing.
TEST(ListOfPoints, DeleteRemovesOnlyTheFirstMatch)
{
    ListOfPoints l = lista({{1, 2}, {3, 4}, {1, 2}}, 3.0f, true);
    l.Delete(_myPoint{Point_2(1, 2), 99.0f});
    EXPECT_EQ(coords(l), (Coords{{3, 4}, {1, 2}}));
    l.Delete(_myPoint{Point_2(7, 7), 3.0f});
    EXPECT_EQ(coords(l), (Coords{{3, 4}, {1, 2}}));
}

// Clear drops the points but keeps repetidos, the step cursor, the exit state and
// interseccionRealizada, so two equal Adds afterwards still count 2.
TEST(ListOfPoints, ClearKeepsTheFields)
{
    ListOfPoints l = lista({{1, 1}, {2, 2}, {3, 3}}, 3.0f, true);
    l.Next();
    l.setEstadoSalida(AuxiliarFunctions::SALIDA_ERROR);
    l.interseccionRealizada = false;
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_TRUE(l.getRepetidos());
    EXPECT_EQ(l.getPasoAnimacion(), 1);
    EXPECT_EQ(l.getEstadoSalida(), AuxiliarFunctions::SALIDA_ERROR);
    EXPECT_FALSE(l.interseccionRealizada);
    l.Add(1, 1, 3);
    l.Add(1, 1, 3);
    EXPECT_EQ(l.Count(), 2);
}

// With one point Next stays at 0; with three it stops at 2, one less than the count, as the
// sequence {1, 2, 2} shows. After ResetAnimation, Previous does not go below 0.
TEST(ListOfPoints, StepCursorStaysWithinTheSegments)
{
    ListOfPoints uno = lista({{0, 0}});
    uno.Next();
    EXPECT_EQ(uno.getPasoAnimacion(), 0);

    ListOfPoints tres = lista({{0, 0}, {1, 0}, {2, 0}});
    std::vector<int> vistos;
    for (int i = 0; i < 3; ++i) {
        tres.Next();
        vistos.push_back(tres.getPasoAnimacion());
    }
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 2}));
    tres.Previous();
    EXPECT_EQ(tres.getPasoAnimacion(), 1);
    tres.ResetAnimation();
    tres.Previous();
    EXPECT_EQ(tres.getPasoAnimacion(), 0);
}

struct AlignCase {
    Coords puntos;
    bool isAligned;  // of (3, 4)
    bool align;      // of (3, 4)
};

class RowColumn : public ::testing::TestWithParam<AlignCase> {};

TEST_P(RowColumn, ThreeFour)
{
    const AlignCase& c = GetParam();
    ListOfPoints l = lista(c.puntos);
    EXPECT_EQ(l.isAligned(3, 4), c.isAligned);
    EXPECT_EQ(l.Align(3, 4), c.align);
}

// Only (3, 4) held: isAligned is false but Align is true, so Align counts the point itself. (3, 9)
// shares x and (7, 4) shares y, giving true for both; (3.5, 4.5) shares neither coordinate.
INSTANTIATE_TEST_SUITE_P(Casos, RowColumn,
                         ::testing::Values(AlignCase{{}, false, false},
                                           AlignCase{{{3, 4}}, false, true},
                                           AlignCase{{{3, 4}, {3, 9}}, true, true},
                                           AlignCase{{{7, 4}}, true, true},
                                           AlignCase{{{3.5f, 4.5f}}, false, false}));

// On this input, Sort(1) and Sort(4) give ascending y and Sort(2) gives the reverse.
TEST(ListOfPoints, SortByQuadrant)
{
    const Coords entrada{{1, 5}, {2, 1}, {1, 3}};
    ListOfPoints a = lista(entrada);
    a.Sort(1);
    EXPECT_EQ(coords(a), (Coords{{2, 1}, {1, 3}, {1, 5}}));
    ListOfPoints b = lista(entrada);
    b.Sort(2);
    EXPECT_EQ(coords(b), (Coords{{1, 5}, {1, 3}, {2, 1}}));
    ListOfPoints c = lista(entrada);
    c.Sort(4);
    EXPECT_EQ(coords(c), coords(a));
}

// The two (1, 1) points keep their Add order through the sort: sizes 7 then 8, after the (0, 0)
// point of size 3.
TEST(ListOfPoints, SortIsStableForEqualPoints)
{
    ListOfPoints l;
    l.setRepetidos(true);
    l.Add(1, 1, 7);
    l.Add(0, 0, 3);
    l.Add(1, 1, 8);
    l.Sort(2);
    EXPECT_EQ(tamanos(l), (std::vector<float>{3, 7, 8}));
}

// The expected lists fix the output of MonotonoCreciente with arguments 1 and 3 for points that
// all share x = 0.
TEST(ListOfPoints, MonotoneChain)
{
    ListOfPoints sube = lista({{0, 1}, {0, -3}, {0, 2}, {0, 5}});
    sube.MonotonoCreciente(1);
    EXPECT_EQ(coords(sube), (Coords{{0, 1}, {0, -3}, {0, 5}}));

    ListOfPoints baja = lista({{0, 7000}, {0, 10}, {0, 20}, {0, -5}});
    baja.MonotonoCreciente(3);
    EXPECT_EQ(coords(baja), (Coords{{0, 10}, {0, -5}}));
}

// The copy constructor and assignment both carry the points and all four fields, and an Add on the
// copy leaves the source at 3 points.
TEST(ListOfPoints, CopiesCarryAllFields)
{
    ListOfPoints l = lista({{1, 1}, {2, 2}, {3, 3}}, 3.0f, true);
    l.Next();
    l.setEstadoSalida(1);
    l.interseccionRealizada = false;

    ListOfPoints copia(l);
    ListOfPoints asignada;
    asignada = l;
    for (const ListOfPoints* c : {&copia, &asignada}) {
        EXPECT_EQ(coords(*c), coords(l));
        EXPECT_TRUE(c->getRepetidos());
        EXPECT_EQ(c->getPasoAnimacion(), 1);
        EXPECT_EQ(c->getEstadoSalida(), 1);
        EXPECT_FALSE(c->interseccionRealizada);
    }
    copia.Add(9, 9, 3);
    EXPECT_EQ(l.Count(), 3);
}
