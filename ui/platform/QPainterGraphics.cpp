#include "ui/platform/QPainterGraphics.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

namespace ui {

QColor AQColor(Color c)
{
    return QColor(c.r, c.g, c.b, c.a);
}

Color DeQColor(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return Color{static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                 static_cast<std::uint8_t>(rgb.blue()), static_cast<std::uint8_t>(rgb.alpha())};
}

QPainterGraphics::QPainterGraphics(QPainter& painter) : p_(painter)
{
    p_.setRenderHint(QPainter::Antialiasing, false);
}

void QPainterGraphics::SetTransform(const Matrix& m)
{
    p_.setTransform(QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy));
}

void QPainterGraphics::Pluma(Color color)
{
    QPen pluma(AQColor(color), 1);
    pluma.setCosmetic(true);
    p_.setPen(pluma);
    p_.setBrush(Qt::NoBrush);
}

void QPainterGraphics::DrawLine(Color color, int x1, int y1, int x2, int y2)
{
    Pluma(color);
    p_.drawLine(x1, y1, x2, y2);
}

void QPainterGraphics::DrawLine(Color color, float x1, float y1, float x2, float y2)
{
    Pluma(color);
    p_.drawLine(QLineF(x1, y1, x2, y2));
}

void QPainterGraphics::FillEllipse(Color color, float x, float y, float width, float height)
{
    // Filling the outline as a path keeps small dots round and whole (a
    // 3-unit dot covers 3 x 3 pixels), which drawEllipse does not do when
    // antialiasing is off.
    QPainterPath contorno;
    contorno.addEllipse(QRectF(x, y, width, height));
    p_.fillPath(contorno, AQColor(color));
}

void QPainterGraphics::FillRectangle(Color color, float x, float y, float width, float height)
{
    p_.fillRect(QRectF(x, y, width, height), AQColor(color));
}

}  // namespace ui
