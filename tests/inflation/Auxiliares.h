/*
 * Builds ListOfPoints, Poligono and ListOfDirections values from coordinate pairs or degrees, and
 * reads lists, polygons and segment lists back as pairs, so that tests can compare plain vectors.
 */
#pragma once
// Small builders and readers shared by the inflation engine's tests.
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "inflation/Poligono.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"

namespace prueba {

using Par = std::pair<float, float>;
using Pares = std::vector<Par>;

// Every point gets the same dot size r. With repetidos false, Add's duplicate rule can drop equal
// pairs, so the list may be shorter than c.
inline ListOfPoints Lista(const Pares& c, float r = 3.0f, bool repetidos = false)
{
    ListOfPoints l;
    l.setRepetidos(repetidos);
    for (auto [x, y] : c)
        l.Add(x, y, r);
    return l;
}

// Walks from getIterator to getEnd and drops the dot sizes.
inline Pares Coordenadas(const ListOfPoints& l)
{
    Pares c;
    for (auto it = l.getIterator(); it != l.getEnd(); ++it)
        c.emplace_back(it->punto.x(), it->punto.y());
    return c;
}

inline Pares Coordenadas(const Poligono& p)
{
    Pares c;
    for (const Point_2& q : p.container())
        c.emplace_back(q.x(), q.y());
    return c;
}

inline Poligono Pol(const Pares& c)
{
    Poligono p;
    for (auto [x, y] : c)
        p.push_back(Point_2(x, y));
    return p;
}

// Each segment as its two ends.
inline std::vector<Pares> Segmentos(const std::vector<std::unique_ptr<ListOfPoints>>& l)
{
    std::vector<Pares> v;
    for (const auto& s : l)
        v.push_back(Coordenadas(*s));
    return v;
}

// Sort runs once after all the Adds, so the result is sorted whatever order the degrees are given
// in.
inline ListOfDirections Direcciones(std::initializer_list<float> grados)
{
    ListOfDirections d;
    for (float g : grados)
        d.Add(g);
    d.Sort();
    return d;
}

}  // namespace prueba
