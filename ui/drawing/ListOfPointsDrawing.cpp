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

// The segments i -> i + 1 for i < `tramos` of the list's whole-number
// points; with `cerrar`, then the segment from point `tramos` back to the
// first. Each point is read once: reading them is most of the work.
void AnadirAbierta(const ListOfPoints& lista, int tramos, bool control, bool cerrar,
                   std::vector<LineaEntera>& destino)
{
    auto p = lista.begin();
    const PuntoEntero primero = Entero(*p);
    PuntoEntero anterior = primero;
    for (int i = 0; i < tramos; ++i) {
        const PuntoEntero siguiente = Entero(*++p);
        if (!control || anterior.x == siguiente.x || anterior.y == siguiente.y)
            destino.push_back(Linea(anterior, siguiente));
        anterior = siguiente;
    }
    if (cerrar)
        destino.push_back(Linea(anterior, primero));
}

// Many short lists, one after another. Reading their points is mostly
// waiting for memory, as each point keeps its coordinates apart from its
// list: the coordinates of the lists a few places ahead, and the points of
// those further ahead, are asked for early.
template <typename Anadir>
void PorListas(std::span<const ListOfPoints> listas, std::vector<LineaEntera>& destino, Anadir anadir)
{
    constexpr std::size_t kAdelanto = 8;
    std::size_t total = destino.size();
    for (const ListOfPoints& l : listas)
        total += static_cast<std::size_t>(l.Count());
    destino.reserve(total);
    for (std::size_t i = 0; i < listas.size(); ++i) {
        if (i + 2 * kAdelanto < listas.size() && listas[i + 2 * kAdelanto].Count() > 0)
            __builtin_prefetch(&*listas[i + 2 * kAdelanto].begin());
        if (i + kAdelanto < listas.size())
            for (const _myPoint& p : listas[i + kAdelanto])
                __builtin_prefetch(&p.punto.x());
        anadir(listas[i]);
    }
}

template <typename Anadir>
void Dibujar(Graphics& g, Color color, const ListOfPoints& lista, Anadir anadir)
{
    std::vector<LineaEntera> lineas;
    lineas.reserve(static_cast<std::size_t>(lista.Count()));
    anadir(lineas);
    if (!lineas.empty())
        g.DrawLines(color, lineas);
}

}  // namespace

namespace dibujo {

void AnadirPuntos(const ListOfPoints& lista, std::vector<RectanguloReal>& destino)
{
    for (const _myPoint& p : lista)
        destino.push_back({p.punto.x(), p.punto.y(), p.r, p.r});
}

void AnadirPasos(const ListOfPoints& lista, std::vector<LineaEntera>& destino)
{
    const int tramos = std::min(lista.getPasoAnimacion(), lista.Count() - 1);
    if (tramos > 0)
        AnadirAbierta(lista, tramos, false, false, destino);
}

void AnadirPoligonal(const ListOfPoints& lista, bool control, std::vector<LineaEntera>& destino)
{
    if (lista.Count() > 1)
        AnadirAbierta(lista, lista.Count() - 1, control, false, destino);
}

void AnadirCerrada(const ListOfPoints& lista, std::vector<LineaEntera>& destino)
{
    if (lista.Count() > 0)
        AnadirAbierta(lista, lista.Count() - 1, false, true, destino);
}

void AnadirPoligonales(std::span<const ListOfPoints> listas, std::vector<LineaEntera>& destino)
{
    PorListas(listas, destino, [&destino](const ListOfPoints& l) { AnadirPoligonal(l, false, destino); });
}

void AnadirCerradas(std::span<const ListOfPoints> listas, std::vector<LineaEntera>& destino)
{
    PorListas(listas, destino, [&destino](const ListOfPoints& l) { AnadirCerrada(l, destino); });
}

}  // namespace dibujo

void ListOfPoints::DrawStep(Graphics& g, Color color) const
{
    Dibujar(g, color, *this, [this](auto& lineas) { dibujo::AnadirPasos(*this, lineas); });
}

void ListOfPoints::DrawPoints(Graphics& g) const
{
    std::vector<RectanguloReal> puntos;
    puntos.reserve(static_cast<std::size_t>(Count()));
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
    Dibujar(g, color, *this, [this, control](auto& lineas) { dibujo::AnadirPoligonal(*this, control, lineas); });
}

void ListOfPoints::DrawClosedSegment(Graphics& g, Color color) const
{
    Dibujar(g, color, *this, [this](auto& lineas) { dibujo::AnadirCerrada(*this, lineas); });
}
