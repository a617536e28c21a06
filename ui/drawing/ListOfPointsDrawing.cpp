// The drawing operations of ListOfPoints, in the panel's drawing frame.
#include "ui/drawing/ListOfPointsDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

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

struct PuntoEntero {
    int x, y;
};

PuntoEntero Entero(const _myPoint& p)
{
    return {TruncarAcotado(p.punto.x()), TruncarAcotado(p.punto.y())};
}

LineaEntera Linea(PuntoEntero a, PuntoEntero b)
{
    return {a.x, a.y, b.x, b.y};
}

// The segments i -> i + 1 for i < `tramos` of the list's whole-number points.
void AnadirAbierta(const ListOfPoints& lista, int tramos, bool control, std::vector<LineaEntera>& destino)
{
    if (tramos <= 0)
        return;
    auto p = lista.begin();
    PuntoEntero anterior = Entero(*p);
    for (int i = 0; i < tramos; ++i) {
        const PuntoEntero siguiente = Entero(*++p);
        if (!control || anterior.x == siguiente.x || anterior.y == siguiente.y)
            destino.push_back(Linea(anterior, siguiente));
        anterior = siguiente;
    }
}

template <typename Anadir>
void Dibujar(Graphics& g, Color color, Anadir anadir)
{
    std::vector<LineaEntera> lineas;
    anadir(lineas);
    if (!lineas.empty())
        g.DrawLines(color, lineas);
}

}  // namespace

namespace dibujo {

void AnadirPuntos(const ListOfPoints& lista, std::vector<RectanguloReal>& destino)
{
    destino.reserve(destino.size() + static_cast<std::size_t>(lista.Count()));
    for (const _myPoint& p : lista)
        destino.push_back({p.punto.x(), p.punto.y(), p.r, p.r});
}

void AnadirPasos(const ListOfPoints& lista, std::vector<LineaEntera>& destino)
{
    const int n = lista.Count();
    AnadirAbierta(lista, std::min(lista.getPasoAnimacion(), n - 1), false, destino);
}

void AnadirPoligonal(const ListOfPoints& lista, bool control, std::vector<LineaEntera>& destino)
{
    AnadirAbierta(lista, lista.Count() - 1, control, destino);
}

void AnadirCerrada(const ListOfPoints& lista, std::vector<LineaEntera>& destino)
{
    const int n = lista.Count();
    if (n <= 0)
        return;
    AnadirAbierta(lista, n - 1, false, destino);
    destino.push_back(Linea(Entero(lista.begin()[n - 1]), Entero(*lista.begin())));
}

}  // namespace dibujo

void ListOfPoints::DrawStep(Graphics& g, Color color) const
{
    Dibujar(g, color, [this](auto& lineas) { dibujo::AnadirPasos(*this, lineas); });
}

void ListOfPoints::DrawPoints(Graphics& g) const
{
    std::vector<RectanguloReal> puntos;
    dibujo::AnadirPuntos(*this, puntos);
    if (!puntos.empty())
        g.FillEllipses(Color::Black(), puntos);
}

void ListOfPoints::DrawSegment(Graphics& g, Color color) const
{
    DrawSegment(g, color, false);
}

void ListOfPoints::DrawSegment(Graphics& g, Color color, bool control) const
{
    Dibujar(g, color, [this, control](auto& lineas) { dibujo::AnadirPoligonal(*this, control, lineas); });
}

void ListOfPoints::DrawClosedSegment(Graphics& g, Color color) const
{
    Dibujar(g, color, [this](auto& lineas) { dibujo::AnadirCerrada(*this, lineas); });
}
