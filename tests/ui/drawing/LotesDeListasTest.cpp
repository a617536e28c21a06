// Batches gathered from many lists draw exactly what each list's own drawing
// operation draws, list after list: empty lists, single points, repeats and
// many lists in a row.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/support/RecordingGraphics.h"
#include "ui/drawing/ListOfPointsDrawing.h"

using ui::test::RecordingGraphics;

namespace {

const Color kColor = Color::FromRgb(1, 2, 3);

// Builds n lists of zero to six points from a seeded generator, so each run repeats the same
// lists. x gets a fractional part to exercise truncation, and repeats are allowed.
std::vector<ListOfPoints> listas(int n, unsigned semilla)
{
    std::mt19937 rng(semilla);
    std::uniform_int_distribution<int> tamano(0, 6), coordenada(-20, 20);
    std::uniform_real_distribution<float> fraccion(0.0f, 1.0f);
    std::vector<ListOfPoints> v(static_cast<std::size_t>(n));
    for (ListOfPoints& l : v) {
        l.setRepetidos(true);
        for (int k = tamano(rng); k > 0; --k)
            l.Add(float(coordenada(rng)) + fraccion(rng), float(coordenada(rng)), 3.0f);
    }
    return v;
}

}  // namespace

TEST(LotesDeListas, DrawWhatEachListDrawsOnItsOwn)
{
    for (int n : {0, 1, 5, 17, 300}) {
        SCOPED_TRACE(n);
        const std::vector<ListOfPoints> v = listas(n, unsigned(n));

        RecordingGraphics unaAUna, enLote;
        for (const ListOfPoints& l : v)
            l.DrawClosedSegment(unaAUna, kColor);
        for (const ListOfPoints& l : v)
            l.DrawSegment(unaAUna, kColor);
        // cerradas starts with a marker line to check that AnadirCerradas appends after what the
        // vector already holds. The marker is removed before drawing so the two recordings can
        // match.
        std::vector<LineaEntera> cerradas = {{9, 9, 9, 9}}, abiertas;
        dibujo::AnadirCerradas(v, cerradas);
        dibujo::AnadirPoligonales(v, abiertas);
        ASSERT_EQ(cerradas.front().x1, 9) << "what the batch held stays first";
        cerradas.erase(cerradas.begin());
        enLote.DrawLines(kColor, cerradas);
        enLote.DrawLines(kColor, abiertas);
        // The closed outlines of every list come first, then the open polylines, each in list
        // order.
        EXPECT_EQ(enLote.llamadas, unaAUna.llamadas);
    }
}
