/*
 * Builds the exact-predicate convex hull. Each float point is widened through Ensanchado into an
 * Epick point, and ch_graham_andrew runs over indices into those widened points through a
 * property-map traits adapter. The corner indices are then read back into the input. The list
 * overload gathers the list's points with a range-for and forwards them.
 */
#include "staircase/EnvolventeExacta.h"

#include <CGAL/Convex_hull_traits_adapter_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/ch_graham_andrew.h>
#include <CGAL/property_map.h>

#include <cstddef>
#include <iterator>
#include <numeric>

#include "geometry/Primitivas.h"

std::vector<Point_2> EnvolventeExacta(const std::vector<Point_2>& puntos)
{
    using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;
    using PuntoExacto = Epick::Point_2;
    using Mapa = CGAL::Pointer_property_map<PuntoExacto>::type;
    using Rasgos = CGAL::Convex_hull_traits_adapter_2<Epick, Mapa>;

    std::vector<PuntoExacto> exactos;
    exactos.reserve(puntos.size());
    for (const Point_2& p : puntos)
        exactos.push_back(Ensanchado<Epick>(p));

    // The hull is run over indices so that every corner maps back to the
    // caller's own point.
    std::vector<std::size_t> indices(puntos.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    std::vector<std::size_t> esquinas;
    CGAL::ch_graham_andrew(indices.begin(), indices.end(), std::back_inserter(esquinas),
                           Rasgos(CGAL::make_property_map(exactos)));

    std::vector<Point_2> resultado;
    resultado.reserve(esquinas.size());
    for (std::size_t i : esquinas)
        resultado.push_back(puntos[i]);
    return resultado;
}

std::vector<Point_2> EnvolventeExacta(const ListOfPoints& puntos)
{
    std::vector<Point_2> entrada;
    entrada.reserve(static_cast<std::size_t>(puntos.Count()));
    // One entry per list element, in iteration order.
    for (const _myPoint& p : puntos)
        entrada.push_back(p.punto);
    return EnvolventeExacta(entrada);
}
