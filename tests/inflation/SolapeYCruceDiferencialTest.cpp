// The overlap test and the rounded crossings of the inflation engine against
// the reference, which answers every overlap with the Boolean set operations
// and builds every crossing exactly: crafted cases with the answer expected,
// then random ones full of shared vertices, touching and collinear edges.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "inflation/ElementoInflado.h"
#include "tests/support/Poligonos.h"
#include "tests/referencia/InfladoReferencia.h"

using namespace prueba;

namespace {

// ---------------------------------------------------------------------------
// Overlap.

struct CasoSolape {
    std::string nombre;
    Coords p, q;
    bool solapan;
};

void PrintTo(const CasoSolape& c, std::ostream* os)
{
    *os << c.nombre;
}

class SolapeComoLaReferencia : public ::testing::TestWithParam<CasoSolape> {};

TEST_P(SolapeComoLaReferencia, AnswersAsExpectedBothWays)
{
    const CasoSolape& c = GetParam();
    const Poligono p = poligono(c.p), q = poligono(c.q);
    EXPECT_EQ(referencia::PoligonosSeSolapan(p, q), c.solapan);
    EXPECT_EQ(PoligonosSeSolapan(p, q), c.solapan);
    EXPECT_EQ(PoligonosSeSolapan(q, p), c.solapan);
}

const Coords kCuadrado{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// An L whose notch is the square [10, 20] × [10, 20].
const Coords kEle{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
const float kJusto = std::nextafter(10.0f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Casos, SolapeComoLaReferencia,
    ::testing::Values(
        CasoSolape{"LadoComun", kCuadrado, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, false},
        CasoSolape{"TrozoDeLadoComun", kCuadrado, {{5, 10}, {15, 10}, {15, 20}, {5, 20}}, false},
        CasoSolape{"VerticeComun", kCuadrado, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, false},
        CasoSolape{"VerticeSobreUnLado", kCuadrado, {{10, 5}, {20, 0}, {20, 10}}, false},
        CasoSolape{"CajasQueSoloSeTocan", kCuadrado, {{10, 10}, {20, 12}, {15, 20}}, false},
        CasoSolape{"Iguales", kCuadrado, kCuadrado, true},
        CasoSolape{"IgualesDesdeOtroVertice", kCuadrado, {{10, 10}, {0, 10}, {0, 0}, {10, 0}}, true},
        CasoSolape{"IgualesAlReves", kCuadrado, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true},
        // No crossing inside two edges and no vertex strictly inside: only
        // the separating lines (convex) or the set operations (an L) tell.
        CasoSolape{"DesplazadoSobreUnEje", kCuadrado, {{0, 5}, {10, 5}, {10, 15}, {0, 15}}, true},
        CasoSolape{"DentroTocandoElBorde", kCuadrado, {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, true},
        CasoSolape{"EnLaEsquinaDeLaEle", kEle, kCuadrado, true},
        CasoSolape{"EnLaMuescaDeLaEle", kEle, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, false},
        CasoSolape{"PuntaEnLaMuescaDeLaEle", kEle, {{15, 15}, {10, 10}, {20, 15}}, false},
        CasoSolape{"BrazoDeLaEle", kEle, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true},
        CasoSolape{"EleSobreEle", kEle, {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, true},
        CasoSolape{"EleJuntoALaEle", kEle, {{20, 0}, {40, 0}, {40, 20}, {30, 20}, {30, 10}, {20, 10}}, false},
        // A hair apart or a hair inside, in floats.
        CasoSolape{"UnPeloDentro", kCuadrado, {{kJusto, 5}, {20, 0}, {20, 10}}, true},
        CasoSolape{"UnPeloFuera", kCuadrado, {{std::nextafter(10.0f, 20.0f), 5}, {20, 0}, {20, 10}}, false},
        // Cleaning: repeated vertices, points inside an edge, spikes.
        CasoSolape{"PuntosEnUnLado", {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
                   {{0, 10}, {10, 10}, {10, 20}, {0, 20}}, false},
        CasoSolape{"PuntaHaciaDentro", {{0, 10}, {10, 10}, {10, 12}, {10, 8}, {10, 20}, {0, 20}}, kCuadrado, false},
        CasoSolape{"SinArea", kCuadrado, {{0, 0}, {10, 10}, {5, 5}}, false},
        CasoSolape{"UnSoloPunto", kCuadrado, {{5, 5}, {5, 5}, {5, 5}}, false},
        CasoSolape{"DosVertices", kCuadrado, {{1, 1}, {9, 9}}, false},
        CasoSolape{"NoSimple", kCuadrado, {{5, 5}, {15, 15}, {15, 5}, {5, 15}}, false},
        CasoSolape{"TocaseEnUnVerticePropio", kCuadrado, {{2, 2}, {8, 2}, {5, 5}, {8, 8}, {2, 8}, {5, 5}}, false}),
    [](const auto& info) { return info.param.nombre; });

// Random polygons of 3 to 6 vertices on a small grid, so that vertices are
// shared, edges run along each other and polygons are often not simple, and
// random float quadrilaterals that share an edge end with each other.
TEST(SolapeComoLaReferencia, RandomPolygonsGiveTheSameAnswer)
{
    std::mt19937 rng(321);
    std::uniform_int_distribution<int> coordenada(0, 4);
    std::uniform_int_distribution<int> vertices(3, 6);
    const auto aleatorio = [&] {
        Coords p;
        const int n = vertices(rng);
        for (int i = 0; i < n; ++i)
            p.emplace_back(static_cast<float>(coordenada(rng)), static_cast<float>(coordenada(rng)));
        return poligono(p);
    };
    int solapes = 0;
    for (int i = 0; i < 3000; ++i) {
        const Poligono p = aleatorio(), q = aleatorio();
        const bool esperado = referencia::PoligonosSeSolapan(p, q);
        solapes += esperado ? 1 : 0;
        ASSERT_EQ(PoligonosSeSolapan(p, q), esperado) << "pair " << i;
    }
    // Both answers must have come up often.
    EXPECT_GT(solapes, 300);
    EXPECT_LT(solapes, 2700);

    std::uniform_real_distribution<float> real(0.0f, 10.0f);
    for (int i = 0; i < 1500; ++i) {
        const Par comun{real(rng), real(rng)};
        const Poligono p = poligono({comun, {real(rng), real(rng)}, {real(rng), real(rng)}, {real(rng), real(rng)}});
        const Poligono q = poligono({{real(rng), real(rng)}, comun, {real(rng), real(rng)}, {real(rng), real(rng)}});
        ASSERT_EQ(PoligonosSeSolapan(p, q), referencia::PoligonosSeSolapan(p, q)) << "pair " << i;
    }
}

// ---------------------------------------------------------------------------
// Crossings.

std::uint32_t Bits(float v)
{
    return std::bit_cast<std::uint32_t>(v);
}

// Equal presence and, when present, the same bits in both coordinates.
::testing::AssertionResult MismoCruce(const std::optional<Point_2>& a, const std::optional<Point_2>& b)
{
    if (a.has_value() != b.has_value())
        return ::testing::AssertionFailure() << (a ? "a point" : "nothing") << " against "
                                             << (b ? "a point" : "nothing");
    if (a && (Bits(a->x()) != Bits(b->x()) || Bits(a->y()) != Bits(b->y())))
        return ::testing::AssertionFailure() << "(" << a->x() << ", " << a->y() << ") against (" << b->x() << ", "
                                             << b->y() << ")";
    return ::testing::AssertionSuccess();
}

struct CasoCruce {
    std::string nombre;
    Point_2 e0, e1, f0, f1;
    std::optional<Point_2> cruce;
};

void PrintTo(const CasoCruce& c, std::ostream* os)
{
    *os << c.nombre;
}

class CruceComoLaReferencia : public ::testing::TestWithParam<CasoCruce> {};

TEST_P(CruceComoLaReferencia, NearestFloatPointBothWays)
{
    const CasoCruce& c = GetParam();
    EXPECT_TRUE(MismoCruce(referencia::CruceDeAristas(c.e0, c.e1, c.f0, c.f1), c.cruce));
    EXPECT_TRUE(MismoCruce(CruceDeAristas(c.e0, c.e1, c.f0, c.f1), c.cruce));
    EXPECT_TRUE(MismoCruce(CruceDeAristas(c.f0, c.f1, c.e0, c.e1), c.cruce));
    EXPECT_TRUE(MismoCruce(CruceDeAristas(c.e1, c.e0, c.f1, c.f0), c.cruce));
}

// Powers of two, to build values half way between two floats.
const float kU22 = std::ldexp(1.0f, -22), kU23 = std::ldexp(1.0f, -23), kU24 = std::ldexp(1.0f, -24);
const float kMinimo = std::numeric_limits<float>::denorm_min();

// The horizontal edge y = 0 met by the edge from (x0, -1) to (x1, 2), which
// it crosses at x = (2·x0 + x1) / 3: a division by 3 that intervals cannot
// carry out exactly.
CasoCruce EnUnTercio(std::string nombre, float x0, float x1, std::optional<Point_2> cruce)
{
    return CasoCruce{std::move(nombre), {-10, 0}, {10, 0}, {x0, -1}, {x1, 2}, cruce};
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CruceComoLaReferencia,
    ::testing::Values(
        CasoCruce{"Entero", {0, 0}, {10, 10}, {0, 10}, {10, 0}, Point_2(5, 5)},
        CasoCruce{"Tercios", {0, 0}, {3, 3}, {0, 1}, {3, 1}, Point_2(1, 1)},
        CasoCruce{"SinFlotantePropio", {3, 3}, {0, 1}, {1, -1}, {1, 5}, Point_2(1, 5.0f / 3.0f)},
        // Exactly half way between 1 and 1 + 2^-23: the even one, 1.
        EnUnTercio("EmpateHaciaAbajo", 1 + kU23, 1 - kU24, Point_2(1, 0)),
        // Half way between 1 + 2^-23 and 1 + 2^-22: the even one, above.
        EnUnTercio("EmpateHaciaArriba", 1 + 3 * kU23, 1 - 3 * kU24, Point_2(1 + kU22, 0)),
        // Just off a tie either way.
        EnUnTercio("CasiEmpate", 1 + kU23, 1, Point_2(1 + kU23, 0)),
        // An exact zero is +0; a tiny negative value rounds to −0.
        CasoCruce{"CeroExacto", {-1, -1}, {1, 1}, {-1, 1}, {1, -1}, Point_2(0, 0)},
        EnUnTercio("CeroNegativoDiminuto", kMinimo, -3 * kMinimo, Point_2(-0.0f, 0)),
        EnUnTercio("CeroPositivoDiminuto", -kMinimo, 3 * kMinimo, Point_2(0, 0)),
        CasoCruce{"ExtremoNegativo", {-0.0f, 0}, {0, 10}, {-5, 0}, {5, 0}, Point_2(0, 0)},
        CasoCruce{"VerticalEnCeroNegativo", {-0.0f, -5}, {-0.0f, 5}, {-3, 1}, {3, 2}, Point_2(0, 1.5f)},
        CasoCruce{"AlineadosEnCeroNegativo", {-10, 0}, {0, 0}, {-0.0f, 0}, {10, 0}, Point_2(0, 0)},
        // An end of one edge on the other edge, or a shared end.
        CasoCruce{"EnT", {0, 0}, {10, 0}, {4, 0}, {4, 7}, Point_2(4, 0)},
        CasoCruce{"ExtremoComun", {0, 0}, {10, 0}, {10, 0}, {10, 7}, Point_2(10, 0)},
        // On one line: one common end is a point, more is a piece.
        CasoCruce{"AlineadosSeguidos", {0, 0}, {10, 0}, {10, 0}, {20, 0}, Point_2(10, 0)},
        CasoCruce{"AlineadosEnfrentados", {10, 0}, {0, 0}, {20, 0}, {10, 0}, Point_2(10, 0)},
        CasoCruce{"AlineadosSolapados", {0, 0}, {10, 0}, {5, 0}, {20, 0}, std::nullopt},
        CasoCruce{"AlineadosSeparados", {0, 0}, {10, 0}, {11, 0}, {20, 0}, std::nullopt},
        CasoCruce{"Paralelos", {0, 0}, {10, 0}, {0, 1}, {10, 1}, std::nullopt},
        CasoCruce{"NoLlegan", {0, 0}, {10, 0}, {5, 1}, {5, 7}, std::nullopt},
        // An edge of zero length adds nothing, on the other edge or not.
        CasoCruce{"LongitudCeroEncima", {0, 0}, {10, 0}, {5, 0}, {5, 0}, std::nullopt},
        CasoCruce{"LongitudCeroEnUnExtremo", {0, 0}, {10, 0}, {10, 0}, {10, 0}, std::nullopt},
        CasoCruce{"AmbasDeLongitudCero", {5, 0}, {5, 0}, {5, 0}, {5, 0}, std::nullopt}),
    [](const auto& info) { return info.param.nombre; });

// Random edges: small whole numbers (ends on edges, edges on one line), wide
// floats, and crossings whose exact value lies within a few units of the
// last place of a point half way between two floats.
TEST(CruceComoLaReferencia, RandomEdgesGiveTheSamePoint)
{
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> entero(0, 6);
    const auto e = [&] { return static_cast<float>(entero(rng)); };
    int puntos = 0;
    for (int i = 0; i < 4000; ++i) {
        const Point_2 a(e(), e()), b(e(), e()), c(e(), e()), d(e(), e());
        const std::optional<Point_2> esperado = referencia::CruceDeAristas(a, b, c, d);
        puntos += esperado ? 1 : 0;
        ASSERT_TRUE(MismoCruce(CruceDeAristas(a, b, c, d), esperado)) << "pair " << i;
    }
    EXPECT_GT(puntos, 800);

    std::uniform_real_distribution<float> real(-1000.0f, 1000.0f);
    for (int i = 0; i < 3000; ++i) {
        const Point_2 a(real(rng), real(rng)), b(real(rng), real(rng)), c(real(rng), real(rng)),
            d(real(rng), real(rng));
        ASSERT_TRUE(MismoCruce(CruceDeAristas(a, b, c, d), referencia::CruceDeAristas(a, b, c, d))) << "pair " << i;
    }

    // From (1 + a·2^-23, −1) to (1 − b·2^-24, 2): x = 1 + (4a − b)·2^-23 / 6,
    // half way between two floats when 4a − b = 6j + 3, and a few sixths of
    // a unit off that when b moves by δ.
    std::uniform_int_distribution<int> aleatorioA(2, 1000);
    std::uniform_int_distribution<int> delta(-2, 2);
    for (int i = 0; i < 3000; ++i) {
        const int a = aleatorioA(rng);
        const int j = std::uniform_int_distribution<int>(0, (4 * a - 4) / 6)(rng);
        const int b = 4 * a - 6 * j - 3 + delta(rng);
        const Point_2 c(1 + static_cast<float>(a) * kU23, -1), d(1 - static_cast<float>(b) * kU24, 2);
        const Point_2 e0(-10, 0), e1(10, 0);
        ASSERT_TRUE(MismoCruce(CruceDeAristas(e0, e1, c, d), referencia::CruceDeAristas(e0, e1, c, d)))
            << "a " << a << ", b " << b;
    }
}

}  // namespace
