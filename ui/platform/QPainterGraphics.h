#pragma once
// The drawing interface on a QPainter: one-pixel cosmetic pens and no
// antialiasing, so that lines and dots land on predictable pixels.
#include <QColor>

#include "ui/drawing/Graphics.h"

class QPainter;

namespace ui {

QColor AQColor(Color c);
Color DeQColor(const QColor& c);

class QPainterGraphics : public Graphics {
public:
    // Switches the painter's antialiasing off; the painter must outlive this.
    explicit QPainterGraphics(QPainter& painter);

    void SetTransform(const Matrix& m) override;
    void DrawLine(Color color, int x1, int y1, int x2, int y2) override;
    void DrawLine(Color color, float x1, float y1, float x2, float y2) override;
    void FillEllipse(Color color, float x, float y, float width, float height) override;
    void FillRectangle(Color color, float x, float y, float width, float height) override;

private:
    void Pluma(Color color);
    QPainter& p_;
};

}  // namespace ui
