// The painting of one inflator at one step of its run.
#include "ui/drawing/Graphics.h"
#include "inflation/Inflador.h"

#include <vector>

namespace {

LineaReal linea(const Point_2& a, const Point_2& b)
{
    return {a.x(), a.y(), b.x(), b.y()};
}

// The closed polygon through the vertices in order: an edge of two vertices
// is drawn there and back.
template <typename Vertices>
void cerrado(std::vector<LineaReal>& lineas, const Vertices& v)
{
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        lineas.push_back(linea(v[i], v[(i + 1) % n]));
}

void dibujar(Graphics& g, Color c, std::vector<LineaReal>& lineas)
{
    if (!lineas.empty())
        g.DrawLines(c, lineas);
    lineas.clear();
}

}  // namespace

// The outline of the input points in `colorCH`, then in `color` either the
// records of step `paso` or, at the last step, the result segments. Step -1
// is the outline alone. Ends are drawn at their exact float positions.
void Inflador::PintaPaso(int paso, Graphics& g, Color color, Color colorCH) const
{
    std::vector<Point_2> contorno;
    for (const _myPoint& p : puntos)
        contorno.push_back(p.punto);
    std::vector<LineaReal> lineas;
    cerrado(lineas, contorno);
    dibujar(g, colorCH, lineas);
    if (paso < 0 || numPasos == 0)
        return;
    if (paso >= numPasos - 1) {
        for (const auto& segmento : segmentosResultado)
            if (segmento->Count() >= 2)
                lineas.push_back(linea(segmento->begin()[0].punto, segmento->begin()[1].punto));
    } else {
        for (const Estado& e : getPaso(paso).getEstados())
            cerrado(lineas, e.poligono.vertices());
    }
    dibujar(g, color, lineas);
}
