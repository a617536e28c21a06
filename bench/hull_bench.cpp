// Time of the hull driver for the three hull kinds, each beside CGAL's own
// convex hull of the same points.
#include <benchmark/benchmark.h>

#include <CGAL/ch_graham_andrew.h>

#include <iterator>
#include <random>
#include <vector>

#include "staircase/CalcularEnvolvente.h"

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

// Whole-number points over the panel's drawing area, repeats dropped as the
// window drops them.
std::vector<Point_2> aleatorios(int n)
{
    std::mt19937 rng(20240601u);
    std::uniform_int_distribution<int> x(0, 443);
    std::uniform_int_distribution<int> y(0, 318);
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

ListOfDirections direccionesDe(TCierre modo)
{
    ListOfDirections d;
    if (modo == CIERRE_ORTOGONAL) {
        d.Add(0.0f);
        d.Add(90.0f);
    } else if (modo == CIERRE_SELECCION) {
        d.Add(0.0f);
        d.Add(45.0f);
        d.Add(90.0f);
    }
    return d;
}

void envolvente(benchmark::State& state, std::vector<Point_2> (*conjunto)(), TCierre modo)
{
    const ListOfPoints puntos = desde(conjunto());
    const ListOfDirections direcciones = direccionesDe(modo);
    for (auto _ : state) {
        int estado = 0;
        auto r = AuxiliarFunctions::CalcularEnvolvente(puntos, direcciones, modo, &estado);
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

std::vector<Point_2> mil() { return aleatorios(1000); }
std::vector<Point_2> diezMil() { return aleatorios(10000); }

}  // namespace

#define CONJUNTO(nombre, f)                                                                     \
    BENCHMARK_CAPTURE(cgal, nombre, f)->Unit(benchmark::kMicrosecond);                          \
    BENCHMARK_CAPTURE(envolvente, nombre##_todas, f, CIERRE_TODAS)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(envolvente, nombre##_ortogonal, f, CIERRE_ORTOGONAL)                      \
        ->Unit(benchmark::kMicrosecond);                                                        \
    BENCHMARK_CAPTURE(envolvente, nombre##_seleccion, f, CIERRE_SELECCION)                      \
        ->Unit(benchmark::kMicrosecond)

CONJUNTO(muestra, muestra);
CONJUNTO(aleatorios_1000, mil);
CONJUNTO(aleatorios_10000, diezMil);
CONJUNTO(limite_de_pasos, lejanos);
