/*
 * Tests the drawing panel widget through its hooks: a mouse press goes to alPulsar, painting goes
 * to alPintar with a Graphics, and Imagen renders the panel into an image. The fixture wires these
 * as the method windows do. A press at a y-down pixel becomes a y-up point, and the paint draws in
 * the y-up frame of the panel's current height. Tests check background fill, the resize hook and
 * colour conversion. They also check a picture taken from inside a paint.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <vector>

#include "ui/drawing/CoordinateFrame.h"
#include "geometry/ListOfPoints.h"
#include "ui/platform/PanelDibujo.h"
#include "ui/platform/QPainterGraphics.h"

using ui::PanelDibujo;

namespace {

// Every pixel not of this colour counts as painted in pintados.
const QRgb kFondo = qRgb(192, 255, 192);
const QRgb kNegro = qRgb(0, 0, 0);

// Sends the press straight to the widget, with the same button as the only one held.
void pulsar(QWidget& w, QPoint pos, Qt::MouseButton boton)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(pos), w.mapToGlobal(QPointF(pos)), boton,
                  boton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

// A panel wired as the method windows wire theirs: a press adds the drawing
// point with dot size 3, and the paint draws in the y-up frame.
struct PanelConPuntos : ::testing::Test {
    PanelDibujo panel;
    ListOfPoints puntos;

    PanelConPuntos()
    {
        panel.resize(60, 318);
        panel.SetColorFondo(QColor(kFondo));
        // With height 318, a press at pixel (25, 40) gives the point (25, 318 - 40) = (25, 278).
        panel.alPulsar = [this](QPoint p) {
            AuxiliarFunctions::MatrizRaton m;
            AuxiliarFunctions::MatrizDeRaton(static_cast<float>(panel.height()), m);
            const _myPoint q = AuxiliarFunctions::ChangeOrigin(m, p.x(), p.y());
            puntos.Add(q.punto.x(), q.punto.y(), 3.0f);
        };
        panel.alPintar = [this](Graphics& g) {
            // The frame is built from the height at paint time, so after a resize the drawing
            // stays tied to the bottom edge.
            g.SetTransform(Matrix::MarcoDibujo(static_cast<float>(panel.height())));
            puntos.DrawSegment(g, Color::Red());
            puntos.DrawPoints(g);
        };
    }

    // The pixels of the image that differ from the background.
    static std::vector<QPoint> pintados(const QImage& im)
    {
        std::vector<QPoint> v;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (im.pixel(x, y) != kFondo)
                    v.emplace_back(x, y);
        return v;
    }
};

}  // namespace

// The 3-pixel dot at y 278 covers rows 37 to 39 and columns 25 to 27, just above and right of the
// pressed pixel (25, 40).
TEST_F(PanelConPuntos, APressedPointShowsAsADotAboveAndRightOfThePressedPixel)
{
    pulsar(panel, {25, 40}, Qt::LeftButton);
    ASSERT_EQ(puntos.Count(), 1);
    EXPECT_EQ(puntos.begin()->punto.x(), 25.0f);
    EXPECT_EQ(puntos.begin()->punto.y(), 278.0f);

    const QImage im = panel.Imagen();
    ASSERT_EQ(im.size(), QSize(60, 318));
    std::vector<QPoint> esperado;
    for (int y = 37; y <= 39; ++y)
        for (int x = 25; x <= 27; ++x)
            esperado.emplace_back(x, y);
    EXPECT_EQ(pintados(im), esperado);
    for (const QPoint& p : esperado)
        EXPECT_EQ(im.pixel(p), kNegro);
}

// A y of v lands on row 318 - v. The lines fill row 298 from x 5 to 30 and column 5 from row 299
// to 317, listed in the row-major order of pintados.
TEST_F(PanelConPuntos, LinesLandOnThePixelsOfTheirIntegerEnds)
{
    puntos.Add(5, 1, 0);    // row 317, the panel's last
    puntos.Add(5, 20, 0);   // row 298
    puntos.Add(30, 20, 0);
    const QImage im = panel.Imagen();
    const QRgb rojo = qRgb(255, 0, 0);
    std::vector<QPoint> esperado;
    for (int x = 5; x <= 30; ++x)
        esperado.emplace_back(x, 298);
    for (int y = 299; y <= 317; ++y)
        esperado.emplace_back(5, y);
    std::vector<QPoint> obtenido = pintados(im);
    EXPECT_EQ(obtenido, esperado);
    for (const QPoint& p : obtenido)
        EXPECT_EQ(im.pixel(p), rojo);
}

// Pixel row 300 on a 318-high panel is y 18. At height 400 its dot spans rows 379 to 381, so row
// 400 - 18 - 1 is inside it.
TEST_F(PanelConPuntos, AnyButtonAddsAPointAndTheDrawingFollowsTheBottomEdge)
{
    pulsar(panel, {10, 300}, Qt::RightButton);
    pulsar(panel, {10, 300}, Qt::MiddleButton);  // same pixel: no second point
    ASSERT_EQ(puntos.Count(), 1);

    panel.resize(60, 400);
    const QImage im = panel.Imagen();
    // The point keeps its height above the bottom edge: 18 pixels.
    EXPECT_EQ(im.pixel(10, 400 - 18 - 1), kNegro);
    EXPECT_EQ(pintados(im).size(), 9u);
}

TEST(PanelDibujo, BackgroundResizeAndTheFullPanelFill)
{
    PanelDibujo panel;
    int redimensionado = 0;
    // Reset after show, so only the one resize below is counted.
    panel.alRedimensionar = [&] { ++redimensionado; };
    panel.resize(10, 10);
    panel.show();
    redimensionado = 0;
    panel.resize(30, 20);
    EXPECT_EQ(redimensionado, 1);

    panel.SetColorFondo(QColor(255, 250, 205));
    EXPECT_EQ(panel.ColorFondo(), QColor(255, 250, 205));
    QImage im = panel.Imagen();
    EXPECT_EQ(im.pixel(0, 0), qRgb(255, 250, 205));
    EXPECT_EQ(im.pixel(29, 19), qRgb(255, 250, 205));

    // The drawing rectangle (0, 0, W, H) in the y-up frame covers the panel.
    panel.alPintar = [&](Graphics& g) {
        g.SetTransform(Matrix::MarcoDibujo(20));
        g.FillRectangle(Color::Blue(), 0, 0, 30, 20);
        // y 0 maps to row 20, outside a 20-row image, so no red pixel is expected.
        g.DrawLine(Color::Red(), 0.0f, 0.0f, 29.0f, 0.0f);  // just below the last row
        g.DrawLine(Color::Green(), 0.0f, 20.0f, 29.0f, 20.0f);  // the first row
    };
    im = panel.Imagen();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(im.pixel(x, y), y == 0 ? qRgb(0, 128, 0) : qRgb(0, 0, 255)) << x << ',' << y;
}

TEST(QPainterGraphics, ColoursConvertBothWays)
{
    const Color c{1, 2, 3, 4};
    EXPECT_EQ(ui::AQColor(c), QColor(1, 2, 3, 4));
    EXPECT_EQ(ui::DeQColor(QColor(1, 2, 3, 4)), c);
    // An HSV colour converts to the same Color as the RGB red.
    EXPECT_EQ(ui::DeQColor(QColor::fromHsv(0, 255, 255)), Color::Red());
}

TEST_F(PanelConPuntos, ThePaintItselfCanTakeThePicture)
{
    // As "Guardar como imagen" does: the picture is taken at the end of a paint.
    puntos.Add(25, 278, 3.0f);
    // Keeps the fixture's paint so the new one can draw the points first.
    const auto pintar = panel.alPintar;
    QImage captura;
    bool capturar = true;
    panel.alPintar = [&](Graphics& g) {
        pintar(g);
        // Imagen runs alPintar again. Clearing the flag first keeps that nested paint from
        // capturing and recursing.
        if (capturar) {
            capturar = false;
            captura = panel.Imagen();
        }
    };
    const QImage pantalla = panel.grab().toImage();  // a paint of the widget itself
    EXPECT_FALSE(capturar);
    // Pixel (26, 38) is the centre of the dot for the point (25, 278).
    EXPECT_EQ(pantalla.pixel(26, 38), kNegro);
    EXPECT_EQ(pantalla.pixel(0, 0), kFondo);
    ASSERT_EQ(captura.size(), QSize(60, 318));
    EXPECT_EQ(captura.pixel(26, 38), kNegro);
    EXPECT_EQ(pintados(captura).size(), 9u);
}
