#include "geometry/ListOfPoints.h"

#include <CGAL/Simple_cartesian.h>
#include <CGAL/ch_selected_extreme_points_2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/Primitivas.h"

RecuentoPuntos& ListOfPoints::Recuento() const
{
    if (!recuento.Construido())
        recuento.Construir(lista);
    return recuento;
}

bool ListOfPoints::ContieneRecorriendo(float x, float y) const
{
    return std::any_of(lista.begin(), lista.end(), [x, y](const _myPoint& p) {
        return p.punto.x() == x && p.punto.y() == y;
    });
}

void ListOfPoints::Add(float x, float y, float r)
{
    // Most lists are small (triangles, segments): room for four points at
    // once spares them growing one point at a time.
    if (lista.capacity() == 0)
        lista.reserve(4);
    const bool contar = recuento.Construido() || (!repetidos && lista.size() >= kMinimoRecuento);
    if (!contar) {
        if (!repetidos && ContieneRecorriendo(x, y))
            return;
        lista.push_back(_myPoint{Point_2(x, y), r});
        return;
    }
    if (!Recuento().Anadir(x, y, repetidos))
        return;
    try {
        lista.push_back(_myPoint{Point_2(x, y), r});
    } catch (...) {
        recuento.Quitar(x, y);
        throw;
    }
}

bool ListOfPoints::Contains(float x, float y) const
{
    if (recuento.Construido() || lista.size() >= kMinimoRecuento)
        return Recuento().Contiene(x, y);
    return ContieneRecorriendo(x, y);
}

void ListOfPoints::Delete(_myPoint p)
{
    const float x = p.punto.x();
    const float y = p.punto.y();
    // A counted list knows at once when nothing matches.
    if (recuento.Construido() && !recuento.Contiene(x, y))
        return;
    auto it = std::find_if(lista.begin(), lista.end(),
                           [&p](const _myPoint& q) { return MismoPunto(q.punto, p.punto); });
    if (it == lista.end())
        return;
    lista.erase(it);
    if (recuento.Construido())
        recuento.Quitar(x, y);
}

void ListOfPoints::Clear()
{
    lista.clear();
    recuento.Olvidar();
}

int ListOfPoints::Count() const
{
    return static_cast<int>(lista.size());
}

void ListOfPoints::Next()
{
    if (pasoAnimacion < Count() - 1)
        ++pasoAnimacion;
}

void ListOfPoints::Previous()
{
    if (pasoAnimacion > 0)
        --pasoAnimacion;
}

void ListOfPoints::ResetAnimation()
{
    pasoAnimacion = 0;
}

bool ListOfPoints::isAligned(int x, int y) const
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    for (const _myPoint& p : lista) {
        if (p.punto.x() == fx && p.punto.y() == fy)
            continue;
        if (p.punto.x() == fx || p.punto.y() == fy)
            return true;
    }
    return false;
}

bool ListOfPoints::Align(float x, float y) const
{
    return std::any_of(lista.begin(), lista.end(), [x, y](const _myPoint& p) {
        return p.punto.x() == x || p.punto.y() == y;
    });
}

bool compareA(_myPoint p1, _myPoint p2)
{
    if (p1.punto.x() == p2.punto.x())
        return p1.punto.y() < p2.punto.y();
    return p1.punto.x() > p2.punto.x();
}

bool compareB(_myPoint p1, _myPoint p2)
{
    if (p1.punto.x() == p2.punto.x())
        return p1.punto.y() > p2.punto.y();
    return p1.punto.x() < p2.punto.x();
}

// Reordering the points leaves their count as it is.
void ListOfPoints::Sort(int cuadrante)
{
    if (cuadrante == 1 || cuadrante == 4)
        std::stable_sort(lista.begin(), lista.end(), compareA);
    else
        std::stable_sort(lista.begin(), lista.end(), compareB);
}

void ListOfPoints::MonotonoCreciente(int cuadrante)
{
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
    for (const _myPoint& p : aBorrar)
        Delete(p);
}

namespace {

// A turn counter-clockwise about the origin by `angle` degrees. Its sine and
// cosine are worked out once, however many points it turns; each turned
// coordinate is computed in double and rounded to float.
class Giro {
public:
    explicit Giro(double angle)
    {
        const double rad = angle * 2.0 * kPi / 360.0;
        s_ = std::sin(rad);
        c_ = std::cos(rad);
    }

    std::pair<float, float> operator()(const Point_2& p) const
    {
        const double x = p.x();
        const double y = p.y();
        return {static_cast<float>(x * c_ - y * s_), static_cast<float>(x * s_ + y * c_)};
    }

private:
    double s_;
    double c_;
};

}  // namespace

_myPoint ListOfPoints::getMaximum(_direction d) const
{
    const float a = d.angulo;
    // An empty list has no extreme point; it gives a copy of default_p on
    // purpose, the same "no point" as an angle that is not accepted.
    if (a < 0.0f || std::isnan(a) || lista.empty())
        return default_p;

    // The turned copies are only compared. A plain Cartesian point keeps its
    // two floats in place, where a point of the program's kernel allocates a
    // shared representation, and CGAL compares both kinds alike.
    using Girado = CGAL::Simple_cartesian<float>::Point_2;
    const Giro giro(static_cast<double>(static_cast<float>(90.0 - static_cast<double>(a))));
    std::vector<Girado> girados;
    girados.reserve(lista.size());
    for (const _myPoint& p : lista) {
        const auto [x, y] = giro(p.punto);
        girados.emplace_back(x, y);
    }

    std::vector<Girado>::iterator mejor;
    CGAL::ch_n_point(girados.begin(), girados.end(), mejor);
    // The selected element's own position: the first of any equal turned points.
    const auto i = mejor - girados.begin();

    return _myPoint{lista[static_cast<std::size_t>(i)].punto, 3.0f};
}

namespace AuxiliarFunctions {

_myPoint RotateZ(double angle, _myPoint p)
{
    const auto [xr, yr] = Giro(angle)(p.punto);
    _myPoint result;
    result.punto = Point_2(xr, yr);
    return result;
}

}  // namespace AuxiliarFunctions
