// The extreme-point search against the one that turns every point into a
// kernel point of its own: the same point (bit for bit) for every list and
// every angle, ties, signed zeros and NaN included.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/referencia/ExtremoReferencia.h"
#include "tests/support/Listas.h"
#include "tests/support/Nubes.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Conjunto {
    std::string nombre;
    std::vector<prueba::Par> puntos;
    friend void PrintTo(const Conjunto& c, std::ostream* os) { *os << c.nombre; }
};

std::vector<Conjunto> conjuntos()
{
    std::mt19937 rng(7331u);
    auto entero = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    auto real = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<Conjunto> v;

    Conjunto panel{"panel", {}};
    for (int i = 0; i < 400; ++i)
        panel.puntos.emplace_back(static_cast<float>(entero(0, 443)), static_cast<float>(entero(0, 318)));
    v.push_back(panel);

    Conjunto repartidos{"repartidos", {}};
    for (int i = 0; i < 400; ++i)
        repartidos.puntos.emplace_back(real(-1e6f, 1e6f), real(-1e6f, 1e6f));
    v.push_back(repartidos);

    // Many points tie on every axis-parallel and diagonal line.
    Conjunto rejilla{"rejilla", {}};
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y)
            rejilla.puntos.emplace_back(static_cast<float>(x), static_cast<float>(y));
    v.push_back(rejilla);

    // Neighbouring turned points differ in their last bits: any other rounding
    // of the turn picks another one.
    v.push_back({"circulo", prueba::CirculoYCentro(720)});
    v.push_back({"ulps", prueba::RejillaDeUlps(12)});

    v.push_back({"ceros_y_NaN",
                 {{0.0f, -0.0f}, {-0.0f, 0.0f}, {kNaN, 5.0f}, {5.0f, kNaN}, {1.0f, 1.0f}, {-0.0f, -0.0f}}});
    v.push_back({"NaN_delante", {{kNaN, kNaN}, {3.0f, 4.0f}, {4.0f, 3.0f}}});
    v.push_back({"enormes", {{3e38f, -3e38f}, {-3e38f, 3e38f}, {1e-38f, 1e-38f}, {0.0f, 3e38f}}});
    v.push_back({"un_punto", {{2.5f, -7.25f}}});
    return v;
}

std::vector<float> angulos()
{
    std::vector<float> a;
    for (int g = 0; g < 360; ++g)
        a.push_back(static_cast<float>(g));
    for (float g : {0.5f, 44.99f, 89.999f, 359.9f, 720.0f, -0.0f, -1.0f, kNaN})
        a.push_back(g);
    return a;
}

class ExtremoComoLaReferencia : public ::testing::TestWithParam<Conjunto> {};

TEST_P(ExtremoComoLaReferencia, SamePointForEveryAngle)
{
    // Repeats allowed, so that equal points stay and their order decides.
    std::vector<prueba::Par> puntos = GetParam().puntos;
    puntos.insert(puntos.end(), GetParam().puntos.begin(), GetParam().puntos.end());
    const ListOfPoints lista = prueba::lista(puntos, 4.0f, true);
    for (float a : angulos()) {
        const _direction d{Direction_2(1, 0), a};
        const _myPoint rapido = lista.getMaximum(d);
        const _myPoint referencia = referencia::Extremo(lista, d);
        EXPECT_EQ(prueba::puntosExactos(std::vector<_myPoint>{rapido}),
                  prueba::puntosExactos(std::vector<_myPoint>{referencia}))
            << "angle " << a;
    }
}

INSTANTIATE_TEST_SUITE_P(Conjuntos, ExtremoComoLaReferencia, ::testing::ValuesIn(conjuntos()),
                         [](const auto& info) { return info.param.nombre; });

TEST(ExtremoComoLaReferencia, EmptyListGivesTheSentinel)
{
    const ListOfPoints vacia;
    const _direction d{Direction_2(1, 0), 90.0f};
    EXPECT_EQ(prueba::puntosExactos(std::vector<_myPoint>{vacia.getMaximum(d)}),
              prueba::puntosExactos(std::vector<_myPoint>{referencia::Extremo(vacia, d)}));
}

}  // namespace
