/*
 * Drives the main window through its slots, boxes and menus, and checks the state and drawing that
 * follow. Each test builds a fresh window on top of scripted dialogs, so messages, questions,
 * colour and file choices are answered from lists set up beforehand, and every shown dialog is
 * recorded in d->mostrados for comparison. Drawing is checked in three ways: by grabbing the panel
 * and looking near drawing coordinates (y grows upward from the panel's bottom row), by recording
 * the graphics calls of one paint, and by comparing pixels with a reference painting.
 * Parameterised suites cover the message order of GenerarCierre and the wiring of every menu item
 * and button.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/referencia/PinturaReferencia.h"
#include "tests/support/DialogosGuionados.h"
#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"
#include "tests/support/NombreDeCaso.h"
#include "tests/support/PixelesIguales.h"
#include "tests/support/RecordingGraphics.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::VentanaPrincipal;

using namespace ui::test;
using prueba::lista;

namespace {

// Six points whose opposite staircases cross more than twice, both with the
// orthogonal directions and with 0 and 90 picked.
void puntosSinCruce(VentanaPrincipal& v)
{
    // LimpiarPanel first removes the eleven sample points, so the list holds exactly these six.
    v.LimpiarPanel();
    for (auto [x, y] : {std::pair{120, 100}, {125, 117}, {124, 141}, {133, 178}, {138, 198}, {157, 196}})
        v.lop->Add(x, y, 3.0f);
}

// d is declared before v, so the scripted dialogs exist before the window is built and outlive it,
// since members are destroyed in reverse order.
class VentanaPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { v.show(); }

    QImage panel() { return v.panelDibujo.grab().toImage(); }

    // Whether a pixel of colour `c` lies within one pixel of drawing point (x, y).
    static bool colorCerca(const QImage& img, int x, int y, QColor c)
    {
        // The panel draws with y upward, so drawing y becomes image row height - y; with a height
        // of 318, y = 165 is row 153. A 3x3 window around that pixel absorbs one pixel of
        // rounding, and only an exact RGB match counts.
        const int fila = img.height() - y;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (img.pixelColor(x + dx, fila + dy).rgb() == c.rgb())
                    return true;
        return false;
    }

    ConDialogosGuionados d;
    VentanaPrincipal v;
};

}  // namespace

// The constructor loads eleven sample points, the first at (100, 180), and leaves every hull box
// unticked with both step buttons enabled.
TEST_F(VentanaPrincipalTest, StartsWithTheSamplePointsAndNothingTicked)
{
    EXPECT_EQ(v.lop->Count(), 11);
    EXPECT_EQ(v.lop->begin()->punto.x(), 100.0f);
    EXPECT_EQ(v.lop->begin()->punto.y(), 180.0f);
    EXPECT_FALSE(v.cbOrtogonal.isChecked() || v.cbDireccionesControl.isChecked() || v.cbTodas.isChecked() ||
                 v.cbModoTriangulacion.isChecked());
    EXPECT_TRUE(v.btAnteriorPaso.isEnabled() && v.btSiguientePaso.isEnabled());
    EXPECT_TRUE(v.resultado_todas.getRepetidos());
    EXPECT_FALSE(v.generarToolStripMenuItem->menuAction()->isVisible());
    EXPECT_EQ(v.panelDibujo.size(), QSize(443, 318));
}

// The order of the messages is the run's (tests/ui/runs/CierresTest.cpp);
// the window shows them as the run leaves them, then the question.
struct CasoMensajes {
    // Names the instantiated test and is printed when the messages differ.
    const char* nombre;
    // Runs on the new window before its computation; the messages it causes are cleared.
    std::function<void(VentanaPrincipal&)> preparar;
    // Message texts in the order they must be shown.
    std::vector<QString> esperados;
};

class MensajesDeGenerarCierre : public ::testing::TestWithParam<CasoMensajes> {};

TEST_P(MensajesDeGenerarCierre, InTheirOrder)
{
    ConDialogosGuionados d;
    VentanaPrincipal v;
    // Turned on first, so the check below sees GenerarCierre turn it off again.
    v.paso_a_paso = true;
    GetParam().preparar(v);
    // Clears anything shown while constructing or preparing, so only the computation's messages
    // are compared.
    d->mostrados.clear();
    v.GenerarCierre();
    EXPECT_EQ(d->textos(), GetParam().esperados) << GetParam().nombre;
    EXPECT_FALSE(v.paso_a_paso) << "every computation turns step mode off";
    SinCursorEnDialogos(*d);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MensajesDeGenerarCierre,
    ::testing::Values(
        CasoMensajes{"no point",
                     [](VentanaPrincipal& v) {
                         // An empty panel stops at once with the no-points message; no step
                         // question follows.
                         v.LimpiarPanel();
                         v.cbTodas.setChecked(true);
                     },
                     {kSinPuntos}},
        CasoMensajes{"all three without an angle",
                     [](VentanaPrincipal& v) {
                         // Control directions are ticked with no angle picked: that hull is
                         // refused, yet the run still ends with the step question.
                         v.cbTodas.setChecked(true);
                         v.cbOrtogonal.setChecked(true);
                         v.cbDireccionesControl.setChecked(true);
                     },
                     {kSinDireccion, kPreguntaPasoAPaso}},
        CasoMensajes{"failed merges of both restricted hulls",
                     [](VentanaPrincipal& v) {
                         // Both restricted hulls are computed but their merges fail, one message
                         // each, and the question still follows.
                         puntosSinCruce(v);
                         v.cbOrtogonal.setChecked(true);
                         v.cbDireccionesControl.setChecked(true);
                         v.azimelControl1.lista_angulos = {0, 90};
                     },
                     {kSinCruce, kSinCruceSeleccion, kPreguntaPasoAPaso}},
        CasoMensajes{"a failed hull after a failed merge",
                     [](VentanaPrincipal& v) {
                         puntosSinCruce(v);
                         v.cbOrtogonal.setChecked(true);
                         v.cbDireccionesControl.setChecked(true);
                         // The angles 10 and 190 make the picked-direction hull fail outright, and
                         // that failure ends the run with no question.
                         v.azimelControl1.lista_angulos = {10, 190};
                     },
                     {kSinCruce, kErrorEnvolvente}}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

// The ordinary hull of the seven sample corners is kept when the later picked-direction hull
// fails; a single information-icon error dialog is shown and the points stay.
TEST_F(VentanaPrincipalTest, FailedHullStopsAtOnceKeepingEarlierResults)
{
    v.cbTodas.setChecked(true);
    v.cbDireccionesControl.setChecked(true);
    v.azimelControl1.lista_angulos = {10, 190};
    v.GenerarCierre();
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, kTituloError);
    EXPECT_EQ(d->mostrados[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(v.resultado_todas.Count(), 7);
    EXPECT_EQ(v.resultado_seleccion.Count(), 0);
    EXPECT_EQ(v.lop->Count(), 11);
}

// The ordinary hull has seven points and six edges, so seven presses raise the cursor 1 through 6
// and then hold it at 6; one press back gives 5.
TEST_F(VentanaPrincipalTest, QuestionTurnsStepModeOnAndStepsMoveEachCursor)
{
    v.cbTodas.setChecked(true);
    d->respuestas = {true};
    v.GenerarCierre();
    ASSERT_EQ(d->mostrados.back().titulo, kTituloModo);
    EXPECT_TRUE(v.paso_a_paso);
    EXPECT_EQ(v.resultado_todas.Count(), 7);

    std::vector<int> cursores;
    for (int i = 0; i < 7; ++i) {
        v.btSiguientePaso_Click();
        cursores.push_back(v.resultado_todas.getPasoAnimacion());
    }
    EXPECT_EQ(cursores, (std::vector<int>{1, 2, 3, 4, 5, 6, 6}));
    v.btAnteriorPaso_Click();
    EXPECT_EQ(v.resultado_todas.getPasoAnimacion(), 5);

    // A new computation starts the cursors again.
    d->respuestas = {false};
    v.GenerarCierre();
    EXPECT_EQ(v.resultado_todas.getPasoAnimacion(), 0);
    EXPECT_FALSE(v.paso_a_paso);
}

// With everything drawn, the middle of each of the six hull edges is red, while a point far
// outside the hull is not.
TEST_F(VentanaPrincipalTest, SampleHullIsDrawnInRedWithThePointsOnTop)
{
    v.cbTodas.setChecked(true);
    v.GenerarCierre();
    const QImage img = panel();
    // The middle of each edge of (100,180) (110,150) (180,100) (260,170) (250,190) (140,240).
    for (auto [x, y] : {std::pair{105, 165}, {145, 125}, {220, 135}, {255, 180}, {195, 215}, {120, 210}})
        EXPECT_TRUE(colorCerca(img, x, y, Qt::red)) << x << "," << y;
    // (300, 50) lies outside the sample hull, so no red is allowed near it.
    EXPECT_FALSE(colorCerca(img, 300, 50, Qt::red));
    // A sample point's dot lies above and to the right of it.
    EXPECT_TRUE(colorCerca(img, 171, 131, Qt::black));
}

// After one step only the first edge is drawn: its middle (105, 165) is red, while the middle of
// the third edge is not yet.
TEST_F(VentanaPrincipalTest, StepModeDrawsOnlyTheFirstEdges)
{
    v.cbTodas.setChecked(true);
    d->respuestas = {true};
    v.GenerarCierre();
    v.btSiguientePaso_Click();
    const QImage img = panel();
    EXPECT_TRUE(colorCerca(img, 105, 165, Qt::red));
    EXPECT_FALSE(colorCerca(img, 220, 135, Qt::red));
}

// Unticking in normal mode empties that kind's result; in triangulation mode the boxes have their
// own ticks and unticking leaves the normal-mode result of seven points.
TEST_F(VentanaPrincipalTest, UntickingABoxClearsItsHullInNormalModeOnly)
{
    v.cbTodas.setChecked(true);
    v.cbOrtogonal.setChecked(true);
    v.GenerarCierre();
    ASSERT_GT(v.resultado_ortogonal.Count(), 0);
    v.cbOrtogonal.setChecked(false);
    EXPECT_EQ(v.resultado_ortogonal.Count(), 0);

    v.cbModoTriangulacion.setChecked(true);
    v.cbTodas.setChecked(true);  // the triangulation context starts unticked
    v.cbTodas.setChecked(false);
    EXPECT_EQ(v.resultado_todas.Count(), 7);
}

// resultado_t_todas belongs to triangulation mode; one hull is put there to show that the clear in
// normal mode leaves it alone.
TEST_F(VentanaPrincipalTest, ClearEmptiesTheModesDataAndUnticksTheBoxes)
{
    v.cbTodas.setChecked(true);
    v.GenerarCierre();
    v.resultado_t_todas.push_back(*v.lop);
    v.button2_Click();
    EXPECT_EQ(v.lop->Count(), 0);
    EXPECT_EQ(v.resultado_todas.Count(), 0);
    EXPECT_TRUE(v.resultado_todas.getRepetidos());
    EXPECT_FALSE(v.cbTodas.isChecked());
    EXPECT_EQ(v.resultado_t_todas.size(), 1u) << "the other mode's data stays";
}

// Pressing the same pixel twice adds one point. y is flipped against the panel height of 318, so
// pixel row 18 becomes y = 300, and the radius is 3.
TEST_F(VentanaPrincipalTest, MousePressAddsOncePerPixel)
{
    v.LimpiarPanel();
    v.panelDibujo_MouseDown(10, 18);
    v.panelDibujo_MouseDown(10, 18);
    ASSERT_EQ(v.lop->Count(), 1);
    EXPECT_EQ(v.lop->begin()->punto.x(), 10.0f);
    EXPECT_EQ(v.lop->begin()->punto.y(), 300.0f);
    EXPECT_EQ(v.lop->begin()->r, 3.0f);
}

// The first dialog returns red and the second is cancelled (nullopt), which must keep red. Both
// dialogs open at the panel's background colour, not at the hull's current colour.
TEST_F(VentanaPrincipalTest, ColourDialogsStartAtThePanelColourAndCancelChangesNothing)
{
    const QColor fondo(192, 255, 192);
    d->colores = {QColor(Qt::red), std::nullopt};
    v.colorDeLaEnvolventeConDireccionesOrtogonalesToolStripMenuItem_Click();
    EXPECT_EQ(v.color_ortogonal, Color::Red());
    v.colorDeLaEnvolventeConDireccionesOrtogonalesToolStripMenuItem_Click();
    EXPECT_EQ(v.color_ortogonal, Color::Red());
    ASSERT_EQ(d->mostrados.size(), 2u);
    EXPECT_EQ(d->mostrados[0].inicial, fondo);
    EXPECT_EQ(d->mostrados[1].inicial, fondo);
}

// The saved picture must have the panel's current size and contents, tested at the default size
// and after a resize.
TEST_F(VentanaPrincipalTest, PictureIsThePanelsDrawingAtThePanelsSize)
{
    QTemporaryDir dir;
    v.cbTodas.setChecked(true);
    v.GenerarCierre();
    for (QSize tamano : {QSize(443, 318), QSize(600, 400)}) {
        // Adds to the window the difference between the wanted and the current panel size, so the
        // panel ends up exactly at tamano.
        v.resize(v.width() + tamano.width() - v.panelDibujo.width(),
                 v.height() + tamano.height() - v.panelDibujo.height());
        ASSERT_EQ(v.panelDibujo.size(), tamano);
        const QString nombre = dir.filePath(QString("panel%1.bmp").arg(tamano.width()));
        d->ficheros = {nombre};
        v.guardarComoImágenToolStripMenuItem_Click();
        QFile f(nombre);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray cabecera = f.read(30);
        EXPECT_EQ(cabecera.left(2), "BM");
        // In a BMP header, offset 28 holds the bits per pixel.
        EXPECT_EQ(static_cast<unsigned char>(cabecera[28]), 24) << "24-bit colour";
        const QImage img(nombre);
        EXPECT_EQ(img.size(), tamano);
        EXPECT_TRUE(colorCerca(img, 220, 135, Qt::red));
    }
    // The capture flag is cleared after each save, so later paints capture nothing.
    EXPECT_FALSE(v.guardar_captura);
}

// No file name is scripted, so the save dialog is cancelled; the flag stays off and a later grab
// of the panel leaves captura null.
TEST_F(VentanaPrincipalTest, CancelledPictureWritesNothingAndLaterPaintsTakeNone)
{
    v.guardarComoImágenToolStripMenuItem_Click();
    EXPECT_FALSE(v.guardar_captura);
    v.captura = QImage();
    panel();
    EXPECT_TRUE(v.captura.isNull());
}

TEST_F(VentanaPrincipalTest, UnwritablePictureIsReported)
{
    // The folder does not exist, so writing fails and an error dialog must be the last one shown.
    d->ficheros = {"/nonexistent-dir/x.bmp"};
    v.guardarComoImágenToolStripMenuItem_Click();
    ASSERT_FALSE(d->mostrados.empty());
    EXPECT_EQ(d->mostrados.back().titulo, kTituloError);
}

// The panel grows with the window while the step buttons keep the same distance from its bottom
// edge.
TEST_F(VentanaPrincipalTest, PanelGrowsWithTheWindowAndStepButtonsKeepTheirCorner)
{
    v.resize(993, 642);
    EXPECT_EQ(v.panelDibujo.geometry(), QRect(338, 156, 643, 418));
    EXPECT_EQ(v.btSiguientePaso.pos(), QPoint(906, 595));
    EXPECT_EQ(v.btAnteriorPaso.pos(), QPoint(538, 595));
}

// When the merge fails, the orthogonal hull is still kept, and interseccionRealizada tells that no
// merge took place.
TEST_F(VentanaPrincipalTest, FailedMergeKeepsTheHullAndItsFlag)
{
    puntosSinCruce(v);
    v.cbOrtogonal.setChecked(true);
    v.GenerarCierre();
    EXPECT_GT(v.resultado_ortogonal.Count(), 0);
    EXPECT_FALSE(v.resultado_ortogonal.interseccionRealizada);
    EXPECT_EQ(d->textos(), (std::vector<QString>{kSinCruce, kPreguntaPasoAPaso}));
}

TEST_F(VentanaPrincipalTest, GeometryLibraryErrorIsAFailedHullAndTheWindowGoesOn)
{
    // A point that is not a number makes the exact predicates of the ordinary
    // hull throw.
    v.lop->Add(std::numeric_limits<float>::quiet_NaN(), 5.0f, 3.0f);
    v.cbTodas.setChecked(true);
    v.cbOrtogonal.setChecked(true);
    d->respuestas = {true};
    v.GenerarCierre();
    // Only the error message appears: the run stops before the orthogonal hull and before the step
    // question.
    ASSERT_EQ(d->textos(), (std::vector<QString>{kErrorEnvolvente}));
    EXPECT_EQ(d->mostrados[0].titulo, kTituloError);
    EXPECT_EQ(d->mostrados[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(v.resultado_todas.Count(), 0);
    EXPECT_EQ(v.resultado_ortogonal.Count(), 0) << "no later kind is computed";
    EXPECT_FALSE(v.paso_a_paso);
    // The bad point stays in the list (11 samples + 1), and no auxiliary object is left behind.
    EXPECT_EQ(v.lop->Count(), 12);
    EXPECT_EQ(v.auxiliar, nullptr);
}

namespace {


// Each call of a paint as a short line: "T" transform, "R" rectangle, "E" dot,
// and for a line its colour's initial and its two ends.
std::vector<std::string> pintura(VentanaPrincipal& v)
{
    // Records each graphics call of one paint instead of drawing it.
    ui::test::RecordingGraphics g;
    v.panelDibujo_Paint(g);
    std::vector<std::string> lineas;
    for (const LlamadaGrafica& l : g.llamadas) {
        switch (l.tipo) {
        case LlamadaGrafica::Tipo::Transformacion:
            // Each transform must be the drawing frame for the panel's current height.
            EXPECT_EQ(l.matriz, Matrix::MarcoDibujo(float(v.panelDibujo.height())));
            lineas.push_back("T");
            break;
        case LlamadaGrafica::Tipo::Rectangulo: lineas.push_back("R"); break;
        case LlamadaGrafica::Tipo::Elipse: lineas.push_back("E"); break;
        default: {
            // Lines in any other colour show '?', so an unexpected colour fails the comparison.
            const char inicial = l.color == Color::Red() ? 'r' : l.color == Color::Green() ? 'g'
                                 : l.color == Color::Blue() ? 'b' : '?';
            // Coordinates are cut to int, which is enough for the whole-number points used here.
            lineas.push_back(std::string(1, inicial) + " " + std::to_string(int(l.a)) + "," +
                             std::to_string(int(l.b)) + " " + std::to_string(int(l.c)) + "," +
                             std::to_string(int(l.d)));
        }
        }
    }
    return lineas;
}


}  // namespace

// Each of the three hulls holds one of the points, so the pixel check below also shows the dots
// drawn over the hulls.
TEST_F(VentanaPrincipalTest, NormalModePaintsEachHullUnderThePoints)
{
    // One point on each hull.
    *v.lop = lista({{0, 5}, {55, 55}, {75, 70}});
    v.resultado_ortogonal = lista({{0, 0}, {0, 10}, {10, 20}}, 3.0f, true);
    v.resultado_seleccion = lista({{50, 50}, {60, 60}}, 3.0f, true);
    v.resultado_todas = lista({{70, 70}, {80, 70}}, 3.0f, true);
    // Compares the panel with a reference painting of the same data on the background colour, then
    // checks the three pixels above and to the right of each point for black.
    const auto comoSeVe = [this] {
        // What the panel shows is what drawing the points after each hull in
        // turn shows, pixel for pixel; and every point's dot is black over
        // the hull it sits on.
        const QImage imagen = v.panelDibujo.Imagen();
        QImage esperada(imagen.size(), imagen.format());
        esperada.fill(v.panelDibujo.ColorFondo());
        {
            QPainter painter(&esperada);
            referencia::GraphicsPorPunto g(painter);
            g.SetTransform(Matrix::MarcoDibujo(float(esperada.height())));
            referencia::PintarEscalerasNormal(g, *v.lop, v.resultado_ortogonal, v.color_ortogonal,
                                              v.resultado_seleccion, v.color_seleccion, v.resultado_todas,
                                              v.color_todas, v.paso_a_paso);
        }
        EXPECT_TRUE(ui::test::PixelesIguales(imagen, esperada));
        for (const _myPoint& p : *v.lop) {
            // Drawing y becomes image row height - y, so rows fila-1 to fila-3 lie just above the
            // point.
            const int x = int(p.punto.x()), fila = imagen.height() - int(p.punto.y());
            for (int dy = 1; dy <= 3; ++dy)
                EXPECT_EQ(imagen.pixel(x + 1, fila - dy), qRgb(0, 0, 0)) << x << ',' << fila - dy;
        }
    };

    // Whole: the orthogonal hull shows its axis-parallel segments only; the
    // points come after every hull.
    v.flag = true;
    // The rectangle appears only in this recording, made with flag set, and the paint clears flag.
    // Only the vertical segment of the orthogonal hull is drawn, not its diagonal.
    EXPECT_EQ(pintura(v), (std::vector<std::string>{"T", "R", "g 0,0 0,10", "b 50,50 60,60", "r 70,70 80,70", "E",
                                                    "E", "E"}));
    EXPECT_FALSE(v.flag);
    comoSeVe();

    // Step mode: each hull its first segments, whatever their direction.
    v.paso_a_paso = true;
    // Two steps on the orthogonal hull show its first two segments, diagonal included; one step on
    // the ordinary hull shows one; the picked-direction hull has no step and draws nothing.
    v.resultado_ortogonal.Next();
    v.resultado_ortogonal.Next();
    v.resultado_todas.Next();
    EXPECT_EQ(pintura(v), (std::vector<std::string>{"T", "g 0,0 0,10", "g 0,10 10,20", "r 70,70 80,70", "E", "E",
                                                    "E"}));
    comoSeVe();
}

// In triangulation mode the points are painted before the hulls, and every hull is drawn whole
// even with step mode set.
TEST_F(VentanaPrincipalTest, TriangulationModePaintsThePointsThenEveryHullWhole)
{
    v.cbModoTriangulacion.setChecked(true);
    v.paso_a_paso = true;  // not for this mode
    v.triangulos.push_back(std::make_unique<ListOfPoints>(lista({{0, 0}, {30, 0}, {0, 30}})));
    v.lop_triangulacion = lista({{5, 5}});
    v.resultado_t_todas.push_back(*v.triangulos[0]);
    v.resultado_t_ortogonal.push_back(lista({{0, 0}, {0, 10}, {10, 20}}, 3.0f, true));
    v.resultado_t_seleccion.push_back(lista({{5, 5}, {6, 6}}, 3.0f, true));
    const std::vector<std::string> hulls = {"r 0,0 30,0",  "r 30,0 0,30",   "r 0,30 0,0",
                                            "g 0,0 0,10",  "g 0,10 10,20", "b 5,5 6,6"};
    // Without flag the recording has no rectangle.
    v.flag = false;
    // The triangle's three corners give three dots before the hull lines.
    std::vector<std::string> conTriangulos = {"T", "E", "E", "E"};
    conTriangulos.insert(conTriangulos.end(), hulls.begin(), hulls.end());
    EXPECT_EQ(pintura(v), conTriangulos);

    // With Delaunay as the source, the one clicked point in lop_triangulacion gives a single dot.
    v.modo_delaunay = true;  // the clicked points instead of the triangles' corners
    std::vector<std::string> conPuntos = {"T", "E"};
    conPuntos.insert(conPuntos.end(), hulls.begin(), hulls.end());
    EXPECT_EQ(pintura(v), conPuntos);
}

namespace {

// The menu item reached by following the texts from the menu bar.
QAction* accion(const QMenuBar& barra, const QStringList& ruta)
{
    // Searches level by level from the menu bar; on equal texts the last match wins.
    QList<QAction*> acciones = barra.actions();
    QAction* encontrada = nullptr;
    for (const QString& texto : ruta) {
        encontrada = nullptr;
        for (QAction* a : acciones)
            if (a->text() == texto)
                encontrada = a;
        if (!encontrada)
            return nullptr;
        // Only a submenu changes the level, so a text after a plain item is looked up in the same
        // list.
        if (encontrada->menu())
            acciones = encontrada->menu()->actions();
    }
    return encontrada;
}

// Says how a case reaches its control and what it checks afterwards.
struct CasoControl {
    const char* nombre;
    QStringList ruta;                      // a menu item, or
    // Pointer to the button member, clicked on the test's window.
    QPushButton VentanaPrincipal::*boton;  // a button, or neither when `preparar` does the click
    std::function<void(VentanaPrincipal&, ui::test::DialogosGuionados&)> preparar;
    std::function<void(VentanaPrincipal&, const ui::test::DialogosGuionados&)> comprobar;
};

// The last dialog shown must be a file dialog of the given kind with the given filter.
void dialogoDeFichero(const ui::test::DialogosGuionados& d, DialogoMostrado::Tipo tipo, const QString& filtro)
{
    ASSERT_FALSE(d.mostrados.empty());
    EXPECT_EQ(d.mostrados.back().tipo, tipo);
    EXPECT_EQ(d.mostrados.back().filtro, filtro);
}

const auto nada = [](VentanaPrincipal&, ui::test::DialogosGuionados&) {};
// Scripts a single colour answer for the next colour dialog.
const auto conColor = [](QColor c) {
    return [c](VentanaPrincipal&, ui::test::DialogosGuionados& d) { d.colores = {c}; };
};
using Tipo = DialogoMostrado::Tipo;

class ControlesDeLaVentana : public ::testing::TestWithParam<CasoControl> {};

}  // namespace

TEST_P(ControlesDeLaVentana, ReachTheirOperation)
{
    const CasoControl& c = GetParam();
    ConDialogosGuionados d;
    VentanaPrincipal v;
    v.show();
    c.preparar(v, *d);
    // A menu path comes first, then a button; with neither, preparar has already done the click.
    if (!c.ruta.isEmpty()) {
        QAction* a = accion(v.menuStrip1, c.ruta);
        ASSERT_NE(a, nullptr) << c.nombre;
        a->trigger();
    } else if (c.boton) {
        (v.*c.boton).click();
    }
    c.comprobar(v, *d);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ControlesDeLaVentana,
    ::testing::Values(
        CasoControl{"picture", {"&Archivo", "Guardar como imagen"}, nullptr, nada,
                    [](VentanaPrincipal&, const auto& d) {
                        dialogoDeFichero(d, Tipo::Guardar, kFiltroImagen);
                    }},
        CasoControl{"panel colour", {"&Archivo", "Preferencias", "Color del área de dibujo"}, nullptr,
                    conColor(Qt::blue),
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.panelDibujo.ColorFondo(), QColor(Qt::blue)); }},
        CasoControl{"ordinary hull colour", {"&Archivo", "Preferencias", "Color de la envolvente convexa"},
                    nullptr, conColor(Qt::blue),
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.color_todas, Color::Blue()); }},
        CasoControl{"orthogonal hull colour",
                    {"&Archivo", "Preferencias", "Color de la envolvente con direcciones ortogonales"}, nullptr,
                    conColor(Qt::red),
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.color_ortogonal, Color::Red()); }},
        CasoControl{"picked directions hull colour",
                    {"&Archivo", "Preferencias", "Color de la envolvente con direcciones personalizadas"},
                    nullptr, conColor(Qt::red),
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.color_seleccion, Color::Red()); }},
        CasoControl{"close", {"&Archivo", "Salir"}, nullptr, nada,
                    [](VentanaPrincipal& v, const auto&) { EXPECT_FALSE(v.isVisible()); }},
        CasoControl{"save points", {"&Puntos", "Guardar distribución"}, nullptr, nada,
                    [](VentanaPrincipal&, const auto& d) {
                        dialogoDeFichero(d, Tipo::Guardar, kFiltroDistribucion);
                    }},
        CasoControl{"load points", {"&Puntos", "Cargar distribución"}, nullptr, nada,
                    [](VentanaPrincipal&, const auto& d) {
                        dialogoDeFichero(d, Tipo::Abrir, kFiltroDistribucion);
                    }},
        CasoControl{"generated points", {"&Puntos", "Generar...", "Normal"}, nullptr, nada,
                    [](VentanaPrincipal& v, const auto&) {
                        ASSERT_GT(v.lop->Count(), 0);
                        EXPECT_EQ(v.lop->begin()->r, 4.0f) << "the sample points are replaced";
                    }},
        CasoControl{"clear by menu", {"&Puntos", "Limpiar pantalla"}, nullptr, nada,
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.lop->Count(), 0); }},
        CasoControl{"clear by button", {}, &VentanaPrincipal::btLimpiar, nada,
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.lop->Count(), 0); }},
        CasoControl{"hulls by menu", {"&Cierre convexo", "Generar cierre"}, nullptr, nada,
                    [](VentanaPrincipal&, const auto& d) { EXPECT_EQ(d.textos(), (std::vector<QString>{kSinTipo})); }},
        CasoControl{"hulls by button", {}, &VentanaPrincipal::btCierre, nada,
                    [](VentanaPrincipal&, const auto& d) { EXPECT_EQ(d.textos(), (std::vector<QString>{kSinTipo})); }},
        CasoControl{"step mode", {"&Cierre convexo", "Modo paso a paso"}, nullptr, nada,
                    [](VentanaPrincipal& v, const auto&) { EXPECT_TRUE(v.paso_a_paso); }},
        CasoControl{"triangulation mode", {"&Cierre convexo", "Modo triangulación"}, nullptr, nada,
                    [](VentanaPrincipal& v, const auto&) {
                        EXPECT_TRUE(v.modo_triangulacion);
                        EXPECT_TRUE(v.cbModoTriangulacion.isChecked());
                    }},
        CasoControl{"triangulation mode by its box", {}, nullptr,
                    [](VentanaPrincipal& v, auto&) { v.cbModoTriangulacion.click(); },
                    [](VentanaPrincipal& v, const auto&) {
                        EXPECT_TRUE(v.modo_triangulacion);
                        EXPECT_FALSE(v.btSiguientePaso.isEnabled());
                    }},
        CasoControl{"next step", {}, &VentanaPrincipal::btSiguientePaso,
                    [](VentanaPrincipal& v, auto&) { v.resultado_todas = lista({{0, 0}, {5, 5}}, 3.0f, true); },
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.resultado_todas.getPasoAnimacion(), 1); }},
        CasoControl{"previous step", {}, &VentanaPrincipal::btAnteriorPaso,
                    [](VentanaPrincipal& v, auto&) {
                        // Three points and two steps put the cursor at 2; the previous-step button
                        // brings it back to 1.
                        v.resultado_todas = lista({{0, 0}, {5, 5}, {9, 0}}, 3.0f, true);
                        v.resultado_todas.Next();
                        v.resultado_todas.Next();
                    },
                    [](VentanaPrincipal& v, const auto&) { EXPECT_EQ(v.resultado_todas.getPasoAnimacion(), 1); }},
        CasoControl{"read triangles", {"&Triangulación", "Leer de fichero"}, nullptr, nada,
                    [](VentanaPrincipal&, const auto& d) {
                        dialogoDeFichero(d, Tipo::Abrir, kFiltroTriangulacion);
                    }},
        CasoControl{"Delaunay source", {"&Triangulación", "Generar triangulación de Delaunay"}, nullptr, nada,
                    [](VentanaPrincipal& v, const auto&) { EXPECT_TRUE(v.modo_delaunay); }},
        CasoControl{"save Delaunay", {"&Triangulación", "Guardar Delaunay en fichero"}, nullptr,
                    [](VentanaPrincipal& v, auto&) {
                        // Saving needs Delaunay as the source and some points, so the save dialog
                        // opens.
                        v.modo_delaunay = true;
                        v.lop_triangulacion = lista({{0, 0}, {40, 0}, {0, 40}});
                    },
                    [](VentanaPrincipal&, const auto& d) {
                        dialogoDeFichero(d, Tipo::Guardar, kFiltroDelaunay);
                    }}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

// Emitting aboutToShow runs each menu's update without opening it; both loop rounds set opposite
// states, so every mark and enabling is seen to follow its flag.
TEST_F(VentanaPrincipalTest, OpeningTheMenusSetsTheirMarksAndEnabling)
{
    QMenu* cierre = accion(v.menuStrip1, {"&Cierre convexo"})->menu();
    QMenu* triangulacion = accion(v.menuStrip1, {"&Triangulación"})->menu();
    QAction* pasoAPaso = accion(v.menuStrip1, {"&Cierre convexo", "Modo paso a paso"});
    QAction* modo = accion(v.menuStrip1, {"&Cierre convexo", "Modo triangulación"});
    QAction* delaunay = accion(v.menuStrip1, {"&Triangulación", "Generar triangulación de Delaunay"});
    QAction* guardar = accion(v.menuStrip1, {"&Triangulación", "Guardar Delaunay en fichero"});
    QAction* leer = accion(v.menuStrip1, {"&Triangulación", "Leer de fichero"});

    for (bool estado : {true, false}) {
        v.paso_a_paso = estado;
        // Triangulation mode is set opposite to the other two, so its mark cannot just copy
        // theirs.
        v.modo_triangulacion = !estado;
        v.modo_delaunay = estado;
        emit cierre->aboutToShow();
        emit triangulacion->aboutToShow();
        EXPECT_EQ(pasoAPaso->isChecked(), estado);
        EXPECT_EQ(modo->isChecked(), !estado);
        EXPECT_EQ(delaunay->isChecked(), estado);
        // Saving Delaunay is enabled exactly when Delaunay is the source; reading from a file
        // stays enabled either way.
        EXPECT_EQ(guardar->isEnabled(), estado);
        EXPECT_TRUE(leer->isEnabled());
    }
}

TEST_F(VentanaPrincipalTest, AyudaLooksForTheManualInTheWorkingDirectory)
{
    // The test expects the manual to be missing, so a manual in the working directory would make
    // the information dialog wrong.
    if (QFileInfo::exists("manual_usuario.pdf"))
        GTEST_SKIP() << "a manual lies in the working directory";
    QAction* ayuda = accion(v.menuStrip1, {"A&yuda"});
    ASSERT_NE(ayuda, nullptr);
    // Ayuda is a plain item with no submenu; triggering it with no manual shows one information
    // dialog.
    EXPECT_EQ(ayuda->menu(), nullptr);
    ayuda->trigger();
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, kTituloInformacion);
}

TEST_F(VentanaPrincipalTest, EscapeDoesNotCloseTheWindow)
{
    // Escape is sent straight to the window; it must stay visible with its eleven points.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&v, &escape);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.lop->Count(), 11);
}
