// The candidate store and the sorted indices of the staircase sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "staircase/Candidatos.h"
#include "staircase/Staircase.h"

namespace {

using barrido::Candidatos;
using barrido::IndiceOrdenado;
using barrido::VentanaTolerancia;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::multiset<int> comoConjunto(std::span<const int> s)
{
    return {s.begin(), s.end()};
}

// The candidates store keeps the point list's duplicate rule, removal and
// aligned test: the same sequence of calls on both gives the same points in the
// same order and the same answers.
TEST(Candidatos, BehaveAsThePointList)
{
    const float valores[] = {0.0f, -0.0f, 1.0f, 2.0f, 2.5f, -3.0f, kNaN, kInf, 16777217.0f};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> valor(0, 8);
    std::uniform_int_distribution<int> operacion(0, 9);
    std::uniform_int_distribution<int> entero(-4, 4);
    for (int ronda = 0; ronda < 50; ++ronda) {
        Candidatos c;
        ListOfPoints l;
        for (int k = 0; k < 60; ++k) {
            const float x = valores[valor(rng)];
            const float y = valores[valor(rng)];
            const int op = operacion(rng);
            if (op < 6) {
                c.Add(x, y);
                l.Add(x, y, 3.0f);
            } else if (op < 8) {
                c.Delete(x, y);
                l.Delete(_myPoint{Point_2(x, y), 3.0f});
            } else {
                const int xi = entero(rng);
                const int yi = entero(rng);
                ASSERT_EQ(c.isAligned(xi, yi), l.isAligned(xi, yi)) << xi << ", " << yi;
            }
        }
        std::vector<std::pair<float, float>> presentes;
        for (int i = 0; i < c.Count(); ++i)
            if (c.presente(i))
                presentes.emplace_back(c.x(i), c.y(i));
        ASSERT_EQ(presentes.size(), static_cast<std::size_t>(l.Count()));
        std::size_t i = 0;
        for (const _myPoint& p : l) {
            // Bit for bit: the sign of a zero and a NaN's place both count.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(presentes[i].first),
                      std::bit_cast<std::uint32_t>(p.punto.x()));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(presentes[i].second),
                      std::bit_cast<std::uint32_t>(p.punto.y()));
            ++i;
        }
    }
}

TEST(Candidatos, IsAlignedConvertsTheIntegersToFloat)
{
    // 16777217 becomes 16777216 as a float, as the point list compares it.
    Candidatos c;
    c.Add(16777216.0f, 5.0f);
    EXPECT_TRUE(c.isAligned(16777217, 9));
    EXPECT_FALSE(c.isAligned(16777216, 5));
    c.Add(16777216.0f, 7.0f);
    EXPECT_TRUE(c.isAligned(16777216, 5));
}

// Every window of the index holds exactly the keys inside its closed bounds,
// however far it moves from the window before.
TEST(IndiceOrdenado, WindowHoldsExactlyTheKeysWithinItsBounds)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> clave(-50, 50);
    for (int n : {0, 1, 2, 7, 300}) {
        std::vector<double> claves;
        IndiceOrdenado indice;
        for (int i = 0; i < n; ++i) {
            claves.push_back(clave(rng) * 0.5);
            indice.anadir(claves.back(), i);
        }
        indice.ordenar();
        std::uniform_real_distribution<double> centro(-30.0, 30.0);
        std::uniform_real_distribution<double> ancho(-1.0, 6.0);
        std::uniform_int_distribution<int> raro(0, 19);
        double c = 0.0;
        for (int k = 0; k < 2000; ++k) {
            // Mostly small moves, now and then a jump or a bound that is not finite.
            c = raro(rng) == 0 ? centro(rng) : c + 0.25 * (raro(rng) - 9.5) / 5.0;
            double desde = c;
            double hasta = c + ancho(rng);
            switch (raro(rng)) {
            case 0: desde = -std::numeric_limits<double>::infinity(); break;
            case 1: hasta = std::numeric_limits<double>::infinity(); break;
            case 2: desde = std::nan(""); break;
            case 3: hasta = std::nan(""); break;
            default: break;
            }
            std::multiset<int> esperado;
            for (int i = 0; i < n; ++i)
                if (claves[static_cast<std::size_t>(i)] >= desde &&
                    claves[static_cast<std::size_t>(i)] <= hasta)
                    esperado.insert(i);
            ASSERT_EQ(comoConjunto(indice.ventana(desde, hasta)), esperado)
                << "n " << n << ", [" << desde << ", " << hasta << "]";
        }
    }
}

// The tolerance window of a sweep line holds every candidate that the line's
// hit test meets: the test's rounding at large coordinates, the truncation of
// the line's coordinate and fractional positions all stay inside its margin.
TEST(VentanaTolerancia, HoldsEveryCandidateTheLineMeets)
{
    std::mt19937 rng(23);
    std::uniform_int_distribution<int> grados(0, 359);
    std::uniform_real_distribution<float> unidad(0.0f, 1.0f);
    std::uniform_real_distribution<double> desvio(-5.0, 5.0);
    const float escalas[] = {1.0f, 300.0f, 1.0e6f, 3.0e7f, 1.0e9f, 2.1e9f};
    std::uniform_int_distribution<int> escala(0, 5);
    int encontrados = 0;
    for (int ronda = 0; ronda < 300; ++ronda) {
        // Whole-degree directions as the direction set makes them, and now and
        // then a direction of any length.
        Direction_2 d = DireccionDeAngulo(grados(rng));
        if (ronda % 5 == 0)
            d = Direction_2(unidad(rng) * 4.0f - 2.0f, unidad(rng) * 4.0f - 2.0f);
        const Line_2 direccion(Point_2(0, 0), d);
        const float a = direccion.a();
        const float b = direccion.b();

        Candidatos c;
        const float s = escalas[escala(rng)];
        for (int i = 0; i < 40; ++i) {
            const float x = std::round(unidad(rng) * s) + (i % 3 == 0 ? unidad(rng) : 0.0f);
            const float y = std::round(unidad(rng) * s) + (i % 4 == 0 ? 0.01f : 0.0f);
            c.Add(i % 2 ? x : -x, y);
        }
        VentanaTolerancia ventana(c, a, b, 3.0f);
        ASSERT_TRUE(ventana.indexada());
        for (int k = 0; k < 200; ++k) {
            // A line close to a random candidate, on either side.
            const int j = std::uniform_int_distribution<int>(0, c.Count() - 1)(rng);
            // A line close to a random candidate, on either side, as far as
            // five units or as far as the float rounding reaches there.
            const double w = static_cast<double>(a) * c.x(j) + static_cast<double>(b) * c.y(j);
            const double lejos = desvio(rng) * std::max(std::fabs(a), std::fabs(b)) +
                                 desvio(rng) * 1e-6 * std::fabs(w);
            const float linea = static_cast<float>(-w + lejos);
            const std::multiset<int> dentro = comoConjunto(ventana.ventana(linea));
            const Line_2 l(a, b, linea);
            for (int i = 0; i < c.Count(); ++i) {
                if (!c.acotado(i) ||
                    !AuxiliarFunctions::ContainsPoint(l, Point_2(c.x(i), c.y(i)), 3.0f, false, l))
                    continue;
                ++encontrados;
                ASSERT_EQ(dentro.count(i), 1u)
                    << "candidate (" << c.x(i) << ", " << c.y(i) << ") met by " << a << " x + "
                    << b << " y + " << linea << " = 0";
            }
        }
    }
    // The lines did meet candidates, many of them.
    EXPECT_GT(encontrados, 10000);
}

TEST(VentanaTolerancia, DirectionsThatAreNotFiniteAreNotIndexed)
{
    Candidatos c;
    c.Add(1, 2);
    EXPECT_FALSE(VentanaTolerancia(c, kInf, 1.0f, 3.0f).indexada());
    EXPECT_FALSE(VentanaTolerancia(c, 1.0f, kNaN, 3.0f).indexada());
}

TEST(Candidatos, OnlyFinitePointsBelowTwoToThe32AreBounded)
{
    Candidatos c;
    c.Add(4294967040.0f, -4294967040.0f);  // the float just below 2^32
    c.Add(4294967296.0f, 0);
    c.Add(0, kNaN);
    c.Add(-kInf, 0);
    EXPECT_TRUE(c.acotado(0));
    EXPECT_FALSE(c.acotado(1));
    EXPECT_FALSE(c.acotado(2));
    EXPECT_FALSE(c.acotado(3));
    EXPECT_EQ(barrido::sinAcotar(c), (std::vector<int>{1, 2, 3}));
}

}  // namespace
