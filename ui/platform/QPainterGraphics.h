#pragma once
// The drawing interface on a QPainter: one-pixel cosmetic pens and no
// antialiasing, so that lines and dots land on predictable pixels.
#include <QColor>
#include <QPen>

#include <memory>
#include <optional>
#include <vector>

#include "ui/drawing/Graphics.h"

class QPainter;

namespace ui {

class CacheDePintura;

QColor AQColor(Color c);
Color DeQColor(const QColor& c);

// The pen of every line: `color`, one pixel wide whatever the transform.
QPen PlumaFina(const QColor& color);
// One dot: the ellipse in the rectangle filled as a path, which keeps small
// dots round and whole (a 3-unit dot covers 3 x 3 pixels), unlike
// drawEllipse when antialiasing is off.
void RellenarElipse(QPainter& painter, const QColor& color, const RectanguloReal& rectangulo);

class QPainterGraphics : public Graphics {
public:
    // Switches the painter's antialiasing off; the painter must outlive this,
    // and nothing else may change its pen while this draws. Batches of dots
    // and lines go through `cache` (a panel's own, kept across its repaints),
    // or through one of this object's own when none is given.
    explicit QPainterGraphics(QPainter& painter, CacheDePintura* cache = nullptr);
    ~QPainterGraphics() override;

    void SetTransform(const Matrix& m) override;
    void DrawLine(Color color, int x1, int y1, int x2, int y2) override;
    void DrawLine(Color color, float x1, float y1, float x2, float y2) override;
    void FillEllipse(Color color, float x, float y, float width, float height) override;
    void FillRectangle(Color color, float x, float y, float width, float height) override;

    void DrawLines(Color color, std::span<const LineaEntera> lineas) override;
    void DrawLines(Color color, std::span<const LineaReal> lineas) override;
    void FillEllipses(Color color, std::span<const RectanguloReal> elipses) override;

private:
    void Pluma(Color color);
    QPainter& p_;
    std::optional<Color> pluma_;  // the pen last set on the painter
    std::unique_ptr<CacheDePintura> propia_;
    CacheDePintura* cache_;
    int lotes_ = 0;  // batches handed to the cache so far
    std::vector<int> aparte_;
};

}  // namespace ui
