/*
 * Computes the convex hull of float points with an exact-predicate kernel and returns the caller's
 * own points that are hull corners. The vector overload widens each point to double, runs
 * Graham–Andrew over indices into that widened copy through a traits adapter, and maps each
 * returned index back to its input point. The list overload copies the list's points in iteration
 * order and forwards them.
 */
#include "ConvexHull.h"

#include <CGAL/Convex_hull_traits_adapter_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/ch_graham_andrew.h>
#include <CGAL/property_map.h>

#include <cstddef>
#include <iterator>
#include <numeric>

std::vector<Point_2> EnvolventeExacta(const std::vector<Point_2>& puntos)
{
    using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;
    using PuntoExacto = Epick::Point_2;
    using Mapa = CGAL::Pointer_property_map<PuntoExacto>::type;
    using Rasgos = CGAL::Convex_hull_traits_adapter_2<Epick, Mapa>;

    // float to double is exact, so the predicates see the very same points.
    std::vector<PuntoExacto> exactos;
    exactos.reserve(puntos.size());
    for (const Point_2& p : puntos)
        exactos.emplace_back(static_cast<double>(p.x()), static_cast<double>(p.y()));

    // The hull is run over indices so that every corner maps back to the
    // caller's own point.
    std::vector<std::size_t> indices(puntos.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    std::vector<std::size_t> esquinas;
    // The adapter makes every hull predicate look up the indexed entry of exactos, so the
    // algorithm moves and outputs plain indices.
    CGAL::ch_graham_andrew(indices.begin(), indices.end(), std::back_inserter(esquinas),
                           Rasgos(CGAL::make_property_map(exactos)));

    std::vector<Point_2> resultado;
    resultado.reserve(esquinas.size());
    // One index serves both vectors because exactos was filled in the same order as puntos.
    for (std::size_t i : esquinas)
        resultado.push_back(puntos[i]);
    return resultado;
}

std::vector<Point_2> EnvolventeExacta(const ListOfPoints& puntos)
{
    std::vector<Point_2> entrada;
    // Count() only sizes the reservation; the loop appends whatever the iterator yields.
    entrada.reserve(static_cast<std::size_t>(puntos.Count()));
    for (auto it = puntos.getIterator(); it != puntos.getEnd(); ++it)
        entrada.push_back(it->punto);
    return EnvolventeExacta(entrada);
}
