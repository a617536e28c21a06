/*
 * Connects a QWidget's paint, mouse-press and resize events to the window's callbacks. Every
 * paint, on screen or into an image, goes through Pintar. Pintar wraps the painter in a
 * QPainterGraphics that shares the panel's cache_, so batches rasterised in earlier paints can be
 * reused. The background is the palette's Window colour, which autoFillBackground paints before
 * each paintEvent.
 */
#include "ui/platform/PanelDibujo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "ui/drawing/CoordinateFrame.h"
#include "ui/platform/QPainterGraphics.h"

namespace ui {

PanelDibujo::PanelDibujo(QWidget* parent) : QWidget(parent)
{
    // With this set, Qt fills the Window colour before each paintEvent, so SetColorFondo alone
    // changes the background on screen.
    setAutoFillBackground(true);
    SetColorFondo(Qt::white);
}

_myPoint PanelDibujo::PuntoDeDibujo(int x, int y) const
{
    AuxiliarFunctions::MatrizRaton matriz;
    // The matrix depends on the current height, so it is rebuilt at each call; after a resize the
    // same pixel maps to a different drawing point.
    AuxiliarFunctions::MatrizDeRaton(static_cast<float>(height()), matriz);
    return AuxiliarFunctions::ChangeOrigin(matriz, x, y);
}

void PanelDibujo::PrepararPintura(Graphics& g, bool& rellenar) const
{
    g.SetTransform(Matrix::MarcoDibujo(static_cast<float>(height())));
    if (rellenar) {
        g.FillRectangle(DeQColor(ColorFondo()), 0, 0, static_cast<float>(width()), static_cast<float>(height()));
        // Cleared so that later paints skip the fill until the caller sets it again.
        rellenar = false;
    }
}

QColor PanelDibujo::ColorFondo() const
{
    return palette().color(QPalette::Window);
}

void PanelDibujo::SetColorFondo(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QImage PanelDibujo::Imagen()
{
    QImage imagen(size(), QImage::Format_RGB32);
    imagen.fill(ColorFondo());
    QPainter painter(&imagen);
    Pintar(painter);
    return imagen;
}

void PanelDibujo::Pintar(QPainter& painter)
{
    QPainterGraphics g(painter, &cache_);
    if (alPintar)
        alPintar(g);
}

void PanelDibujo::paintEvent(QPaintEvent*)
{
    // The background is already filled (autoFillBackground).
    QPainter painter(this);
    Pintar(painter);
}

void PanelDibujo::mousePressEvent(QMouseEvent* event)
{
    if (alPulsar)
        alPulsar(event->position().toPoint());
}

void PanelDibujo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (alRedimensionar)
        alRedimensionar();
}

}  // namespace ui
