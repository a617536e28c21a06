/*
 * Paints through a QPainter one call at a time, plus two routines that draw the staircase window's
 * hulls and points in a fixed order. Every line sets a fresh pen and every dot is filled on its
 * own, so the painter's state after each call depends only on that call.
 */
#include "tests/referencia/PinturaReferencia.h"

#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

namespace referencia {

namespace {

QColor qcolor(Color c)
{
    return QColor(c.r, c.g, c.b, c.a);
}

}  // namespace

GraphicsPorPunto::GraphicsPorPunto(QPainter& painter) : p_(painter)
{
    // Antialiasing stays off so every shape lands on whole pixels.
    p_.setRenderHint(QPainter::Antialiasing, false);
}

void GraphicsPorPunto::SetTransform(const Matrix& m)
{
    // The fields go over in QTransform's order: m11, m12, m21, m22, then the translation dx, dy.
    p_.setTransform(QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy));
}

void GraphicsPorPunto::Pluma(Color color)
{
    QPen pluma(qcolor(color), 1);
    // A cosmetic pen stays one device pixel wide whatever transform is set; the empty brush leaves
    // nothing filled by the line calls.
    pluma.setCosmetic(true);
    p_.setPen(pluma);
    p_.setBrush(Qt::NoBrush);
}

void GraphicsPorPunto::DrawLine(Color color, int x1, int y1, int x2, int y2)
{
    Pluma(color);
    p_.drawLine(x1, y1, x2, y2);
}

void GraphicsPorPunto::DrawLine(Color color, float x1, float y1, float x2, float y2)
{
    Pluma(color);
    p_.drawLine(QLineF(x1, y1, x2, y2));
}

void GraphicsPorPunto::FillEllipse(Color color, float x, float y, float width, float height)
{
    QPainterPath contorno;
    // Filled as a path, so no pen outline is added around the dot.
    contorno.addEllipse(QRectF(x, y, width, height));
    p_.fillPath(contorno, qcolor(color));
}

void GraphicsPorPunto::FillRectangle(Color color, float x, float y, float width, float height)
{
    p_.fillRect(QRectF(x, y, width, height), qcolor(color));
}

void PintarEscalerasNormal(Graphics& g, const ListOfPoints& puntos, const ListOfPoints& ortogonal,
                           Color colorOrtogonal, const ListOfPoints& seleccion, Color colorSeleccion,
                           const ListOfPoints& todas, Color colorTodas, bool pasoAPaso)
{
    // Step-by-step drawing wins over the axis-only flag; the points are drawn after every hull,
    // even an empty one, so they always end up over the lines.
    auto dibujar = [&](const ListOfPoints& r, Color c, bool soloEjes) {
        if (r.Count() > 0) {
            if (pasoAPaso)
                r.DrawStep(g, c);
            else if (soloEjes)
                r.DrawSegment(g, c, true);
            else
                r.DrawSegment(g, c);
        }
        puntos.DrawPoints(g);
    };
    // Drawn in this order, so the all-directions hull is drawn last and lies over the other two
    // where they meet.
    dibujar(ortogonal, colorOrtogonal, true);
    dibujar(seleccion, colorSeleccion, false);
    dibujar(todas, colorTodas, false);
}

void PintarEscalerasTriangulacion(Graphics& g, const std::vector<const ListOfPoints*>& puntos,
                                  const std::vector<ListOfPoints>& todas, Color colorTodas,
                                  const std::vector<ListOfPoints>& ortogonal, Color colorOrtogonal,
                                  const std::vector<ListOfPoints>& seleccion, Color colorSeleccion)
{
    // Points go first here, so every triangle and hull line drawn afterwards lies over them.
    for (const ListOfPoints* p : puntos)
        p->DrawPoints(g);
    for (const ListOfPoints& r : todas)
        r.DrawClosedSegment(g, colorTodas);
    for (const ListOfPoints& r : ortogonal)
        r.DrawSegment(g, colorOrtogonal);
    for (const ListOfPoints& r : seleccion)
        r.DrawSegment(g, colorSeleccion);
}

}  // namespace referencia
