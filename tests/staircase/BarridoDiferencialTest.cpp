// The indexed sweep of both staircase builders against the plain sweep that
// walks every candidate at every step (tests/referencia): the same staircases,
// bit for bit, and the same hulls from the driver, on random and degenerate
// point sets.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "staircase/CalcularEnvolvente.h"
#include "staircase/Merge.h"
#include "staircase/Staircase.h"
#include "tests/referencia/EscalerasReferencia.h"
#include "tests/support/Listas.h"

namespace {

using prueba::Coords;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A status neither path writes unless it means to.
constexpr int kSinTocar = 42;

// One point set for a case: its coordinates, and whether the list built from them is allowed to
// keep repeated points.
struct Conjunto {
    Coords puntos;
    bool repetidos = false;
};

// Every point gets dot size 3, and the repeat flag passes through, so both sweeps see the same
// list with the same duplicate rule.
ListOfPoints listaDe(const Conjunto& c)
{
    return prueba::lista(c.puntos, 3.0f, c.repetidos);
}

// Hexfloat prints a float's exact value, so a failure message shows values that differ only in the
// last bit. For example, 0.1f prints as 0x1.99999ap-4 rather than 0.1.
std::string texto(float v)
{
    std::ostringstream os;
    os << std::hexfloat << v;
    return os.str();
}

// Compares bit patterns rather than using ==. Here 0.0 and -0.0 count as different, and a NaN
// matches a NaN with the same bits, which == would never allow.
bool mismosBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Equal lists: the same points with the same dot sizes, bit for bit and in the
// same order, and the same fields.
::testing::AssertionResult iguales(const ListOfPoints* rapida, const ListOfPoints* referencia)
{
    // Two null lists agree. A null on only one side is a failure that names which side gave it.
    if (!rapida || !referencia) {
        if (!rapida && !referencia)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (rapida ? "the reference gives null" : "the indexed sweep gives null");
    }
    if (rapida->getEstadoSalida() != referencia->getEstadoSalida())
        return ::testing::AssertionFailure() << "exit state " << rapida->getEstadoSalida()
                                             << " instead of " << referencia->getEstadoSalida();
    // The repeat flag, the intersection flag and the animation step must also match, not just the
    // points.
    if (rapida->getRepetidos() != referencia->getRepetidos() ||
        rapida->interseccionRealizada != referencia->interseccionRealizada ||
        rapida->getPasoAnimacion() != referencia->getPasoAnimacion())
        return ::testing::AssertionFailure() << "list fields differ";
    const std::vector<_myPoint> a = rapida->getList();
    const std::vector<_myPoint> b = referencia->getList();
    // The shared prefix is checked before the sizes, so the first point that differs is reported
    // before any difference in length.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (!mismosBits(a[i].punto.x(), b[i].punto.x()) ||
            !mismosBits(a[i].punto.y(), b[i].punto.y()) || !mismosBits(a[i].r, b[i].r))
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << texto(a[i].punto.x()) << ", "
                   << texto(a[i].punto.y()) << ") size " << a[i].r << " instead of ("
                   << texto(b[i].punto.x()) << ", " << texto(b[i].punto.y()) << ") size "
                   << b[i].r;
    }
    if (a.size() != b.size())
        return ::testing::AssertionFailure()
               << a.size() << " points instead of " << b.size();
    return ::testing::AssertionSuccess();
}

// What a call gives: a list, or an exception from the kernel's checks.
struct Salida {
    std::unique_ptr<ListOfPoints> lista;
    bool lanzo = false;
};

// Only std::exception is caught. When the call throws, lista stays null and lanzo is true, so two
// calls that both throw compare as equal.
Salida ejecutar(const std::function<std::unique_ptr<ListOfPoints>()>& f)
{
    Salida s;
    try {
        s.lista = f();
    } catch (const std::exception&) {
        s.lanzo = true;
    }
    return s;
}

void compararSalidas(const Salida& rapida, const Salida& referencia)
{
    // If exactly one side threw, the check stops here. Comparing the lists after that would only
    // repeat the same failure.
    ASSERT_EQ(rapida.lanzo, referencia.lanzo);
    EXPECT_TRUE(iguales(rapida.lista.get(), referencia.lista.get()));
}

using Constructor = std::unique_ptr<ListOfPoints> (*)(_direction, _direction, _myPoint, _myPoint,
                                                      ListOfPoints);

struct Par {
    const char* nombre;
    Constructor rapido;
    Constructor referencia;
};

// Each staircase builder is paired with its plain-sweep reference. compararEscaleras runs every
// pair on the same arguments.
const Par kConstructores[] = {
    {"general", &AuxiliarFunctions::StairAlgorithm, &referencia::StairAlgorithm},
    {"ortogonal", &AuxiliarFunctions::StairAlgorithmOrthogonal,
     &referencia::StairAlgorithmOrthogonal},
};

// Both builders between m1 and m2 for the normals n1 and n2, against their
// references.
void compararEscaleras(const _direction& n1, const _direction& n2, const _myPoint& m1,
                       const _myPoint& m2, const ListOfPoints& puntos)
{
    for (const Par& par : kConstructores) {
        SCOPED_TRACE(::testing::Message()
                     << par.nombre << " staircase, normals " << n1.angulo << " and " << n2.angulo
                     << ", from (" << texto(m1.punto.x()) << ", " << texto(m1.punto.y())
                     << ") to (" << texto(m2.punto.x()) << ", " << texto(m2.punto.y()) << ")");
        // Both lambdas capture by reference and get identical arguments. The only difference
        // between the two calls is the builder being run.
        compararSalidas(ejecutar([&] { return par.rapido(n1, n2, m1, m2, puntos); }),
                        ejecutar([&] { return par.referencia(n1, n2, m1, m2, puntos); }));
    }
}

// The hull of every kind asked with these angles, and every staircase between
// the extreme points of consecutive normals, against the references.
void compararTodo(const ListOfPoints& puntos, const std::vector<float>& angulos)
{
    // One direction set is built from the angles and reused for both hull kinds and for the
    // staircases below.
    const ListOfDirections direcciones = prueba::direcciones(angulos);
    for (TCierre modo : {CIERRE_ORTOGONAL, CIERRE_SELECCION}) {
        SCOPED_TRACE(::testing::Message() << "hull kind " << modo);
        // Both status outputs start at kSinTocar. If one path writes its status and the other
        // leaves it alone, the EXPECT_EQ below catches it.
        int estadoRapido = kSinTocar;
        int estadoReferencia = kSinTocar;
        const Salida rapida = ejecutar([&] {
            return AuxiliarFunctions::CalcularEnvolvente(puntos, direcciones, modo, &estadoRapido);
        });
        const Salida ref = ejecutar([&] {
            return referencia::CalcularEnvolvente(puntos, direcciones, modo, &estadoReferencia);
        });
        compararSalidas(rapida, ref);
        EXPECT_EQ(estadoRapido, estadoReferencia);
    }

    // Staircases are only built between extreme points when there are at least four normals and at
    // least one point. Otherwise the hull comparison above is all this function checks.
    const std::vector<_direction> normales = direcciones.CalcularConjuntoN().getList();
    if (normales.size() < 4 || puntos.Count() == 0)
        return;
    // For each normal, the extreme point is the one getMaximum returns for that direction, stored
    // at the same index as the normal.
    std::vector<_myPoint> extremos;
    for (const _direction& d : normales)
        extremos.push_back(puntos.getMaximum(d));
    // Consecutive normals wrap around. With four normals the pairs are (0,1), (1,2), (2,3) and
    // (3,0).
    for (std::size_t i = 0; i < normales.size(); ++i) {
        const std::size_t j = (i + 1) % normales.size();
        compararEscaleras(normales[i], normales[j], extremos[i], extremos[j], puntos);
    }
}

// ---------------------------------------------------------------------------
// Point sets

std::vector<float> angulosAlAzar(std::mt19937& rng)
{
    // Between one and six whole-degree angles, each in 0..179. Repeats are possible.
    std::uniform_int_distribution<int> cuantos(1, 6);
    std::uniform_int_distribution<int> grados(0, 179);
    std::vector<float> a;
    for (int k = cuantos(rng); k > 0; --k)
        a.push_back(static_cast<float>(grados(rng)));
    return a;
}

// Integer coordinates drawn from the closed ranges [x0, x1] and [y0, y1], stored as floats.
Coords enteros(std::mt19937& rng, int n, int x0, int x1, int y0, int y1)
{
    std::uniform_int_distribution<int> x(x0, x1);
    std::uniform_int_distribution<int> y(y0, y1);
    Coords c;
    for (int i = 0; i < n; ++i)
        c.emplace_back(static_cast<float>(x(rng)), static_cast<float>(y(rng)));
    return c;
}

// A k by k grid. For example, rejilla(9, 10, 50, 40) spans x from 50 to 130 and y from 40 to 120
// in steps of 10.
Coords rejilla(int k, float paso, float x0, float y0)
{
    Coords c;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            c.emplace_back(x0 + paso * static_cast<float>(i), y0 + paso * static_cast<float>(j));
    return c;
}

// Quarter, half and odd fractions, and zeros of both signs.
Coords fraccionarios(std::mt19937& rng, int n)
{
    // 0.25, 0.5 and 0.75 are exact in float, while 0.1, 0.3 and 0.9 are not. The sums therefore
    // mix exact and rounded positions.
    const float fracciones[] = {0.0f, 0.25f, 0.5f, 0.75f, 0.1f, 0.3f, 0.9f};
    std::uniform_int_distribution<int> x(0, 60);
    std::uniform_int_distribution<int> y(0, 40);
    std::uniform_int_distribution<int> f(0, 6);
    // Four fixed points come first, with zeros of both signs, so that 0.0 and -0.0 sit at the same
    // place but with different bits.
    Coords c = {{-0.0f, 20.0f}, {0.0f, 20.0f}, {30.0f, -0.0f}, {-0.0f, -0.0f}};
    for (int i = 0; i < n; ++i)
        c.emplace_back(static_cast<float>(x(rng)) + fracciones[f(rng)],
                       static_cast<float>(y(rng)) + fracciones[f(rng)]);
    return c;
}

// The shift works on a copy of the coordinates. At large offsets the addition rounds: near 2^25
// floats are spaced 4 apart, so the offsets 0..400 land on multiples of 4.
Coords desplazados(Coords c, float dx, float dy)
{
    for (auto& [x, y] : c) {
        x += dx;
        y += dy;
    }
    return c;
}

struct Caso {
    const char* nombre;
    std::function<Conjunto(std::mt19937&)> conjunto;
};

std::ostream& operator<<(std::ostream& os, const Caso& c)
{
    return os << c.nombre;
}

// Points on the panel, and the direction sets the windows offer.
const std::vector<std::vector<float>> kDireccionesFijas = {
    {0, 90}, {0, 45, 90}, {30, 75, 120}, {0, 30, 60, 90, 120, 150}};

// Each case builds its points from its own seeded generator. Cases that ignore the generator
// always give the same points.
const Caso kCasos[] = {
    {"panel_200", [](std::mt19937& r) { return Conjunto{enteros(r, 200, 0, 443, 0, 318)}; }},
    {"panel_40", [](std::mt19937& r) { return Conjunto{enteros(r, 40, 0, 443, 0, 318)}; }},
    {"panel_narrow_band", [](std::mt19937& r) { return Conjunto{enteros(r, 60, 0, 443, 150, 160)}; }},
    {"spread_100000", [](std::mt19937& r) { return Conjunto{enteros(r, 10, 0, 100000, 0, 100000)}; }},
    {"spread_1000000", [](std::mt19937& r) { return Conjunto{enteros(r, 6, 0, 1000000, 0, 1000000)}; }},
    {"spread_negative", [](std::mt19937& r) { return Conjunto{enteros(r, 12, -20000, 20000, -20000, 20000)}; }},
    {"grid", [](std::mt19937&) { return Conjunto{rejilla(9, 10.0f, 50.0f, 40.0f)}; }},
    {"grid_fine_around_zero", [](std::mt19937&) { return Conjunto{rejilla(7, 1.0f, -3.0f, -3.0f)}; }},
    {"grid_fractional_step", [](std::mt19937&) { return Conjunto{rejilla(6, 2.5f, 0.5f, 0.25f)}; }},
    {"fractional_and_signed_zeros", [](std::mt19937& r) { return Conjunto{fraccionarios(r, 40)}; }},
    {"near_2_24", [](std::mt19937& r) {
         // Integers within 40 of 2^24. Above 2^24 a float cannot hold every odd integer, so nearby
         // values round onto the same coordinate.
         return Conjunto{enteros(r, 12, 16777216 - 40, 16777216 + 40, 16777216 - 40, 16777216 + 40)};
     }},
    {"beyond_2_24", [](std::mt19937& r) {
         return Conjunto{desplazados(enteros(r, 10, 0, 400, 0, 400), 33554432.0f, 100.0f)};
     }},
    {"beyond_2_31", [](std::mt19937& r) {
         // At 3e9, floats are 256 apart, so the random offsets collapse onto a coarse lattice. The
         // y values lie beyond 2^32.
         return Conjunto{desplazados(enteros(r, 8, 0, 100000, 0, 100000), 3.0e9f, 5.0e9f)};
     }},
    {"large_and_small_mixed", [](std::mt19937& r) {
         Coords c = enteros(r, 8, 0, 300, 0, 300);
         // Two points tens of millions of units out are placed next to a small cluster of points
         // within 0..300.
         c.emplace_back(2.0e7f, 150.0f);
         c.emplace_back(150.0f, -2.0e7f);
         return Conjunto{c};
     }},
    {"collinear_slanted", [](std::mt19937&) {
         Coords c;
         for (int i = 0; i < 20; ++i)
             c.emplace_back(static_cast<float>(7 * i), static_cast<float>(3 * i + 11));
         return Conjunto{c};
     }},
    {"collinear_diagonal_and_axis", [](std::mt19937&) {
         Coords c;
         for (int i = 0; i < 12; ++i) {
             c.emplace_back(static_cast<float>(i * 10), static_cast<float>(i * 10));
             c.emplace_back(static_cast<float>(i * 10), 5.0f);
         }
         return Conjunto{c};
     }},
    {"repeated_points", [](std::mt19937& r) {
         Coords c = enteros(r, 25, 0, 100, 0, 100);
         const Coords copia = c;
         // The same 25 points are appended again in reverse order, and the repeat flag is set so
         // the list keeps the copies.
         c.insert(c.end(), copia.rbegin(), copia.rend());
         return Conjunto{c, true};
     }},
    {"three_points", [](std::mt19937& r) { return Conjunto{enteros(r, 3, 0, 443, 0, 318)}; }},
    {"four_points", [](std::mt19937& r) { return Conjunto{enteros(r, 4, 0, 443, 0, 318)}; }},
    {"four_points_square", [](std::mt19937&) {
         return Conjunto{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
     }},
    {"idle_step_limit", [](std::mt19937&) {
         // One point two million units out, alongside three points within ten units of the origin.
         return Conjunto{{{10, 0}, {0, 2000000}, {-10, 0}, {0, -10}}};
     }},
};

// A seed of its own for every case, the same on every run.
std::uint32_t semilla(const std::string& nombre)
{
    // FNV-1a over the case name. The seed depends only on the name, so adding or reordering cases
    // leaves every other case's points unchanged.
    std::uint32_t h = 2166136261u;
    for (char ch : nombre)
        h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

class BarridoDiferencial : public ::testing::TestWithParam<Caso> {};

TEST_P(BarridoDiferencial, SameStaircasesAndHullsAsThePlainSweep)
{
    // The point set is drawn first and the two random angle sets after it, from the same
    // generator. Changing this order changes the input.
    std::mt19937 rng(semilla(GetParam().nombre));
    const ListOfPoints puntos = listaDe(GetParam().conjunto(rng));
    // Each case runs the four fixed direction sets plus two random ones.
    std::vector<std::vector<float>> juegos = kDireccionesFijas;
    juegos.push_back(angulosAlAzar(rng));
    juegos.push_back(angulosAlAzar(rng));
    for (const std::vector<float>& angulos : juegos) {
        SCOPED_TRACE(::testing::Message() << "angles " << ::testing::PrintToString(angulos));
        compararTodo(puntos, angulos);
    }
}

// Test names come from the case names, which are valid identifiers.
INSTANTIATE_TEST_SUITE_P(Conjuntos, BarridoDiferencial, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return i.param.nombre; });

// ---------------------------------------------------------------------------
// Staircases between points that are not the extremes the driver would pick:
// sweeps that miss their end, meet it late, or run over points that cannot be
// bounded.

struct Suelta {
    const char* nombre;
    float angulo1;
    float angulo2;
    // Where the staircase starts and ends, given as coordinates. They need not be the extremes the
    // hull driver would choose.
    std::pair<float, float> maximal1;
    std::pair<float, float> maximal2;
    Coords puntos;
};

std::ostream& operator<<(std::ostream& os, const Suelta& s)
{
    return os << s.nombre;
}

class EscaleraSuelta : public ::testing::TestWithParam<Suelta> {};

TEST_P(EscaleraSuelta, SameStaircaseAsThePlainSweep)
{
    const Suelta& s = GetParam();
    // The points are built with repeats allowed and dot size 3.
    const ListOfPoints puntos = prueba::lista(s.puntos, 3.0f, true);
    // The start point is given dot size 5. The end point gets the default size from prueba::punto.
    compararEscaleras(prueba::normal(s.angulo1), prueba::normal(s.angulo2),
                      prueba::punto(s.maximal1.first, s.maximal1.second, 5.0f),
                      prueba::punto(s.maximal2.first, s.maximal2.second), puntos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscaleraSuelta,
    ::testing::Values(
        Suelta{"end_behind_the_start", 90, 135, {100, 200}, {20, 250},
               {{100, 200}, {60, 180}, {20, 250}}},
        Suelta{"end_on_an_earlier_points_column", 0, 90, {10, 0}, {0, 10}, {{10, 0}, {0, 5}, {0, 10}}},
        Suelta{"end_between_sweep_lines", 0, 90, {10, 0}, {0.5f, 10}, {{10, 0}, {0.5f, 10}}},
        Suelta{"end_on_the_starts_column", 0, 90, {10, 0}, {10, 10},
               {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        Suelta{"stalled_at_2_24", 0, 90, {16777216, 0}, {0, 10}, {{16777216, 0}, {5, 5}, {0, 10}}},
        Suelta{"stalled_slanted_at_2_25", 30, 75, {33554432, 33554432}, {0, 0},
               {{33554432, 33554432}, {5, 5}, {0, 0}}},
        Suelta{"slanted_pair_huge_start", 120, 165, {3e9f, 1e9f}, {0, 0}, {{3e9f, 1e9f}, {0, 0}}},
        // Met at once along the sweep line, 5·10^9 units away: such a point
        // stays out of the sorted index and is tested at every step.
        Suelta{"end_beyond_2_32_along_the_sweep_line", 90, 135, {100, 200}, {-5e9f, 150},
               {{100, 200}, {-5e9f, 150}}},
        Suelta{"end_beyond_2_32_below", 0, 315, {100, 200}, {150, -5e9f},
               {{100, 200}, {40, 190}, {150, -5e9f}}},
        Suelta{"nan_point", 90, 135, {100, 200}, {20, 150}, {{100, 200}, {kNaN, 170}, {20, 150}}},
        Suelta{"nan_point_orthogonal", 0, 90, {10, 0}, {0, 10}, {{10, 0}, {5, kNaN}, {0, 10}}},
        Suelta{"infinite_point", 90, 135, {100, 200}, {20, 150},
               {{100, 200}, {-kInf, 170}, {60, kInf}, {20, 150}}},
        Suelta{"infinite_point_orthogonal", 0, 90, {10, 0}, {0, 10},
               {{10, 0}, {kInf, 5}, {3, -kInf}, {0, 10}}},
        Suelta{"infinite_start", 0, 90, {kInf, 0}, {0, 10}, {{kInf, 0}, {4, 4}, {0, 10}}},
        Suelta{"nan_start", 45, 90, {kNaN, 3}, {0, 10}, {{kNaN, 3}, {4, 4}, {0, 10}}},
        // Every sweep line through a NaN position has the candidates on it.
        Suelta{"nan_start_axis_normals", 0, 90, {kNaN, 3}, {0, 10},
               {{4, 4}, {kNaN, 3}, {2, 7}, {0, 10}}},
        Suelta{"signed_zeros", 0, 90, {-0.0f, 0}, {-5, 0.0f},
               {{0.0f, -0.0f}, {-0.0f, -0.0f}, {-2, 0.0f}, {-5, -0.0f}}},
        Suelta{"parallel_normals", 45, 225, {10, 10}, {0, 0}, {{10, 10}, {0, 0}}}),
    [](const ::testing::TestParamInfo<Suelta>& i) { return i.param.nombre; });

// ---------------------------------------------------------------------------
// The merge of two polylines: on a small integer grid they cross, touch at end
// points, run along each other and cross more than twice.

TEST(FusionDiferencial, SameMergedPieceAndFlagAsThePlainScan)
{
    // A fixed seed keeps all 3000 pairs identical on every run.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coordenada(0, 8);
    // Lengths from 0 to 7, so empty polylines occur. The same draw also sets each point's dot
    // size.
    std::uniform_int_distribution<int> largo(0, 7);
    // raro picks rare cases with probability 1 in 30: the repeat flag, a NaN x coordinate, or the
    // intersection flag starting false.
    std::uniform_int_distribution<int> raro(0, 29);
    int piezas = 0;
    for (int k = 0; k < 3000; ++k) {
        ListOfPoints s[2];
        for (ListOfPoints& l : s) {
            l.setRepetidos(raro(rng) == 0);
            for (int n = largo(rng); n > 0; --n) {
                const float x = raro(rng) == 0 ? kNaN : static_cast<float>(coordenada(rng));
                // On a 9 by 9 integer grid, random polylines often cross, share end points or
                // overlap along a segment.
                l.Add(x, static_cast<float>(coordenada(rng)), static_cast<float>(largo(rng)));
            }
        }
        bool rapida = raro(rng) != 0;
        // Both flags start from the same value, so any difference afterwards comes from the call
        // itself.
        bool ref = rapida;
        const Salida a = ejecutar([&] { return AuxiliarFunctions::CalcularInterseccion(s[0], s[1], &rapida); });
        const Salida b = ejecutar([&] { return referencia::CalcularInterseccion(s[0], s[1], &ref); });
        // The trace is opened after both calls, so it labels only the assertions that follow with
        // the pair's index.
        SCOPED_TRACE(k);
        compararSalidas(a, b);
        ASSERT_EQ(rapida, ref);
        // Only the indexed result is counted. compararSalidas has already required that the
        // reference gives a list in the same cases.
        piezas += a.lista ? 1 : 0;
    }
    // Many pairs did merge.
    EXPECT_GT(piezas, 500);
}

}  // namespace
