#pragma once
// Small builders shared by the staircase engine tests.
#include <ostream>
#include <utility>
#include <vector>

#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"

namespace prueba {

using Coords = std::vector<std::pair<float, float>>;

inline ListOfPoints lista(const Coords& c, float r = 3.0f)
{
    ListOfPoints l;
    for (auto [x, y] : c)
        l.Add(x, y, r);
    return l;
}

inline Coords coords(const ListOfPoints& l)
{
    Coords c;
    for (auto it = l.getIterator(); it != l.getEnd(); ++it)
        c.emplace_back(it->punto.x(), it->punto.y());
    return c;
}

inline std::vector<float> tamanos(const ListOfPoints& l)
{
    std::vector<float> t;
    for (auto it = l.getIterator(); it != l.getEnd(); ++it)
        t.push_back(it->r);
    return t;
}

inline _myPoint punto(float x, float y, float r = 3.0f)
{
    return _myPoint{Point_2(x, y), r};
}

// A normal as the direction set makes it: the direction of the angle,
// labelled with it.
inline _direction normal(float grados)
{
    return _direction{DireccionDeAngulo(grados), grados};
}

inline ListOfDirections direcciones(const std::vector<float>& angulos)
{
    ListOfDirections d;
    for (float a : angulos)
        d.Add(a);
    return d;
}

}  // namespace prueba
