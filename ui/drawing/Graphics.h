#pragma once
// The drawing interface every paint goes through. It is free of any toolkit so
// that the geometry and the engines can declare their drawing operations and
// be tested without one; the program paints through a QPainter implementation.
#include <cstdint>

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

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void SetTransform(const Matrix& m) = 0;
    // One-pixel lines between whole-number and between floating-point ends.
    virtual void DrawLine(Color color, int x1, int y1, int x2, int y2) = 0;
    virtual void DrawLine(Color color, float x1, float y1, float x2, float y2) = 0;
    virtual void FillEllipse(Color color, float x, float y, float width, float height) = 0;
    virtual void FillRectangle(Color color, float x, float y, float width, float height) = 0;
};
