// Time of the Delaunay triangulation of a point list, beside CGAL's own range
// insertion of the same points over the same kind of kernel (which sorts the
// points along a space-filling curve first) and beside the triangulation that
// locates every point from the infinite vertex.
//
// The million-point cases take minutes and are registered only when the
// program is started with --millon.
#include <benchmark/benchmark.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "staircase/Delaunay.h"
#include "tests/referencia/DelaunayReferencia.h"

namespace {

// A kernel type of its own, as the triangulation of the program declares it.
struct KernelBanco : CGAL::Exact_predicates_inexact_constructions_kernel {};
using Triangulacion = CGAL::Delaunay_triangulation_2<KernelBanco>;
using Triangulos = std::vector<std::unique_ptr<ListOfPoints>>;

// n spread float points, repeats dropped as the windows drop them.
ListOfPoints dispersos(int n)
{
    std::mt19937 rng(20240612u);
    std::uniform_real_distribution<float> c(0.0f, 1000.0f);
    ListOfPoints l;
    for (int i = 0; i < n; ++i) {
        const float x = c(rng);
        l.Add(x, c(rng), 3.0f);
    }
    return l;
}

void cgal_rango(benchmark::State& state)
{
    const ListOfPoints l = dispersos(static_cast<int>(state.range(0)));
    std::vector<KernelBanco::Point_2> v;
    for (const _myPoint& p : l)
        v.emplace_back(p.punto.x(), p.punto.y());
    for (auto _ : state) {
        Triangulacion t;
        t.insert(v.begin(), v.end());
        benchmark::DoNotOptimize(t.number_of_faces());
    }
}

template <void (*triangular)(ListOfPoints, Triangulos*)>
void delaunay(benchmark::State& state)
{
    const ListOfPoints l = dispersos(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Triangulos t;
        triangular(l, &t);
        benchmark::DoNotOptimize(t.data());
        // Freeing the triangles is the caller's business, not the call's.
        state.PauseTiming();
        t.clear();
        state.ResumeTiming();
    }
    state.counters["triangulos"] = static_cast<double>(2 * l.Count());
}

void registrar(bool millon)
{
    auto* cgal = benchmark::RegisterBenchmark("cgal_rango", cgal_rango);
    auto* propia = benchmark::RegisterBenchmark("delaunay", delaunay<&AuxiliarFunctions::Delaunay>);
    auto* referencia = benchmark::RegisterBenchmark("delaunay_desde_el_infinito", delaunay<&referencia::Delaunay>);
    for (auto* b : {cgal, propia, referencia})
        b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
    if (millon) {
        benchmark::RegisterBenchmark("cgal_rango", cgal_rango)->Arg(1000000)->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark("delaunay", delaunay<&AuxiliarFunctions::Delaunay>)
            ->Arg(1000000)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bool millon = false;
    int n = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--millon") == 0)
            millon = true;
        else
            argv[n++] = argv[i];
    }
    argc = n;
    registrar(millon);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
