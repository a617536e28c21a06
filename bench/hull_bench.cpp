// Time of the hull driver for the ordinary hull and the restricted hulls of
// several direction sets, each beside CGAL's own convex hull of the same
// points; for the panel points and the idle-step limit also beside the plain
// sweep that walks every candidate at every step (tests/referencia).
#include <benchmark/benchmark.h>

#include <CGAL/ch_graham_andrew.h>

#include <iterator>
#include <random>
#include <vector>

#include "staircase/CalcularEnvolvente.h"
#include "tests/referencia/EscalerasReferencia.h"

namespace {

ListOfPoints desde(const std::vector<Point_2>& puntos)
{
    ListOfPoints l;
    for (const Point_2& p : puntos)
        l.Add(p.x(), p.y(), 3.0f);
    return l;
}

// The staircase window's preset sample.
std::vector<Point_2> muestra()
{
    return {{100, 180}, {110, 150}, {130, 220}, {140, 240}, {160, 210}, {170, 130},
            {180, 100}, {190, 200}, {210, 140}, {250, 190}, {260, 170}};
}

// Whole-number points over 0…ancho × 0…alto; repeats are dropped as the
// window drops them.
std::vector<Point_2> aleatorios(int n, int ancho, int alto)
{
    std::mt19937 rng(20240601u);
    std::uniform_int_distribution<int> x(0, ancho);
    std::uniform_int_distribution<int> y(0, alto);
    std::vector<Point_2> puntos;
    for (int i = 0; i < n; ++i)
        puntos.emplace_back(static_cast<float>(x(rng)), static_cast<float>(y(rng)));
    return puntos;
}

// The staircase from the northern to the western point is two million units
// long, so every restricted hull gives up at the idle-step limit.
std::vector<Point_2> lejanos()
{
    return {{10, 0}, {0, 2000000}, {-10, 0}, {0, -10}};
}

std::vector<Point_2> panel1000() { return aleatorios(1000, 443, 318); }
std::vector<Point_2> panel10000() { return aleatorios(10000, 443, 318); }
// Spread over a million units a side: every staircase sweeps across it.
std::vector<Point_2> dispersos10000() { return aleatorios(10000, 1000000, 1000000); }

// The hull kind and the angles given to the driver.
struct Tipo {
    TCierre modo;
    std::vector<float> angulos;
};

const Tipo kTodas{CIERRE_TODAS, {}};
const Tipo kOrtogonal{CIERRE_ORTOGONAL, {0, 90}};
const Tipo k0_45_90{CIERRE_SELECCION, {0, 45, 90}};
const Tipo k30_75_120{CIERRE_SELECCION, {30, 75, 120}};
const Tipo kSeis{CIERRE_SELECCION, {0, 30, 60, 90, 120, 150}};

using Driver = std::unique_ptr<ListOfPoints> (*)(ListOfPoints, ListOfDirections, TCierre, int*);

void envolvente(benchmark::State& state, std::vector<Point_2> (*conjunto)(), const Tipo* tipo,
                Driver driver)
{
    const ListOfPoints puntos = desde(conjunto());
    ListOfDirections direcciones;
    for (float a : tipo->angulos)
        direcciones.Add(a);
    for (auto _ : state) {
        int estado = 0;
        auto r = driver(puntos, direcciones, tipo->modo, &estado);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(estado);
    }
    state.counters["puntos"] = puntos.Count();
}

void cgal(benchmark::State& state, std::vector<Point_2> (*conjunto)())
{
    std::vector<Point_2> puntos;
    const ListOfPoints l = desde(conjunto());
    for (const _myPoint& p : l)
        puntos.push_back(p.punto);
    for (auto _ : state) {
        std::vector<Point_2> hull;
        CGAL::ch_graham_andrew(puntos.begin(), puntos.end(), std::back_inserter(hull));
        benchmark::DoNotOptimize(hull);
    }
}

const Driver kRapido = &AuxiliarFunctions::CalcularEnvolvente;
const Driver kReferencia = &referencia::CalcularEnvolvente;

}  // namespace

#define ENVOLVENTE(nombre, f, tipo, driver) \
    BENCHMARK_CAPTURE(envolvente, nombre, f, &tipo, driver)->Unit(benchmark::kMicrosecond)

#define CONJUNTO(nombre, f)                                                     \
    BENCHMARK_CAPTURE(cgal, nombre, f)->Unit(benchmark::kMicrosecond);          \
    ENVOLVENTE(nombre##_todas, f, kTodas, kRapido);                             \
    ENVOLVENTE(nombre##_ortogonal, f, kOrtogonal, kRapido);                     \
    ENVOLVENTE(nombre##_0_45_90, f, k0_45_90, kRapido);                         \
    ENVOLVENTE(nombre##_30_75_120, f, k30_75_120, kRapido);                     \
    ENVOLVENTE(nombre##_seis_direcciones, f, kSeis, kRapido)

#define REFERENCIA(nombre, f)                                                   \
    ENVOLVENTE(referencia_##nombre##_ortogonal, f, kOrtogonal, kReferencia);    \
    ENVOLVENTE(referencia_##nombre##_0_45_90, f, k0_45_90, kReferencia);        \
    ENVOLVENTE(referencia_##nombre##_30_75_120, f, k30_75_120, kReferencia);    \
    ENVOLVENTE(referencia_##nombre##_seis_direcciones, f, kSeis, kReferencia)

CONJUNTO(muestra, muestra);
CONJUNTO(panel_1000, panel1000);
CONJUNTO(panel_10000, panel10000);
REFERENCIA(panel_10000, panel10000);
CONJUNTO(dispersos_10000, dispersos10000);
CONJUNTO(limite_de_pasos, lejanos);
REFERENCIA(limite_de_pasos, lejanos);
