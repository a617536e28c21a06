#pragma once
// The drawing interface every paint goes through. It is free of any toolkit so
// that the geometry and the engines can declare their drawing operations and
// be tested without one; the program paints through a QPainter implementation.
#include <cstdint>
#include <span>

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color&) const = default;

    static constexpr Color FromRgb(int r, int g, int b)
    {
        return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                     static_cast<std::uint8_t>(b), 255};
    }
    static constexpr Color Black() { return FromRgb(0, 0, 0); }
    static constexpr Color Red() { return FromRgb(255, 0, 0); }
    static constexpr Color Green() { return FromRgb(0, 128, 0); }
    static constexpr Color Blue() { return FromRgb(0, 0, 255); }
    static constexpr Color LemonChiffon() { return FromRgb(255, 250, 205); }
};

// An affine transform (m11, m12, m21, m22, dx, dy): a point (x, y) maps to
// (x·m11 + y·m21 + dx, x·m12 + y·m22 + dy).
struct Matrix {
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    bool operator==(const Matrix&) const = default;

    // The drawing frame of a panel `altura` pixels high: origin at the
    // bottom-left corner, y upwards.
    static Matrix MarcoDibujo(float altura) { return Matrix{1, 0, 0, -1, 0, altura}; }
};

// The ends of a line, whole-number or floating-point, and the bounding
// rectangle of an ellipse: the arguments of one single call, for the batches.
struct LineaEntera {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct LineaReal {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct RectanguloReal {
    float x = 0, y = 0, width = 0, height = 0;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void SetTransform(const Matrix& m) = 0;
    // One-pixel lines between whole-number and between floating-point ends.
    virtual void DrawLine(Color color, int x1, int y1, int x2, int y2) = 0;
    virtual void DrawLine(Color color, float x1, float y1, float x2, float y2) = 0;
    virtual void FillEllipse(Color color, float x, float y, float width, float height) = 0;
    virtual void FillRectangle(Color color, float x, float y, float width, float height) = 0;

    // Batches of one colour: the same drawing as the single calls, one per
    // item in order, which is what these defaults make. An implementation may
    // draw a batch faster as long as every pixel comes out the same.
    virtual void DrawLines(Color color, std::span<const LineaEntera> lineas)
    {
        for (const LineaEntera& l : lineas)
            DrawLine(color, l.x1, l.y1, l.x2, l.y2);
    }
    virtual void DrawLines(Color color, std::span<const LineaReal> lineas)
    {
        for (const LineaReal& l : lineas)
            DrawLine(color, l.x1, l.y1, l.x2, l.y2);
    }
    virtual void FillEllipses(Color color, std::span<const RectanguloReal> elipses)
    {
        for (const RectanguloReal& e : elipses)
            FillEllipse(color, e.x, e.y, e.width, e.height);
    }
};
