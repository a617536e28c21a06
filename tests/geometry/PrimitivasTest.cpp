// The keys of the points' hash indices follow the program's point equality.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "geometry/Primitivas.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The smallest positive subnormal, which is not equal to zero under ==.
constexpr float kMinimo = std::numeric_limits<float>::denorm_min();

struct ParDePuntos {
    const char* nombre;
    float x1, y1, x2, y2;
};

// Lets gtest show a failing case by its name instead of its raw bytes.
void PrintTo(const ParDePuntos& c, std::ostream* os)
{
    *os << c.nombre;
}

class ClaveDePuntoIgualdad : public ::testing::TestWithParam<ParDePuntos> {};

}  // namespace

// Point keys are equal exactly when MismoPunto calls the points equal, and coordinate keys exactly
// when float == holds. So signed zeros share a key, while neighbouring floats and the smallest
// subnormal against zero do not.
TEST_P(ClaveDePuntoIgualdad, SameKeyExactlyForEqualPoints)
{
    const ParDePuntos& c = GetParam();
    const bool iguales = MismoPunto(Point_2(c.x1, c.y1), Point_2(c.x2, c.y2));
    const auto a = ClaveDePunto(c.x1, c.y1);
    const auto b = ClaveDePunto(c.x2, c.y2);
    // None of these pairs has a NaN, so both keys must exist before they are compared.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a == *b, iguales);
    EXPECT_EQ(ClaveDeCoordenada(c.x1) == ClaveDeCoordenada(c.x2), c.x1 == c.x2);
    EXPECT_EQ(ClaveDeCoordenada(c.y1) == ClaveDeCoordenada(c.y2), c.y1 == c.y2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ClaveDePuntoIgualdad,
    ::testing::Values(ParDePuntos{"same", 3, 4, 3, 4}, ParDePuntos{"signed_zeros", -0.0f, 0.0f, 0.0f, -0.0f},
                      ParDePuntos{"x_and_y_swapped", 3, 4, 4, 3},
                      ParDePuntos{"zero_and_smallest_subnormal", 0, 0, kMinimo, 0},
                      ParDePuntos{"neighbouring_floats", 1, 1, 1, 1.0000001f},
                      ParDePuntos{"opposite_signs", 5, -5, -5, 5}, ParDePuntos{"infinities", kInf, -kInf, kInf, -kInf},
                      ParDePuntos{"opposite_infinities", kInf, 0, -kInf, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A NaN in either coordinate, whatever its sign, gives an empty key.
TEST(ClaveDePunto, NoneForAPointThatMatchesNothing)
{
    EXPECT_FALSE(ClaveDePunto(kNaN, 0));
    EXPECT_FALSE(ClaveDePunto(0, kNaN));
    EXPECT_FALSE(ClaveDePunto(-kNaN, kNaN));
}
