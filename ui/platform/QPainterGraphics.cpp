/*
 * Implements the Graphics drawing calls on a QPainter, converting between Color and QColor and
 * drawing with one-pixel cosmetic pens. Single lines and shapes go straight to the painter.
 * Batches of integer lines and of dots are first offered to the CacheDePintura, numbered by
 * lotes_. When the cache takes a batch, it lists in aparte_ the indices it did not draw, and only
 * those are painted here. The destructor hands the batch count to the cache through Conservar.
 */
#include "ui/platform/QPainterGraphics.h"

#include <QLine>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include "ui/platform/CacheDePintura.h"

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

QPen PlumaFina(const QColor& color)
{
    QPen pluma(color, 1);
    // Cosmetic keeps the line one device pixel wide under whatever scale the transform from
    // SetTransform applies.
    pluma.setCosmetic(true);
    return pluma;
}

void RellenarElipse(QPainter& painter, const QColor& color, const RectanguloReal& r)
{
    QPainterPath contorno;
    contorno.addEllipse(QRectF(r.x, r.y, r.width, r.height));
    painter.fillPath(contorno, color);
}

QPainterGraphics::QPainterGraphics(QPainter& painter, CacheDePintura* cache) : p_(painter), cache_(cache)
{
    // Off, so that lines and dots cover whole, predictable pixels.
    p_.setRenderHint(QPainter::Antialiasing, false);
    if (!cache_) {
        propia_ = std::make_unique<CacheDePintura>();
        cache_ = propia_.get();
    }
}

QPainterGraphics::~QPainterGraphics()
{
    // Hands the cache the number of batches this object gave it.
    cache_->Conservar(lotes_);
}

void QPainterGraphics::SetTransform(const Matrix& m)
{
    p_.setTransform(QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy));
}

void QPainterGraphics::Pluma(Color color)
{
    // Skips setting an unchanged pen; pluma_ starts empty, so the first call always sets one.
    if (pluma_ == color)
        return;
    p_.setPen(PlumaFina(AQColor(color)));
    p_.setBrush(Qt::NoBrush);
    pluma_ = color;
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
    RellenarElipse(p_, AQColor(color), {x, y, width, height});
}

void QPainterGraphics::FillRectangle(Color color, float x, float y, float width, float height)
{
    p_.fillRect(QRectF(x, y, width, height), AQColor(color));
}

// The painter strokes every line of a batch on its own, exactly as it does a
// single one; what a batch saves is the pen and the call per line.
void QPainterGraphics::DrawLines(Color color, std::span<const LineaEntera> lineas)
{
    const QColor c = AQColor(color);
    std::vector<QLine> sueltas;
    // True when the cache takes the batch, with aparte_ holding the indices still to draw here;
    // when false, every line is drawn here.
    if (cache_->Lineas(p_, lotes_, c.rgba(), lineas, aparte_)) {
        ++lotes_;
        for (int i : aparte_)
            sueltas.emplace_back(lineas[i].x1, lineas[i].y1, lineas[i].x2, lineas[i].y2);
    } else {
        for (const LineaEntera& l : lineas)
            sueltas.emplace_back(l.x1, l.y1, l.x2, l.y2);
    }
    // An empty batch, or one the cache drew entirely, sets no pen.
    if (sueltas.empty())
        return;
    Pluma(color);
    p_.drawLines(sueltas.data(), int(sueltas.size()));
}

void QPainterGraphics::DrawLines(Color color, std::span<const LineaReal> lineas)
{
    if (lineas.empty())
        return;
    std::vector<QLineF> qlineas;
    qlineas.reserve(lineas.size());
    for (const LineaReal& l : lineas)
        qlineas.emplace_back(l.x1, l.y1, l.x2, l.y2);
    Pluma(color);
    p_.drawLines(qlineas.data(), int(qlineas.size()));
}

void QPainterGraphics::FillEllipses(Color color, std::span<const RectanguloReal> elipses)
{
    const QColor c = AQColor(color);
    // As with integer lines, the cache either takes the batch and leaves the indices in aparte_ to
    // fill here, or refuses it and every dot is filled here.
    if (cache_->Elipses(p_, lotes_, c.rgba(), elipses, aparte_)) {
        ++lotes_;
        for (int i : aparte_)
            RellenarElipse(p_, c, elipses[std::size_t(i)]);
        return;
    }
    for (const RectanguloReal& e : elipses)
        RellenarElipse(p_, c, e);
}

}  // namespace ui
