#pragma once
// Builder and reader of the inflation's polygons, in the coordinates of
// tests/support/Listas.h.
#include "inflation/Poligono.h"
#include "tests/support/Listas.h"

namespace prueba {

inline Poligono poligono(const Coords& c)
{
    Poligono p;
    for (auto [x, y] : c)
        p.push_back(Point_2(x, y));
    return p;
}

inline Coords coords(const Poligono& p)
{
    Coords c;
    for (const Point_2& q : p.container())
        c.emplace_back(q.x(), q.y());
    return c;
}

}  // namespace prueba
