#pragma once
// A line a·x + b·y + c = 0 held as the three float coefficients that the
// kernel's Line_2 holds, with the kernel's own formulas on them, written out
// in the kernel's order of operations so that every rounding is the same. A
// sweep makes one line per step; this form costs no allocation.
#include "geometry/FloatKernel.h"

struct Recta {
    float a;
    float b;
    float c;

    static Recta de(const Line_2& l) { return {l.a(), l.b(), l.c()}; }

    // The line through (px, py) with direction (dx, dy): a = −dy, b = dx,
    // c = px·dy − py·dx.
    static Recta porPunto(float px, float py, float dx, float dy)
    {
        return {-dy, dx, px * dy - py * dx};
    }

    bool horizontal() const { return a == 0.0f; }
    bool vertical() const { return b == 0.0f; }

    // y of the line at x, (−a·x − c) / b. A vertical line has none: the
    // kernel's own check reports it.
    float yEnX(float x) const
    {
        if (vertical())
            return Line_2(a, b, c).y_at_x(x);
        return (-a * x - c) / b;
    }

    // x of the line at y, (−b·y − c) / a. A line without direction has none:
    // the kernel's own check reports it.
    float xEnY(float y) const
    {
        if (horizontal() && vertical())
            return Line_2(a, b, c).x_at_y(y);
        return (-b * y - c) / a;
    }

    // The sign of a·x + b·y + c: 1 on the positive (left) side, −1 on the
    // negative side, 0 on the line (and when the sum is NaN).
    int lado(float x, float y) const
    {
        const float v = a * x + b * y + c;
        return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
    }
};
