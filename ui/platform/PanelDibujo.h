#pragma once
// The drawing panel of the method windows. What it shows is what the window
// draws: its paint fills the background and hands the window's paint callback
// a Graphics with nothing set, and its mouse press and resize events are
// passed on as they come. It keeps the dots and lines its last paints drew,
// already rasterised, so that a repaint of the same ones costs little.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

class QPainter;

#include "ui/drawing/Graphics.h"
#include "ui/platform/CacheDePintura.h"
#include "geometry/Points.h"

namespace ui {

class PanelDibujo : public QWidget {
    Q_OBJECT

public:
    explicit PanelDibujo(QWidget* parent = nullptr);

    // Called at every paint, after the background has been filled.
    std::function<void(Graphics&)> alPintar;
    // Called at a press of any mouse button, with its position in panel pixels
    // (y counted downwards from the top edge).
    std::function<void(QPoint)> alPulsar;
    // Called whenever the panel's size changes.
    std::function<void()> alRedimensionar;

    // The drawing point (origin at the bottom-left corner, y up) of the panel
    // pixel (x, y), y counted downwards from the top edge.
    _myPoint PuntoDeDibujo(int x, int y) const;
    // Sets the y-up drawing frame on `g`; when `rellenar` is set, fills the
    // panel with its background colour and clears it.
    void PrepararPintura(Graphics& g, bool& rellenar) const;

    // The background colour, which every paint shows under the drawing.
    QColor ColorFondo() const;
    void SetColorFondo(const QColor& color);

    // The panel's drawing, background included, painted afresh into an image
    // of the panel's size through the paint callback, whatever covers the
    // panel on screen. It does not go through the widget's paint event, so
    // the paint callback itself may ask for it.
    QImage Imagen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Pintar(QPainter& painter);

    // The dots and lines of the last paints, already rasterised.
    CacheDePintura cache_;
};

}  // namespace ui
