#pragma once
// Builders and readers of the engines' point and direction lists, shared by
// every test. A list is read back as its (x, y) pairs, so that a whole result
// is checked in one expectation.
#include <bit>
#include <cstdint>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"

namespace prueba {

using Par = std::pair<float, float>;
using Coords = std::vector<Par>;

// The points in order, each with dot size `r`.
inline ListOfPoints lista(const Coords& c, float r = 3.0f, bool repetidos = false)
{
    ListOfPoints l;
    l.setRepetidos(repetidos);
    for (auto [x, y] : c)
        l.Add(x, y, r);
    return l;
}

inline Coords coords(const ListOfPoints& l)
{
    Coords c;
    for (const _myPoint& p : l)
        c.emplace_back(p.punto.x(), p.punto.y());
    return c;
}

// Each list of a set (triangles, segments) as its points.
inline std::vector<Coords> coords(const std::vector<std::unique_ptr<ListOfPoints>>& listas)
{
    std::vector<Coords> v;
    for (const auto& l : listas)
        v.push_back(coords(*l));
    return v;
}

// The dot sizes, in order.
inline std::vector<float> tamanos(const ListOfPoints& l)
{
    std::vector<float> t;
    for (const _myPoint& p : l)
        t.push_back(p.r);
    return t;
}

// A point with its dot size, for lists whose sizes differ from point to point.
struct Punto {
    float x, y, r;
    bool operator==(const Punto&) const = default;
    friend void PrintTo(const Punto& p, std::ostream* os)
    {
        *os << '(' << p.x << ", " << p.y << ", " << p.r << ')';
    }
};

inline ListOfPoints listaConTamanos(const std::vector<Punto>& puntos)
{
    ListOfPoints l;
    for (const Punto& p : puntos)
        l.Add(p.x, p.y, p.r);
    return l;
}

inline std::vector<Punto> puntosConTamanos(const ListOfPoints& l)
{
    std::vector<Punto> v;
    for (const _myPoint& p : l)
        v.push_back({p.punto.x(), p.punto.y(), p.r});
    return v;
}

inline std::vector<std::vector<Punto>> puntosConTamanos(const std::vector<std::unique_ptr<ListOfPoints>>& listas)
{
    std::vector<std::vector<Punto>> v;
    for (const auto& l : listas)
        v.push_back(puntosConTamanos(*l));
    return v;
}

// A point as the exact bits of its coordinates (so −0.0 differs from +0.0
// and a NaN equals itself) with its dot size, for results pinned bit for bit.
struct PuntoExacto {
    std::uint32_t x, y;
    float r;
    bool operator==(const PuntoExacto&) const = default;
    friend void PrintTo(const PuntoExacto& p, std::ostream* os)
    {
        *os << '(' << std::bit_cast<float>(p.x) << ", " << std::bit_cast<float>(p.y) << ", " << p.r << ')';
    }
};

// Any range of points (a list, its stored vector) read exactly.
template <class Rango>
std::vector<PuntoExacto> puntosExactos(const Rango& puntos)
{
    std::vector<PuntoExacto> v;
    for (const _myPoint& p : puntos)
        v.push_back({std::bit_cast<std::uint32_t>(p.punto.x()), std::bit_cast<std::uint32_t>(p.punto.y()), p.r});
    return v;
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

// The directions of the angles (each with its opposite), in the order added.
inline ListOfDirections direcciones(const std::vector<float>& angulos)
{
    ListOfDirections d;
    for (float a : angulos)
        d.Add(a);
    return d;
}

// The same set sorted by angle, as the windows hand it to the engines.
inline ListOfDirections direccionesOrdenadas(const std::vector<float>& angulos)
{
    ListOfDirections d = direcciones(angulos);
    d.Sort();
    return d;
}

}  // namespace prueba
