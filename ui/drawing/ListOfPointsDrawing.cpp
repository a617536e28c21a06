// The drawing operations of ListOfPoints, in the panel's drawing frame.
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "ui/drawing/Graphics.h"
#include "geometry/ListOfPoints.h"

namespace {

// A coordinate as a whole number, truncated toward zero through double. NaN
// gives 0 and values beyond the 32-bit range are held at its ends, so that
// points loaded from a file can never make the conversion undefined.
int TruncarAcotado(float v)
{
    const double d = static_cast<double>(v);
    if (std::isnan(d))
        return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

// The points' coordinates as whole numbers, in list order.
struct Enteros {
    std::vector<int> xs, ys;

    explicit Enteros(const ListOfPoints& lista)
    {
        xs.reserve(static_cast<std::size_t>(lista.Count()));
        ys.reserve(static_cast<std::size_t>(lista.Count()));
        for (const _myPoint& p : lista) {
            xs.push_back(TruncarAcotado(p.punto.x()));
            ys.push_back(TruncarAcotado(p.punto.y()));
        }
    }

    void Linea(Graphics& g, Color color, int i, int j) const
    {
        g.DrawLine(color, xs[i], ys[i], xs[j], ys[j]);
    }
};

}  // namespace

void ListOfPoints::DrawStep(Graphics& g, Color color) const
{
    const int n = Count();
    if (n <= 0)
        return;
    const Enteros e(*this);
    const int k = pasoAnimacion < n - 1 ? pasoAnimacion : n - 1;
    for (int i = 0; i < k; ++i)
        e.Linea(g, color, i, i + 1);
}

void ListOfPoints::DrawPoints(Graphics& g) const
{
    for (const _myPoint& p : lista)
        g.FillEllipse(Color::Black(), p.punto.x(), p.punto.y(), p.r, p.r);
}

void ListOfPoints::DrawSegment(Graphics& g, Color color) const
{
    DrawSegment(g, color, false);
}

void ListOfPoints::DrawSegment(Graphics& g, Color color, bool control) const
{
    const int n = Count();
    if (n <= 0)
        return;
    const Enteros e(*this);
    for (int i = 0; i + 1 < n; ++i) {
        if (!control || e.xs[i] == e.xs[i + 1] || e.ys[i] == e.ys[i + 1])
            e.Linea(g, color, i, i + 1);
    }
}

void ListOfPoints::DrawClosedSegment(Graphics& g, Color color) const
{
    const int n = Count();
    if (n <= 0)
        return;
    const Enteros e(*this);
    for (int i = 0; i < n; ++i)
        e.Linea(g, color, i, (i + 1) % n);
}
