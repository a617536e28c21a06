#pragma once
// The small geometric helpers that every engine shares, each written once.
#include <CGAL/intersections.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "geometry/FloatKernel.h"

// π as every angle conversion of the program writes it.
inline constexpr double kPi = 3.141592653589793;

// Exact float equality of both coordinates, the program's one point equality:
// −0.0 equals +0.0 and a NaN coordinate never matches. Dot sizes never take
// part.
inline bool MismoPunto(const Point_2& a, const Point_2& b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// The key of a coordinate in the hash indices of points: floats that compare
// equal share it (−0.0 and +0.0 alike). A NaN, which equals nothing, is left
// out of the indices by their callers.
inline std::uint32_t ClaveDeCoordenada(float v)
{
    return v == 0.0f ? 0u : std::bit_cast<std::uint32_t>(v);
}

// The key of the point (x, y): equal keys exactly for the points that
// MismoPunto takes as equal; none for a point with a NaN coordinate, which
// matches no point.
inline std::optional<std::uint64_t> ClaveDePunto(float x, float y)
{
    if (std::isnan(x) || std::isnan(y))
        return std::nullopt;
    return (std::uint64_t{ClaveDeCoordenada(x)} << 32) | ClaveDeCoordenada(y);
}

// The single point where `a` and `b` meet, in their own kernel; nothing when
// they do not meet or meet along a piece (or, for the float kernel, when the
// point does not fit a float).
template <class A, class B>
auto PuntoDeCorte(const A& a, const B& b)
    -> std::optional<typename CGAL::Kernel_traits<A>::Kernel::Point_2>
{
    using Punto = typename CGAL::Kernel_traits<A>::Kernel::Point_2;
    const auto corte = CGAL::intersection(a, b);
    if (corte)
        if (const Punto* p = boost::get<Punto>(&*corte))
            return *p;
    return std::nullopt;
}

// `d` turned a quarter turn counter-clockwise, (dx, dy) becoming (−dy, dx):
// the direction of the perpendicular through the origin of the line through
// the origin with direction `d`.
Direction_2 CuartoDeVuelta(const Direction_2& d);

// `p` in a kernel over doubles. Widening a float to a double is exact, so the
// kernel's predicates see the very same point.
template <class K>
typename K::Point_2 Ensanchado(const Point_2& p)
{
    return typename K::Point_2(static_cast<double>(p.x()), static_cast<double>(p.y()));
}

// Whether `pt` lies inside the polygon whose vertices run from `begin` to
// `end`, or on its boundary, decided with the float kernel.
bool DentroOEnElBorde(const Point_2& pt, const Point_2* begin, const Point_2* end);
