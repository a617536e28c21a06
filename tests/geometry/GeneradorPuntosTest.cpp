/*
 * Checks GeneradorPuntos::GenerarPuntos by kind. Kinds 1, 2, 0, 6, 7 and -1 give an empty list
 * with repeats off. Kinds 3, 4 and 5 give 14 or 15 points of size 4, each inside its kind's range.
 * Two calls made within the same clock second must give identical coordinates.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <utility>
#include <vector>

#include "geometry/GeneradorPuntos.h"
#include "tests/support/Listas.h"

using prueba::coords;

TEST(GeneradorPuntos, KindsWithoutALawGiveAnEmptyList)
{
    // Covers unused kinds on both sides of the generating ones (3 to 5), plus a negative one; each
    // must still return a list, never null.
    for (int k : {1, 2, 0, 6, 7, -1}) {
        auto l = GeneradorPuntos::GenerarPuntos(k);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Count(), 0) << k;
        EXPECT_FALSE(l->getRepetidos());
    }
}

// Inclusive bounds per kind, checked with EXPECT_GE and EXPECT_LE, so a point exactly on a bound
// passes.
struct Rango {
    int kind;
    float xmin, xmax, ymin, ymax;
};

class GeneratorRanges : public ::testing::TestWithParam<Rango> {};

TEST_P(GeneratorRanges, PointsLieInTheirRange)
{
    const Rango& c = GetParam();
    auto l = GeneradorPuntos::GenerarPuntos(c.kind);
    EXPECT_GE(l->Count(), 14);
    EXPECT_LE(l->Count(), 15);
    for (const _myPoint& p : *l) {
        EXPECT_EQ(p.r, 4.0f);
        EXPECT_GE(p.punto.x(), c.xmin);
        EXPECT_LE(p.punto.x(), c.xmax);
        EXPECT_GE(p.punto.y(), c.ymin);
        EXPECT_LE(p.punto.y(), c.ymax);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, GeneratorRanges,
                         ::testing::Values(Rango{3, 90, 110, 90, 110},
                                           Rango{4, 100, 1e30f, 100, 1e30f},
                                           Rango{5, 99.002f, 101, 99, 101}));

TEST(GeneradorPuntos, SameSecondGivesSamePoints)
{
    // Retry across a second boundary: two calls inside one second must agree.
    for (int intento = 0; intento < 3; ++intento) {
        const std::time_t antes = std::time(nullptr);
        auto a = GeneradorPuntos::GenerarPuntos(3);
        auto b = GeneradorPuntos::GenerarPuntos(3);
        // A second boundary between the calls makes the comparison meaningless, so the attempt is
        // dropped rather than failed.
        if (std::time(nullptr) != antes)
            continue;
        EXPECT_EQ(coords(*a), coords(*b));
        return;
    }
    FAIL() << "could not make two calls within one second";
}
