/*
 * Checks the line drawing of ListOfPoints through a recording Graphics. Each table case builds a
 * list, moves its step cursor, runs one drawing operation and compares every recorded call, in
 * order, with integer line calls of one colour. The cases cover empty and one-point lists, step
 * drawing by cursor, closed outlines that return to the first point, the control flag that skips
 * segments whose truncated ends differ in both x and y, and how float ends become ints. Separate
 * tests cover a cursor left stale by Clear, the black dots of DrawPoints and repeated points.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ui/drawing/Graphics.h"
#include "geometry/ListOfPoints.h"
#include "tests/support/Listas.h"
#include "tests/support/RecordingGraphics.h"

using prueba::Coords;
using prueba::lista;
using ui::test::LlamadaGrafica;
using ui::test::RecordingGraphics;

namespace {

using Segmento = std::array<int, 4>;

const Color kColor = Color::FromRgb(12, 34, 56);
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The list with its step cursor moved on `pasos` times.
ListOfPoints hacer(const Coords& c, int pasos = 0)
{
    ListOfPoints l = lista(c);
    for (int i = 0; i < pasos; ++i)
        l.Next();
    return l;
}

// Every expected call carries kColor, the colour dibujar passes, so a call drawn in a wrong colour
// also fails the comparison.
std::vector<LlamadaGrafica> lineas(const std::vector<Segmento>& segmentos)
{
    std::vector<LlamadaGrafica> v;
    for (const Segmento& s : segmentos)
        v.push_back(LlamadaGrafica::Linea(kColor, s[0], s[1], s[2], s[3]));
    return v;
}

// Segment leaves DrawSegment's control flag at its default; the TruncationGoesTowardZero case
// draws a slanted segment through it, which shows the default does not skip.
enum class Operacion { Step, Segment, SegmentControl, SegmentSinControl, Closed };

void dibujar(Operacion op, const ListOfPoints& l, Graphics& g)
{
    switch (op) {
    case Operacion::Step: l.DrawStep(g, kColor); break;
    case Operacion::Segment: l.DrawSegment(g, kColor); break;
    case Operacion::SegmentControl: l.DrawSegment(g, kColor, true); break;
    case Operacion::SegmentSinControl: l.DrawSegment(g, kColor, false); break;
    case Operacion::Closed: l.DrawClosedSegment(g, kColor); break;
    }
}

// nombre becomes the generated test's name, so each must be unique and made only of letters,
// digits and underscores.
struct CasoLineas {
    std::string nombre;
    Operacion op;
    Coords puntos;
    int pasos;  // presses of Next before drawing
    std::vector<Segmento> esperado;
};

const Coords kEscalera = {{10, 10}, {10, 50}, {40, 80}, {80, 80}};
const Coords kCinco = {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}};

// Step draws as many segments as the cursor counts, held below the point count: cursor 2 on five
// points draws two segments, and cursor 9 draws all four. With control on, a segment is drawn only
// when its truncated ends share x or y; 9.9 and 10.1 truncate to 9 and 10, so that pair is
// skipped. Out-of-range floats, infinities included, land on INT_MAX or INT_MIN. 2147483520 is the
// largest float below 2^31 and passes unchanged.
const CasoLineas kCasos[] = {
    {"StepEmpty", Operacion::Step, {}, 0, {}},
    {"SegmentEmpty", Operacion::Segment, {}, 0, {}},
    {"SegmentControlEmpty", Operacion::SegmentControl, {}, 0, {}},
    {"ClosedEmpty", Operacion::Closed, {}, 0, {}},

    {"StepOnePoint", Operacion::Step, {{5, 6}}, 3, {}},
    {"SegmentOnePoint", Operacion::Segment, {{5, 6}}, 0, {}},
    {"SegmentControlOnePoint", Operacion::SegmentControl, {{5, 6}}, 0, {}},
    {"ClosedOnePointIsASegmentToItself", Operacion::Closed, {{5, 6}}, 0, {{5, 6, 5, 6}}},

    {"StepTwoPointsCursorZero", Operacion::Step, {{1, 2}, {30, 40}}, 0, {}},
    {"StepTwoPointsCursorOne", Operacion::Step, {{1, 2}, {30, 40}}, 1, {{1, 2, 30, 40}}},
    {"SegmentTwoPoints", Operacion::Segment, {{1, 2}, {30, 40}}, 0, {{1, 2, 30, 40}}},
    {"ClosedTwoPointsThereAndBack", Operacion::Closed, {{1, 2}, {30, 40}}, 0,
     {{1, 2, 30, 40}, {30, 40, 1, 2}}},

    {"StepFivePointsCursorTwo", Operacion::Step, kCinco, 2, {{0, 0, 10, 0}, {10, 0, 10, 10}}},
    {"StepCursorAtItsEnd", Operacion::Step, kCinco, 9,
     {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}, {20, 10, 20, 20}}},
    {"SegmentFivePoints", Operacion::Segment, kCinco, 0,
     {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}, {20, 10, 20, 20}}},
    {"ClosedThreePoints", Operacion::Closed, {{0, 0}, {10, 0}, {10, 10}}, 0,
     {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}}},

    {"ControlSkipsTheSlantedSegment", Operacion::SegmentControl, kEscalera, 0,
     {{10, 10, 10, 50}, {40, 80, 80, 80}}},
    {"ControlEndsAfterSkippingTheLast", Operacion::SegmentControl,
     {{10, 10}, {10, 50}, {40, 80}}, 0, {{10, 10, 10, 50}}},
    {"ControlFalseDrawsEverySegment", Operacion::SegmentSinControl, kEscalera, 0,
     {{10, 10, 10, 50}, {10, 50, 40, 80}, {40, 80, 80, 80}}},
    {"ControlComparesTruncatedCoordinates", Operacion::SegmentControl,
     {{10.2f, 5}, {10.7f, 90}, {30.9f, 90.99f}}, 0, {{10, 5, 10, 90}, {10, 90, 30, 90}}},
    {"ControlSlantedAfterTruncationIsSkipped", Operacion::SegmentControl,
     {{9.9f, 5}, {10.1f, 90}}, 0, {}},

    {"TruncationGoesTowardZero", Operacion::Segment, {{10.9f, -0.5f}, {-3.99f, 7.999f}}, 0,
     {{10, 0, -3, 7}}},
    {"NaNDrawsAsZero", Operacion::Segment, {{kNaN, 4}, {5, kNaN}}, 0, {{0, 4, 5, 0}}},
    {"OutOfRangeIsHeldAtTheEnds", Operacion::Segment, {{3e9f, -3e9f}, {kInf, -kInf}}, 0,
     {{kMax, kMin, kMax, kMin}}},
    {"EdgesOfTheRange", Operacion::Segment, {{2147483520.0f, -2147483648.0f}, {0, 0}}, 0,
     {{2147483520, kMin, 0, 0}}},
};

class DibujoDeLineas : public ::testing::TestWithParam<CasoLineas> {};

}  // namespace

// Comparing whole vectors fails on a missing, extra or reordered call, not only on a wrong one.
TEST_P(DibujoDeLineas, DrawsExactlyTheExpectedSegments)
{
    const CasoLineas& c = GetParam();
    const ListOfPoints l = hacer(c.puntos, c.pasos);
    RecordingGraphics g;
    dibujar(c.op, l, g);
    EXPECT_EQ(g.llamadas, lineas(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(ListOfPoints, DibujoDeLineas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return info.param.nombre; });

TEST(ListOfPointsDrawing, StepNeverPassesTheLastPointWhenTheCursorIsStale)
{
    // Clear keeps the cursor, so it may exceed the points that follow.
    ListOfPoints l = hacer(kCinco, 4);
    l.Clear();
    l.Add(1, 1, 3.0f);
    l.Add(2, 2, 3.0f);
    // The cursor still reads 4 with only two points, so DrawStep must stop at the single segment
    // they make.
    ASSERT_EQ(l.getPasoAnimacion(), 4);
    RecordingGraphics g;
    l.DrawStep(g, kColor);
    EXPECT_EQ(g.llamadas, lineas({{1, 1, 2, 2}}));
}

// Each point gives one black ellipse at its own float coordinates, with its size as both width and
// height; nothing is truncated here.
TEST(ListOfPointsDrawing, DrawPointsFillsOneBlackDotPerPointUnchanged)
{
    ListOfPoints l;
    l.Add(10.9f, -0.5f, 3.0f);
    l.Add(100, 180, 4.0f);
    l.Add(kNaN, 7, 2.5f);
    RecordingGraphics g;
    l.DrawPoints(g);
    ASSERT_EQ(g.llamadas.size(), 3u);
    EXPECT_EQ(g.llamadas[0], LlamadaGrafica::Elipse(Color::Black(), 10.9f, -0.5f, 3.0f, 3.0f));
    EXPECT_EQ(g.llamadas[1], LlamadaGrafica::Elipse(Color::Black(), 100, 180, 4.0f, 4.0f));
    // NaN never compares equal, so the third call is checked field by field.
    EXPECT_TRUE(std::isnan(g.llamadas[2].a));
    EXPECT_EQ(g.llamadas[2].c, 2.5);

    RecordingGraphics vacio;
    ListOfPoints().DrawPoints(vacio);
    EXPECT_TRUE(vacio.llamadas.empty());
}

TEST(ListOfPointsDrawing, RepeatedPointsAreDrawnAsTheyStand)
{
    const ListOfPoints l = lista({{0, 0}, {0, 0}, {5, 0}}, 3.0f, true);
    RecordingGraphics g;
    l.DrawClosedSegment(g, kColor);
    EXPECT_EQ(g.llamadas, lineas({{0, 0, 0, 0}, {0, 0, 5, 0}, {5, 0, 0, 0}}));
}
