/*
 * Checks Inflador::PintaPaso on inflators run to their end. Each case builds sorted directions
 * from its angles and an inflator over its triangle, calls Inflar until terminado and checks the
 * step count. It then paints one step and compares the recorded calls with the outline in the
 * outline colour, followed by that step's lines in the step colour. Step -1 paints the outline
 * alone, middle steps of the right triangle are compared within a tolerance, and result steps and
 * steps of the three-angle set must match exactly. The fractional triangle shows that line ends
 * stay unrounded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ui/drawing/Graphics.h"
#include "inflation/Inflador.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "tests/support/Listas.h"
#include "tests/support/RecordingGraphics.h"

using ui::test::LlamadaGrafica;
using ui::test::RecordingGraphics;

namespace {

const Color kContorno = Color::FromRgb(200, 10, 20);
const Color kPaso = Color::FromRgb(10, 150, 30);

struct Linea {
    float x1, y1, x2, y2;
};

// An inflator run to its end, as the window builds it.
Inflador inflar(const std::vector<float>& angulos, const prueba::Coords& triangulo)
{
    Inflador inflador(prueba::direccionesOrdenadas(angulos), prueba::lista(triangulo));
    while (!inflador.terminado)
        inflador.Inflar();
    return inflador;
}

// Every call must be a line between float ends, of the colour expected, with
// ends within `tolerancia` of those expected (0: exactly).
void comprobarLineas(const std::vector<LlamadaGrafica>& llamadas, const std::vector<Linea>& contorno,
                     const std::vector<Linea>& paso, float tolerancia)
{
    std::vector<LlamadaGrafica> esperadas;
    for (const Linea& l : contorno)
        esperadas.push_back(LlamadaGrafica::LineaReal(kContorno, l.x1, l.y1, l.x2, l.y2));
    for (const Linea& l : paso)
        esperadas.push_back(LlamadaGrafica::LineaReal(kPaso, l.x1, l.y1, l.x2, l.y2));
    // ASSERT on the size stops the test before it indexes past either list. Each call must then be
    // a float line of the expected colour. A tolerance of 0 demands equal coordinates, since only
    // a difference of 0 passes.
    ASSERT_EQ(llamadas.size(), esperadas.size());
    for (std::size_t i = 0; i < llamadas.size(); ++i) {
        const LlamadaGrafica& r = llamadas[i];
        const LlamadaGrafica& e = esperadas[i];
        SCOPED_TRACE(testing::Message() << "call " << i << ": " << r << ", expected " << e);
        EXPECT_EQ(r.tipo, e.tipo);
        EXPECT_EQ(r.color, e.color);
        EXPECT_LE(std::abs(r.a - e.a), tolerancia);
        EXPECT_LE(std::abs(r.b - e.b), tolerancia);
        EXPECT_LE(std::abs(r.c - e.c), tolerancia);
        EXPECT_LE(std::abs(r.d - e.d), tolerancia);
    }
}

const prueba::Coords kRectangulo = {{0, 0}, {100, 0}, {0, 100}};
const std::vector<Linea> kContornoRectangulo = {{0, 0, 100, 0}, {100, 0, 0, 100}, {0, 100, 0, 0}};

const prueba::Coords kFraccionario = {{10.5f, 0}, {30, 0}, {10.5f, 20.25f}};
const std::vector<Linea> kContornoFraccionario = {
    {10.5f, 0, 30, 0}, {30, 0, 10.5f, 20.25f}, {10.5f, 20.25f, 10.5f, 0}};

// Step k of the right triangle with the orthogonal set: the legs drawn there
// and back, and the quadrilateral of the hypotenuse with apexes P1 and P2.
std::vector<Linea> pasoRectangulo(float p1, float p2)
{
    // The eight lines are the x leg there and back, the hypotenuse bent through apex (p1, p1), the
    // way back through (p2, p2), then the y leg. In the cases p1 + p2 = 100, for example 54.37 and
    // 45.63, so the two apexes sit on y = x, symmetric about the hypotenuse midpoint (50, 50): one
    // lies outside the triangle and one inside.
    return {{0, 0, 100, 0},   {100, 0, 0, 0},   {100, 0, p1, p1}, {p1, p1, 0, 100},
            {0, 100, p2, p2}, {p2, p2, 100, 0}, {0, 100, 0, 0},   {0, 0, 0, 100}};
}

// paso is the step handed to PintaPaso, and -1 asks for the outline alone. numPasos is checked
// first, so a step index beyond the run fails before painting.
struct CasoPaso {
    std::string nombre;
    std::vector<float> angulos;
    prueba::Coords triangulo;
    int numPasos;
    int paso;
    std::vector<Linea> contorno;
    std::vector<Linea> lineasPaso;
    float tolerancia;
};

// gtest prints a failing parameter through this, by name and step, instead of as raw bytes.
void PrintTo(const CasoPaso& c, std::ostream* os)
{
    *os << c.nombre << " at step " << c.paso;
}

class PintaPaso : public ::testing::TestWithParam<CasoPaso> {};

TEST_P(PintaPaso, DrawsTheOutlineThenTheStep)
{
    const CasoPaso& c = GetParam();
    const Inflador inflador = inflar(c.angulos, c.triangulo);
    ASSERT_EQ(inflador.numPasos, c.numPasos);
    RecordingGraphics g;
    inflador.PintaPaso(c.paso, g, kPaso, kContorno);
    comprobarLineas(g.llamadas, c.contorno, c.lineasPaso, c.tolerancia);
}

// With the orthogonal set the right triangle takes 9 steps and the fractional one 10, so their
// last steps are 8 and 9. Adding 135 cuts the right triangle to 2 steps, and its first step draws
// the hypotenuse there and back with no apex.
INSTANTIATE_TEST_SUITE_P(
    Casos, PintaPaso,
    ::testing::Values(
        CasoPaso{"OutlineOnly", {0, 90}, kRectangulo, 9, -1, kContornoRectangulo, {}, 0},
        CasoPaso{"FirstStep", {0, 90}, kRectangulo, 9, 0, kContornoRectangulo, pasoRectangulo(54.37f, 45.63f),
                 0.01f},
        CasoPaso{"StepSeven", {0, 90}, kRectangulo, 9, 7, kContornoRectangulo, pasoRectangulo(91.95f, 8.05f),
                 0.01f},
        // The last step shows the result segments, not the square of its records.
        CasoPaso{"LastStep",
                 {0, 90},
                 kRectangulo,
                 9,
                 8,
                 kContornoRectangulo,
                 {{0, 100, 0, 0}, {0, 0, 100, 0}, {0, 0, 100, 0}, {0, 100, 0, 0}},
                 0},
        CasoPaso{"AllAllowedFirstStep",
                 {0, 90, 135},
                 kRectangulo,
                 2,
                 0,
                 kContornoRectangulo,
                 {{0, 0, 100, 0}, {100, 0, 0, 0}, {100, 0, 0, 100}, {0, 100, 100, 0}, {0, 100, 0, 0}, {0, 0, 0, 100}},
                 0},
        CasoPaso{"AllAllowedLastStep",
                 {0, 90, 135},
                 kRectangulo,
                 2,
                 1,
                 kContornoRectangulo,
                 {{0, 0, 100, 0}, {100, 0, 0, 100}, {0, 100, 0, 0}},
                 0},
        // Fractional ends are drawn where they are, not at whole pixels.
        CasoPaso{"FractionalFirstStep",
                 {0, 90},
                 kFraccionario,
                 10,
                 0,
                 kContornoFraccionario,
                 {{10.5f, 0, 30, 0},
                  {30, 0, 10.5f, 0},
                  {30, 0, 22.906847f, 9.0788364f},
                  {22.906847f, 9.0788364f, 10.5f, 20.25f},
                  {10.5f, 20.25f, 17.593157f, 11.171182f},
                  {17.593157f, 11.171182f, 30, 0},
                  {10.5f, 20.25f, 10.5f, 0},
                  {10.5f, 0, 10.5f, 20.25f}},
                 1e-4f},
        CasoPaso{"FractionalResult",
                 {0, 90},
                 kFraccionario,
                 10,
                 9,
                 kContornoFraccionario,
                 {{10.5f, 20.25f, 10.5f, 0}, {10.5f, 0, 30, 0}, {10.5f, 0, 30, 0}, {10.5f, 20.25f, 10.5f, 0}},
                 0}),
    [](const testing::TestParamInfo<CasoPaso>& i) { return i.param.nombre; });

}  // namespace
