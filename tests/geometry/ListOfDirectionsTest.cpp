/*
 * Checks ListOfDirections. Add accepts an angle in [0, 180) and also stores its opposite, while
 * refusing opposites and repeats already held. Also covered: Sort, lookups by angle and by vector,
 * Delete by angle, and CalcularConjuntoN. CalcularConjuntoN returns a new sorted list with each
 * member turned a quarter turn, leaving the set untouched. DireccionDeAngulo is checked for exact
 * float components, and compare_dir for strictness.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "geometry/ListOfDirections.h"
#include "tests/support/Listas.h"

using prueba::direcciones;

namespace {

struct Elemento {
    float angulo, dx, dy;
    bool operator==(const Elemento&) const = default;
};

// Flattens each element to its angle label and vector components, so one comparison checks order,
// labels and vectors together.
std::vector<Elemento> elementos(const ListOfDirections& d)
{
    std::vector<Elemento> v;
    for (const _direction& e : d.getList())
        v.push_back({e.angulo, e.direccion.dx(), e.direccion.dy()});
    return v;
}

std::vector<float> angulos(const ListOfDirections& d)
{
    std::vector<float> v;
    for (const _direction& e : d.getList())
        v.push_back(e.angulo);
    return v;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

struct VectorCase {
    double grados;
    float dx, dy;
};

class AngleToDirection : public ::testing::TestWithParam<VectorCase> {};

// Exact equality, not a tolerance. For example 90 must give dx exactly 0 and 180 must give dy
// exactly 0.
TEST_P(AngleToDirection, ExactComponents)
{
    const VectorCase& c = GetParam();
    const Direction_2 d = DireccionDeAngulo(c.grados);
    EXPECT_EQ(d.dx(), c.dx);
    EXPECT_EQ(d.dy(), c.dy);
}

INSTANTIATE_TEST_SUITE_P(Casos, AngleToDirection,
                         ::testing::Values(VectorCase{0, 1, 0}, VectorCase{30, 0.8660254f, 0.5f},
                                           VectorCase{45, 0.70710677f, 0.70710677f},
                                           VectorCase{90, 0, 1}, VectorCase{120, -0.5f, 0.8660254f},
                                           VectorCase{180, -1, 0}, VectorCase{270, 0, -1}));

// 180, 360, -0.5 and NaN all fall outside [0, 180) and are refused. 179 is kept and brings its
// opposite 359 right after it.
TEST(ListOfDirections, AddGuardRefusesOutOfRange)
{
    ListOfDirections d;
    for (float g : {180.0f, 360.0f, -0.5f, kNaN})
        d.Add(g);
    EXPECT_EQ(d.Count(), 0);
    d.Add(179.0f);
    EXPECT_EQ(angulos(d), (std::vector<float>{179, 359}));
}

// 190 is the opposite that 10 already added, and the second 10 is a repeat, so the list stays at
// two elements.
TEST(ListOfDirections, OppositesAndRepeatsAreIgnored)
{
    ListOfDirections d = direcciones({10, 190, 10});
    EXPECT_EQ(angulos(d), (std::vector<float>{10, 190}));
}

// Add appends each angle and then its opposite, giving 0, 180, 90, 270. Only Sort puts them in
// angle order.
TEST(ListOfDirections, PairsInInsertionOrderThenSorted)
{
    ListOfDirections d = direcciones({0, 90});
    EXPECT_EQ(elementos(d), (std::vector<Elemento>{{0, 1, 0}, {180, -1, 0}, {90, 0, 1}, {270, 0, -1}}));
    d.Sort();
    EXPECT_EQ(angulos(d), (std::vector<float>{0, 90, 180, 270}));
}

TEST(ListOfDirections, ContainsAngle)
{
    ListOfDirections d = direcciones({90});
    EXPECT_TRUE(d.Contains(90.0f));
    EXPECT_FALSE(d.Contains(90.0001f));
    EXPECT_TRUE(d.Contains(270.0f));
    EXPECT_FALSE(d.Contains(kNaN));
}

// The set built from 90 holds both (0, 1) and (0, -1), so any vertical vector matches whatever its
// length. (3, 3) matches 45, but (2, 3) does not.
TEST(ListOfDirections, ContainsDirectionMatchesOrientationNotLength)
{
    ListOfDirections d = direcciones({90});
    EXPECT_TRUE(d.Contains(Direction_2(0, 5)));
    EXPECT_TRUE(d.Contains(Direction_2(0, -5)));
    EXPECT_FALSE(d.Contains(Direction_2(1, 5)));
    ListOfDirections e = direcciones({45});
    EXPECT_TRUE(e.Contains(Direction_2(3, 3)));
    EXPECT_FALSE(e.Contains(Direction_2(2, 3)));
}

// Deleting by label 10 with vector (1, 0) removes the element at 10. Its own vector is not (1, 0),
// so the match goes by angle. Deleting an absent 55 changes nothing.
TEST(ListOfDirections, DeleteRemovesOneElement)
{
    ListOfDirections d = direcciones({10});
    d.Delete(_direction{Direction_2(1, 0), 10.0f});
    EXPECT_EQ(angulos(d), (std::vector<float>{190}));
    d.Delete(_direction{Direction_2(1, 0), 55.0f});
    EXPECT_EQ(d.Count(), 1);
}

// The given vector is stored as is with the label, and its negation with the opposite label. In
// the second list, Delete at 0 leaves only 180, so re-adding 0 appends just 0: its opposite is
// already held.
TEST(ListOfDirections, TwoVectorAddTestsEachHalf)
{
    ListOfDirections d;
    d.Add(3, 4, 200.0f);  // out of range: refused
    EXPECT_EQ(d.Count(), 0);
    d.Add(0, -1, 90.0f);
    EXPECT_EQ(elementos(d), (std::vector<Elemento>{{90, 0, -1}, {270, 0, 1}}));
    ListOfDirections e;
    e.Add(-1, 0, 0.0f);
    e.Delete(_direction{Direction_2(1, 0), 0.0f});  // holds 180 only
    e.Add(1, 0, 0.0f);
    EXPECT_EQ(elementos(e), (std::vector<Elemento>{{180, 1, 0}, {0, 1, 0}}));
}

TEST(ListOfDirections, NormalsOfTheOrthogonalSet)
{
    const ListOfDirections d = direcciones({0, 90});
    const ListOfDirections n = d.CalcularConjuntoN();
    EXPECT_EQ(elementos(n), (std::vector<Elemento>{{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}}));
    EXPECT_EQ(angulos(d), (std::vector<float>{0, 180, 90, 270})) << "the set itself is unchanged";
}

// Each member turned a quarter turn: 0 to 90, 45 to 135, 90 to 180, 180 to 270, 225 to 315 and 270
// to 0. The result comes back sorted, with components such as -0.70710677 at 135.
TEST(ListOfDirections, NormalsOfThreeAngles)
{
    const ListOfDirections n = direcciones({0, 45, 90}).CalcularConjuntoN();
    EXPECT_EQ(elementos(n), (std::vector<Elemento>{{0, 1, 0},
                                                   {90, 0, 1},
                                                   {135, -0.70710677f, 0.70710677f},
                                                   {180, -1, 0},
                                                   {270, 0, -1},
                                                   {315, 0.70710677f, -0.70710677f}}));
}

// The label 10.5 yields normals labelled 100 and 280, so the fractional part does not reach the
// normals' labels.
TEST(ListOfDirections, NormalsOfEmptySetAndFractionalLabels)
{
    EXPECT_EQ(ListOfDirections().CalcularConjuntoN().Count(), 0);
    EXPECT_EQ(angulos(direcciones({10.5f}).CalcularConjuntoN()), (std::vector<float>{100, 280}));
}

// Equal angles compare false both ways, whatever the vectors, and a NaN angle is never less than
// another.
TEST(ListOfDirections, CompareDirIsStrict)
{
    const _direction a{Direction_2(1, 0), 10.0f};
    const _direction b{Direction_2(0, 1), 10.0f};
    EXPECT_FALSE(compare_dir(a, b));
    EXPECT_FALSE(compare_dir(b, a));
    EXPECT_FALSE(compare_dir(_direction{Direction_2(1, 0), kNaN}, a));
}
