/*
 * Implements the two out-of-line helpers: the quarter turn, taken as the perpendicular through the
 * origin, and the inside-or-boundary polygon test.
 */
#include "geometry/Primitivas.h"

#include <CGAL/Polygon_2_algorithms.h>

Direction_2 CuartoDeVuelta(const Direction_2& d)
{
    const Point_2 origen(0.0f, 0.0f);
    return Line_2(origen, d).perpendicular(origen).direction();
}

bool DentroOEnElBorde(const Point_2& pt, const Point_2* begin, const Point_2* end)
{
    return CGAL::bounded_side_2(begin, end, pt, FloatKernel()) != CGAL::ON_UNBOUNDED_SIDE;
}
