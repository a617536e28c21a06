// Time of the inflation window's "Calcular" (Delaunay triangles, then one
// inflator per triangle run to its end) with the engine, beside the same run
// with the reference engine on the same points.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/PuntosDelPanel.h"
#include "inflation/Inflador.h"
#include "tests/referencia/InfladoReferencia.h"
#include "tests/support/Listas.h"

namespace {

template <class I>
void calcular(benchmark::State& state, std::vector<float> angulos)
{
    const ListOfPoints puntos = PuntosDelPanel(static_cast<int>(state.range(0)));
    const ListOfDirections direcciones = prueba::direccionesOrdenadas(angulos);
    std::size_t triangulos = 0;
    for (auto _ : state) {
        auto infladores = referencia::Calcular<I>(puntos, direcciones);
        triangulos = infladores.size();
        benchmark::DoNotOptimize(infladores);
    }
    state.counters["triangulos"] = static_cast<double>(triangulos);
}

void calcular_referencia(benchmark::State& state, std::vector<float> angulos)
{
    calcular<referencia::Inflador>(state, std::move(angulos));
}

void calcular_motor(benchmark::State& state, std::vector<float> angulos)
{
    calcular<Inflador>(state, std::move(angulos));
}

const std::vector<float> kOrtogonal{0, 90};
const std::vector<float> kOctogonal{0, 45, 90, 135};

}  // namespace

// The engine beside its reference on the same 5,000 points, for two sets.
BENCHMARK_CAPTURE(calcular_referencia, ortogonal, kOrtogonal)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcular_motor, ortogonal, kOrtogonal)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcular_referencia, octogonal, kOctogonal)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcular_motor, octogonal, kOctogonal)->Arg(5000)->Unit(benchmark::kMillisecond);
