// Time of the point list's duplicate rule: filling a list the size of a large
// point file, beside a hash set of the same points and beside the list that
// walks its points for every Add; and the cost of copying a list, beside a
// copy of its bare points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/referencia/ListaLineal.h"

namespace {

// Spread float points, as a loaded point file holds them; hardly any repeat.
// The first n of 100,000 such points.
std::span<const std::pair<float, float>> puntos(std::size_t n)
{
    static const std::vector<std::pair<float, float>> todos = [] {
        std::mt19937 rng(20240611u);
        std::uniform_real_distribution<float> c(0.0f, 1000.0f);
        std::vector<std::pair<float, float>> v(100000);
        for (auto& p : v)
            p = {c(rng), c(rng)};
        return v;
    }();
    return std::span(todos).first(std::min(n, todos.size()));
}

struct HashPar {
    std::size_t operator()(const std::pair<float, float>& p) const
    {
        const std::uint64_t k = (std::uint64_t{std::bit_cast<std::uint32_t>(p.first)} << 32) |
                                std::bit_cast<std::uint32_t>(p.second);
        return std::hash<std::uint64_t>{}(k);
    }
};

void conjunto_hash(benchmark::State& state)
{
    const auto v = puntos(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::unordered_set<std::pair<float, float>, HashPar> s;
        for (const auto& p : v)
            s.insert(p);
        benchmark::DoNotOptimize(s);
    }
}

void lista_add(benchmark::State& state)
{
    const auto v = puntos(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ListOfPoints l;
        for (const auto& [x, y] : v)
            l.Add(x, y, 3.0f);
        benchmark::DoNotOptimize(l);
    }
}

void lista_lineal_add(benchmark::State& state)
{
    const auto v = puntos(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        referencia::ListaLineal l;
        for (const auto& [x, y] : v)
            l.Add(x, y, 3.0f);
        benchmark::DoNotOptimize(l);
    }
}

ListOfPoints llena(bool consultada)
{
    ListOfPoints l;
    for (const auto& [x, y] : puntos(100000))
        l.Add(x, y, 3.0f);
    if (consultada)
        benchmark::DoNotOptimize(l.Contains(1.0f, 2.0f));
    return l;
}

// Copying the bare points: what a by-value engine argument costs at least.
void copia_vector(benchmark::State& state)
{
    const std::vector<_myPoint> v = llena(false).getList();
    for (auto _ : state) {
        std::vector<_myPoint> c(v);
        benchmark::DoNotOptimize(c);
    }
}

// A list copied and then only walked, as the engines walk their copies.
void copia_lista(benchmark::State& state)
{
    const ListOfPoints l = llena(state.range(0) != 0);
    for (auto _ : state) {
        ListOfPoints c(l);
        benchmark::DoNotOptimize(c);
    }
}

}  // namespace

BENCHMARK(conjunto_hash)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(lista_add)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(lista_lineal_add)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(copia_vector)->Unit(benchmark::kMillisecond);
BENCHMARK(copia_lista)->ArgName("consultada")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
