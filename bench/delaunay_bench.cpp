// Time of the Delaunay triangulation of a point list, beside CGAL's own range
// insertion of the same points over the same kind of kernel (which sorts the
// points along a space-filling curve first, then inserts each from the last),
// with and without handing out the triangles as the program does, and beside
// the triangulation that locates every point from the infinite vertex.
//
// The million-point cases take minutes and are registered only when the
// program is started with --millon.
#include <benchmark/benchmark.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <cstring>
#include <memory>
#include <random>
#include <utility>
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

std::vector<KernelBanco::Point_2> ensanchados(const ListOfPoints& l)
{
    std::vector<KernelBanco::Point_2> v;
    for (const _myPoint& p : l)
        v.emplace_back(p.punto.x(), p.punto.y());
    return v;
}

// The baseline: CGAL's range insertion alone.
void cgal_rango(benchmark::State& state)
{
    const std::vector<KernelBanco::Point_2> v = ensanchados(dispersos(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        Triangulacion t;
        t.insert(v.begin(), v.end());
        benchmark::DoNotOptimize(t.number_of_faces());
    }
}

// The same, then one new three-point list per finite face, as the program
// hands its triangles out: what the hand-out alone costs.
void cgal_rango_y_triangulos(benchmark::State& state)
{
    const std::vector<KernelBanco::Point_2> v = ensanchados(dispersos(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        Triangulos triangulos;
        {
            Triangulacion t;
            t.insert(v.begin(), v.end());
            for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
                auto triangulo = std::make_unique<ListOfPoints>();
                for (int k = 0; k < 3; ++k) {
                    const KernelBanco::Point_2& p = f->vertex(k)->point();
                    triangulo->Add(static_cast<float>(p.x()), static_cast<float>(p.y()), 3.0f);
                }
                triangulos.push_back(std::move(triangulo));
            }
        }
        benchmark::DoNotOptimize(triangulos.data());
        state.PauseTiming();
        triangulos.clear();
        state.ResumeTiming();
    }
}

template <void (*triangular)(ListOfPoints, Triangulos*)>
void delaunay(benchmark::State& state)
{
    const ListOfPoints l = dispersos(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The caller's copy of its points is the caller's business, as is
        // freeing the triangles: only the call is timed.
        state.PauseTiming();
        ListOfPoints copia(l);
        Triangulos t;
        state.ResumeTiming();
        triangular(std::move(copia), &t);
        benchmark::DoNotOptimize(t.data());
        state.PauseTiming();
        t.clear();
        state.ResumeTiming();
    }
    state.counters["triangulos"] = static_cast<double>(2 * l.Count());
}

void registrar(bool millon)
{
    auto* cgal = benchmark::RegisterBenchmark("cgal_rango", cgal_rango);
    auto* cgalTriangulos = benchmark::RegisterBenchmark("cgal_rango_y_triangulos", cgal_rango_y_triangulos);
    auto* propia = benchmark::RegisterBenchmark("delaunay", delaunay<&AuxiliarFunctions::Delaunay>);
    auto* referencia = benchmark::RegisterBenchmark("delaunay_desde_el_infinito", delaunay<&referencia::Delaunay>);
    for (auto* b : {cgal, cgalTriangulos, propia, referencia})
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
