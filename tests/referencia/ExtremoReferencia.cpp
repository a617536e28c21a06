/*
 * Finds the point of a list lying furthest along a direction given by its angle in degrees. Every
 * point is turned about the origin so that the direction points up, CGAL's northernmost-point
 * search runs over the turned copies, and its index picks the untouched original.
 */
#include "tests/referencia/ExtremoReferencia.h"

#include <CGAL/ch_selected_extreme_points_2.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace referencia {

namespace {

Point_2 Girado(double angle, const Point_2& p)
{
    const double rad = angle * 2.0 * 3.141592653589793 / 360.0;
    const double s = std::sin(rad);
    const double c = std::cos(rad);
    const double x = p.x();
    const double y = p.y();
    return Point_2(static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c));
}

}  // namespace

_myPoint Extremo(const ListOfPoints& lista, _direction d)
{
    const float a = d.angulo;
    if (a < 0.0f || std::isnan(a) || lista.Count() == 0)
        return default_p;

    // Turning by 90 − a brings angle a up to 90 degrees; for a = 0 the turn is 90, (x, y) becomes
    // (−y, x), so the largest x becomes the largest y.
    const float rot = static_cast<float>(90.0 - static_cast<double>(a));
    std::vector<Point_2> girados;
    for (const _myPoint& p : lista)
        girados.push_back(Girado(static_cast<double>(rot), p.punto));

    std::vector<Point_2>::iterator mejor;
    CGAL::ch_n_point(girados.begin(), girados.end(), mejor);
    const auto i = static_cast<std::size_t>(mejor - girados.begin());
    return _myPoint{lista.begin()[static_cast<std::ptrdiff_t>(i)].punto, 3.0f};
}

}  // namespace referencia
