// The inflation engine against its plain reference: the whole "Calcular" run
// (Delaunay triangles, one inflator per triangle run to its end) must give
// the very same steps, records, flags and result segments, bit for bit, on
// random and degenerate point sets and direction sets.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "inflation/Inflador.h"
#include "tests/support/Poligonos.h"
#include "tests/referencia/InfladoReferencia.h"

using namespace prueba;

namespace {

std::uint32_t Bits(float v)
{
    // The raw pattern tells −0 from +0, which float == treats as equal.
    return std::bit_cast<std::uint32_t>(v);
}

// Both coordinates with their very bits, so that −0 and +0 differ.
::testing::AssertionResult MismosBits(const Point_2& a, const Point_2& b)
{
    // Matching needs both coordinates bit for bit; on failure both points are printed.
    if (Bits(a.x()) == Bits(b.x()) && Bits(a.y()) == Bits(b.y()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x() << ", " << a.y() << ") against the reference's ("
                                         << b.x() << ", " << b.y() << ")";
}

void CompararPoligono(const Poligono& p, const Poligono& r)
{
    // A fatal size check stops only this helper, before any index beyond the shorter polygon is
    // read.
    ASSERT_EQ(p.size(), r.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_TRUE(MismosBits(p.container()[i], r.container()[i])) << "vertex " << i;
}

void CompararDireccion(const _direction& d, const _direction& r)
{
    // The angle and both components are compared by bits, so a sign of zero in any of them counts.
    EXPECT_EQ(Bits(d.angulo), Bits(r.angulo));
    EXPECT_EQ(Bits(d.direccion.dx()), Bits(r.direccion.dx()));
    EXPECT_EQ(Bits(d.direccion.dy()), Bits(r.direccion.dy()));
}

void CompararPaso(const EstadoInflado& p, const EstadoInflado& r)
{
    // The step number first, then for each record its flag, polygon and the edge, previous and
    // next directions. SCOPED_TRACE tags each failure with the record index.
    EXPECT_EQ(p.getPaso(), r.getPaso());
    const std::vector<Estado>& a = p.getEstados();
    const std::vector<Estado>& b = r.getEstados();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "record " << i);
        EXPECT_EQ(a[i].esArista, b[i].esArista);
        CompararPoligono(a[i].poligono, b[i].poligono);
        CompararDireccion(a[i].direccionArista, b[i].direccionArista);
        CompararDireccion(a[i].direccionAnterior, b[i].direccionAnterior);
        CompararDireccion(a[i].direccionSiguiente, b[i].direccionSiguiente);
    }
}

void CompararSegmentos(const std::vector<std::unique_ptr<ListOfPoints>>& s,
                       const std::vector<std::unique_ptr<ListOfPoints>>& r)
{
    // For each segment, its repeat count, animation step and exit state come first, then every
    // point and its r value by bits.
    ASSERT_EQ(s.size(), r.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "segment " << i);
        EXPECT_EQ(s[i]->getRepetidos(), r[i]->getRepetidos());
        EXPECT_EQ(s[i]->getPasoAnimacion(), r[i]->getPasoAnimacion());
        EXPECT_EQ(s[i]->getEstadoSalida(), r[i]->getEstadoSalida());
        const std::vector<_myPoint> a = s[i]->getList();
        const std::vector<_myPoint> b = r[i]->getList();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t j = 0; j < a.size(); ++j) {
            EXPECT_TRUE(MismosBits(a[j].punto, b[j].punto));
            EXPECT_EQ(Bits(a[j].r), Bits(b[j].r));
        }
    }
}

// Every step, the latest step, the counters, the flag and the result.
void CompararInfladores(const Inflador& f, const referencia::Inflador& r)
{
    // The step count is fatal because the loop below fetches that many steps; the history sizes
    // must match too.
    ASSERT_EQ(f.numPasos, r.numPasos);
    EXPECT_EQ(f.terminado, r.terminado);
    ASSERT_EQ(f.getHistorial().size(), r.getHistorial().size());
    for (int k = 0; k < f.numPasos; ++k) {
        SCOPED_TRACE(::testing::Message() << "step " << k);
        // getPaso(k) of the engine is paired with entry k of the reference history.
        CompararPaso(f.getPaso(k), r.getHistorial()[static_cast<std::size_t>(k)]);
    }
    // The current step comes back as an owned pointer; both must be present or both absent, and it
    // is compared only when present.
    const std::unique_ptr<EstadoInflado> actual = f.getEstadoActual();
    ASSERT_EQ(actual != nullptr, r.getEstadoActual() != nullptr);
    if (actual)
        CompararPaso(*actual, *r.getEstadoActual());
    CompararSegmentos(f.getSegmentosResultado(), r.getSegmentosResultado());
}

// ---------------------------------------------------------------------------
// Point sets.

using Generador = std::function<Coords(std::mt19937&)>;

// Whole-number points over the inflation window's panel, as clicks give them.
Coords Panel(std::mt19937& rng, int n)
{
    // Whole-number coordinates from 0..595 by 0..418, stored as floats.
    std::uniform_int_distribution<int> x(0, 595), y(0, 418);
    Coords p;
    for (int i = 0; i < n; ++i)
        p.emplace_back(static_cast<float>(x(rng)), static_cast<float>(y(rng)));
    return p;
}

// Float points with fractions, spread over a wide range.
Coords Repartidos(std::mt19937& rng, int n, float escala)
{
    // Each coordinate is drawn uniformly from [−escala, escala).
    std::uniform_real_distribution<float> c(-escala, escala);
    Coords p;
    for (int i = 0; i < n; ++i)
        p.emplace_back(c(rng), c(rng));
    return p;
}

// A regular grid: right triangles, cocircular fours and touching quadrilaterals.
Coords Rejilla(std::mt19937& rng, float paso)
{
    // An 8 × 7 lattice of 56 points from a whole-number origin in 0..50, spaced by paso.
    std::uniform_int_distribution<int> origen(0, 50);
    const float x0 = static_cast<float>(origen(rng)), y0 = static_cast<float>(origen(rng));
    Coords p;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 7; ++j)
            p.emplace_back(x0 + paso * static_cast<float>(i), y0 + paso * static_cast<float>(j));
    return p;
}

// Points a hair off one line: long, nearly flat triangles.
Coords CasiAlineados(std::mt19937& rng, int n)
{
    std::uniform_real_distribution<float> t(0.0f, 500.0f);
    std::uniform_int_distribution<int> pelo(-2, 2);
    std::uniform_real_distribution<float> pendiente(-2.0f, 2.0f);
    const float m = pendiente(rng);
    Coords p;
    for (int i = 0; i < n; ++i) {
        const float x = t(rng);
        // Each y is offset from the line by −0.002 to 0.002. Near 300 the float spacing is about
        // 3e-5, so these offsets survive rounding.
        p.emplace_back(x, m * x + 100.0f + 0.001f * static_cast<float>(pelo(rng)));
    }
    return p;
}

// One differential case: its test name, the point generator, the allowed angles and the generator
// seed.
struct CasoDiferencial {
    std::string nombre;
    Generador puntos;
    std::vector<float> angulos;
    unsigned semilla;
};

// Lets gtest print a case by its name instead of a byte dump of the struct.
void PrintTo(const CasoDiferencial& c, std::ostream* os)
{
    *os << c.nombre;
}

class CalcularComoLaReferencia : public ::testing::TestWithParam<CasoDiferencial> {};

TEST_P(CalcularComoLaReferencia, SameStepsRecordsAndSegments)
{
    const CasoDiferencial& c = GetParam();
    // The seed fixes the point set, so both engines get the same input and a failure can be rerun.
    std::mt19937 rng(c.semilla);
    const ListOfPoints puntos = lista(c.puntos(rng));
    const ListOfDirections direcciones = direccionesOrdenadas(c.angulos);

    // One Calcular run builds inflators of the chosen type, one per triangle, over the same points
    // and directions. The engine is then checked against the reference one triangle at a time.
    const auto nuevos = referencia::Calcular<Inflador>(puntos, direcciones);
    const auto viejos = referencia::Calcular<referencia::Inflador>(puntos, direcciones);
    // Triangles are paired by index, so their counts must agree first.
    ASSERT_EQ(nuevos.size(), viejos.size());
    for (std::size_t t = 0; t < nuevos.size(); ++t) {
        SCOPED_TRACE(::testing::Message() << "triangle " << t);
        CompararInfladores(*nuevos[t], *viejos[t]);
        // ASSERTs inside the helpers leave only the helper, so the first fatal mismatch is caught
        // here to stop the whole comparison.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Crosses every generator with every angle set: 7 × 9 = 63 cases, seeded 7 through 69.
std::vector<CasoDiferencial> Casos()
{
    const std::vector<std::pair<std::string, std::vector<float>>> conjuntos = {
        {"ejes", {0, 90}},
        {"octogonal", {0, 45, 90, 135}},
        {"dos_oblicuos", {30, 100}},
        {"tres", {10, 70, 130}},
        {"cinco", {0, 36, 72, 108, 144}},
        {"seis", {0, 30, 60, 90, 120, 150}},
        // One degree off the grid's edges, and the grid's own edge angles
        // with a neighbour one degree away.
        {"junto_a_los_lados", {1, 44, 89, 134}},
        {"casi_iguales", {0, 1, 45, 46, 90, 91}},
        {"sin_ejes", {17, 163}},
    };
    const std::vector<std::pair<std::string, Generador>> generadores = {
        {"panel", [](std::mt19937& r) { return Panel(r, 70); }},
        {"panel_denso", [](std::mt19937& r) {
             // Many points close together on the panel: short edges and
             // quadrilaterals that cross their neighbours.
             Coords p = Panel(r, 60);
             // Folds the panel points into its 40 × 30 corner. They stay whole numbers, and
             // repeated points become likely with 60 of them in that space.
             for (auto& [x, y] : p) {
                 x = std::fmod(x, 40.0f);
                 y = std::fmod(y, 30.0f);
             }
             return p;
         }},
        {"repartidos", [](std::mt19937& r) { return Repartidos(r, 60, 300.0f); }},
        {"rejilla", [](std::mt19937& r) { return Rejilla(r, 10.0f); }},
        {"casi_alineados", [](std::mt19937& r) { return CasiAlineados(r, 40); }},
        {"diminutos", [](std::mt19937& r) { return Repartidos(r, 50, 0.01f); }},
        {"enormes", [](std::mt19937& r) { return Repartidos(r, 50, 3.0e6f); }},
    };
    std::vector<CasoDiferencial> casos;
    unsigned semilla = 7;
    for (const auto& [nombreG, g] : generadores)
        for (const auto& [nombreC, angulos] : conjuntos)
            casos.push_back({nombreG + "_" + nombreC, g, angulos, semilla++});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, CalcularComoLaReferencia, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return info.param.nombre; });

// Single inflators outside what the window builds (sets of one angle or
// none, unsorted sets, fractional angles, hulls of one or two points): the
// bound on the passes, the flat quadrilaterals and the edges left as they are
// must come out the same.
struct CasoSuelto {
    // An inflator fed directly, with a direction list and points that the window itself would not
    // produce.
    std::string nombre;
    ListOfDirections direcciones;
    Coords puntos;
};

void PrintTo(const CasoSuelto& c, std::ostream* os)
{
    *os << c.nombre;
}

class InfladorComoLaReferencia : public ::testing::TestWithParam<CasoSuelto> {};

TEST_P(InfladorComoLaReferencia, SameRunAndAFurtherPass)
{
    const CasoSuelto& c = GetParam();
    // Engine and reference each get their own list built from the same arguments.
    Inflador f(c.direcciones, lista(c.puntos, 3.0f, true));
    referencia::Inflador r(c.direcciones, lista(c.puntos, 3.0f, true));
    // The state before any pass must already agree.
    CompararInfladores(f, r);
    // At most 40 passes, ending once the reference finishes, with a full comparison after each
    // one.
    for (int i = 0; i < 40 && !r.terminado; ++i) {
        f.Inflar();
        r.Inflar();
        CompararInfladores(f, r);
    }
    // A pass after the finish repeats the finishing work.
    f.Inflar();
    // Both get the extra pass, so the repeated finish is compared as well.
    r.Inflar();
    CompararInfladores(f, r);
}

// Cases with no directions or one, fractional or unsorted angles, too few, repeated or collinear
// points, signed zeros, a quadrilateral hull, and coordinates near the float extremes.
INSTANTIATE_TEST_SUITE_P(
    Casos, InfladorComoLaReferencia,
    ::testing::Values(CasoSuelto{"SinDirecciones", ListOfDirections(), {{0, 0}, {100, 0}, {0, 100}}},
                      CasoSuelto{"UnaDireccion", direccionesOrdenadas({30}), {{0, 0}, {100, 7}, {3, 100}}},
                      CasoSuelto{"GradosNoEnteros", direccionesOrdenadas({22.5f, 112.5f}), {{0, 0}, {100, 0}, {0, 100}}},
                      CasoSuelto{"LadosParalelos", direccionesOrdenadas({0.5f, 0.9f}), {{0, 0}, {100, 0}, {0, 100}}},
                      CasoSuelto{"SinOrdenar", direcciones({90, 0, 45}), {{0, 0}, {100, 10}, {20, 100}}},
                      CasoSuelto{"UnPunto", direccionesOrdenadas({0, 90}), {{5, 5}}},
                      CasoSuelto{"DosPuntos", direccionesOrdenadas({0, 90}), {{0, 0}, {100, 100}}},
                      CasoSuelto{"PuntosRepetidos", direccionesOrdenadas({0, 90}), {{3, 4}, {3, 4}, {50, 60}}},
                      CasoSuelto{"TresAlineados", direccionesOrdenadas({0, 90}), {{0, 0}, {50, 0}, {100, 0}}},
                      CasoSuelto{"CeroNegativo", direccionesOrdenadas({0, 45, 90}), {{-0.0f, 0}, {10, -0.0f}, {0, 10}}},
                      CasoSuelto{"Cuadrilatero", direccionesOrdenadas({0, 90}), {{0, 0}, {100, 10}, {90, 100}, {-10, 80}}},
                      CasoSuelto{"TrianguloEnorme", direccionesOrdenadas({10, 100}),
                                 {{-3.0e7f, -1.0e7f}, {3.0e7f, -2.0e7f}, {1.0e6f, 3.0e7f}}},
                      // Apexes beyond the float range fall back onto the edge ends.
                      CasoSuelto{"TrianguloAlLimite", direccionesOrdenadas({10, 100}),
                                 {{-3.0e38f, -1.0e38f}, {3.0e38f, -2.0e38f}, {1.0e37f, 3.0e38f}}},
                      CasoSuelto{"TrianguloDiminuto", direccionesOrdenadas({10, 100}),
                                 {{1.0e-6f, 2.0e-6f}, {3.0e-6f, 1.0e-6f}, {2.0e-6f, 5.0e-6f}}}),
    [](const auto& info) { return info.param.nombre; });

}  // namespace
