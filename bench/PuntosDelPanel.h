#pragma once
// The point set of the inflation benchmarks.
#include <random>

#include "geometry/ListOfPoints.h"

// `n` distinct whole-number points over the inflation window's drawing panel
// (596 × 419), as clicks give them; the same points on every call.
inline ListOfPoints PuntosDelPanel(int n)
{
    std::mt19937 rng(20240601u);
    std::uniform_int_distribution<int> x(0, 595);
    std::uniform_int_distribution<int> y(0, 418);
    ListOfPoints puntos;
    while (puntos.Count() < n)
        puntos.Add(static_cast<float>(x(rng)), static_cast<float>(y(rng)), 3.0f);
    return puntos;
}
