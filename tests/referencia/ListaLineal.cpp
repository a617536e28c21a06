/*
 * A vector-backed point list whose every lookup is a linear walk comparing coordinates by exact
 * float equality; the radius is stored but never compared.
 */
#include "tests/referencia/ListaLineal.h"

#include <algorithm>
#include <cmath>

#include "geometry/ListOfPoints.h"

namespace referencia {

void ListaLineal::Add(float x, float y, float r)
{
    // With repeats refused, (1, 2) is dropped if any point already sits at (1, 2), whatever its
    // radius.
    if (!repetidos && Contains(x, y))
        return;
    lista.push_back(_myPoint{Point_2(x, y), r});
}

bool ListaLineal::Contains(float x, float y) const
{
    return std::any_of(lista.begin(), lista.end(), [x, y](const _myPoint& p) {
        return p.punto.x() == x && p.punto.y() == y;
    });
}

void ListaLineal::Delete(_myPoint p)
{
    const float x = p.punto.x();
    const float y = p.punto.y();
    // Only the first point with these coordinates is removed.
    auto it = std::find_if(lista.begin(), lista.end(), [x, y](const _myPoint& q) {
        return q.punto.x() == x && q.punto.y() == y;
    });
    if (it != lista.end())
        lista.erase(it);
}

void ListaLineal::Clear()
{
    lista.clear();
}

int ListaLineal::Count() const
{
    return static_cast<int>(lista.size());
}

bool ListaLineal::isAligned(int x, int y) const
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The point at (x, y) itself is skipped, so true needs another point sharing its x or its y;
    // Align below skips nothing.
    for (const _myPoint& p : lista) {
        if (p.punto.x() == fx && p.punto.y() == fy)
            continue;
        if (p.punto.x() == fx || p.punto.y() == fy)
            return true;
    }
    return false;
}

bool ListaLineal::Align(float x, float y) const
{
    return std::any_of(lista.begin(), lista.end(), [x, y](const _myPoint& p) {
        return p.punto.x() == x || p.punto.y() == y;
    });
}

void ListaLineal::Sort(int cuadrante)
{
    // Stable, so points the comparator ranks equal keep their insertion order.
    if (cuadrante == 1 || cuadrante == 4)
        std::stable_sort(lista.begin(), lista.end(), compareA);
    else
        std::stable_sort(lista.begin(), lista.end(), compareB);
}

void ListaLineal::MonotonoCreciente(int cuadrante)
{
    // Quadrants up to 2 keep each point whose |y| strictly exceeds the last kept one, starting
    // from 0: ys 2, 1, 5 keep 2 and 5 and drop 1. Other quadrants keep strictly falling |y|
    // instead.
    const bool creciente = cuadrante <= 2;
    float referencia = creciente ? 0.0f : -6500.0f;
    std::vector<_myPoint> aBorrar;
    for (const _myPoint& p : lista) {
        const float ay = std::fabs(p.punto.y());
        const bool mantener = creciente ? ay > std::fabs(referencia) : ay < std::fabs(referencia);
        if (mantener)
            referencia = p.punto.y();
        else
            aBorrar.push_back(p);
    }
    // Deleting waits until the walk is over, since erasing inside the loop would invalidate its
    // iterators.
    for (const _myPoint& p : aBorrar)
        Delete(p);
}

}  // namespace referencia
