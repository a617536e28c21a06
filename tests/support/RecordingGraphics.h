/*
 * Each Graphics override appends one LlamadaGrafica, built by the factory of the same kind. A test
 * builds its expected vector with those same factories and compares it to llamadas in one
 * expectation. operator<< lets gtest print each call readably when the comparison fails.
 */
#pragma once
// A Graphics that draws nothing and lists the calls it receives, in order, so
// that tests can check exactly what a drawing operation asked for.
#include <ostream>
#include <vector>

#include "ui/drawing/Graphics.h"

namespace ui::test {

struct LlamadaGrafica {
    enum class Tipo { Transformacion, Linea, LineaReal, Elipse, Rectangulo };

    // Since == is defaulted over every field, the factories leave the fields a kind does not use
    // at these defaults. Two calls of the same kind then differ only in the fields they set.
    Tipo tipo = Tipo::Linea;
    Color color{};
    Matrix matriz{};  // Transformacion only
    // Lines: the two ends (x1, y1, x2, y2); ellipses and rectangles: x, y,
    // width, height. Doubles hold every int and every float exactly.
    double a = 0, b = 0, c = 0, d = 0;

    // Defaulted equality compares tipo, color, matriz and all four numbers member by member.
    bool operator==(const LlamadaGrafica&) const = default;

    static LlamadaGrafica Transformacion(const Matrix& m)
    {
        LlamadaGrafica l;
        l.tipo = Tipo::Transformacion;
        l.matriz = m;
        return l;
    }
    static LlamadaGrafica Linea(Color color, int x1, int y1, int x2, int y2)
    {
        // The int ends are widened exactly, so Linea(c, 1, 2, 3, 4) and LineaReal(c, 1, 2, 3, 4)
        // differ only in tipo.
        return {Tipo::Linea, color, {}, double(x1), double(y1), double(x2), double(y2)};
    }
    static LlamadaGrafica LineaReal(Color color, float x1, float y1, float x2, float y2)
    {
        return {Tipo::LineaReal, color, {}, x1, y1, x2, y2};
    }
    static LlamadaGrafica Elipse(Color color, float x, float y, float ancho, float alto)
    {
        return {Tipo::Elipse, color, {}, x, y, ancho, alto};
    }
    static LlamadaGrafica Rectangulo(Color color, float x, float y, float ancho, float alto)
    {
        return {Tipo::Rectangulo, color, {}, x, y, ancho, alto};
    }
};

inline std::ostream& operator<<(std::ostream& os, const LlamadaGrafica& l)
{
    // Indexed by the enum's underlying value, so this array must follow the declaration order of
    // Tipo.
    static const char* const nombres[] = {"Transformacion", "Linea", "LineaReal", "Elipse",
                                          "Rectangulo"};
    os << nombres[static_cast<int>(l.tipo)] << '(';
    // A transformation prints its six matrix entries instead of a colour and the four numbers.
    if (l.tipo == LlamadaGrafica::Tipo::Transformacion) {
        const Matrix& m = l.matriz;
        return os << m.m11 << ", " << m.m12 << ", " << m.m21 << ", " << m.m22 << ", " << m.dx
                  << ", " << m.dy << ')';
    }
    // Each colour channel is printed as an integer.
    return os << "rgba " << int(l.color.r) << ' ' << int(l.color.g) << ' ' << int(l.color.b)
              << ' ' << int(l.color.a) << "; " << l.a << ", " << l.b << ", " << l.c << ", " << l.d
              << ')';
}

class RecordingGraphics : public Graphics {
public:
    std::vector<LlamadaGrafica> llamadas;

    void SetTransform(const Matrix& m) override
    {
        llamadas.push_back(LlamadaGrafica::Transformacion(m));
    }
    void DrawLine(Color color, int x1, int y1, int x2, int y2) override
    {
        llamadas.push_back(LlamadaGrafica::Linea(color, x1, y1, x2, y2));
    }
    // The float overload is recorded under its own kind, so a test can tell which overload the
    // drawing code called.
    void DrawLine(Color color, float x1, float y1, float x2, float y2) override
    {
        llamadas.push_back(LlamadaGrafica::LineaReal(color, x1, y1, x2, y2));
    }
    void FillEllipse(Color color, float x, float y, float width, float height) override
    {
        llamadas.push_back(LlamadaGrafica::Elipse(color, x, y, width, height));
    }
    void FillRectangle(Color color, float x, float y, float width, float height) override
    {
        llamadas.push_back(LlamadaGrafica::Rectangulo(color, x, y, width, height));
    }
};

}  // namespace ui::test
