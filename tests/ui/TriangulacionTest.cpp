/*
 * Tests of the staircase window's triangulation mode. They cover switching in and out by the box
 * or the menu, and the ticks each mode keeps. They also cover triangles read from files of six
 * '#'-separated numbers per line, and Delaunay triangles built from clicked points. The
 * per-triangle hulls of button6_Click and the messages of refused runs are tested too. The fixture
 * shows a fresh window with scripted dialogs: `ficheros` supplies the names that file dialogs
 * return, `respuestas` answers questions, and `mostrados` records each message shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"
#include "tests/support/NombreDeCaso.h"
#include "tests/support/Pulsar.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::VentanaPrincipal;
using namespace ui::test;
using prueba::coords;

namespace {

using Ticks = std::array<bool, 3>;  // Ortogonal, Direcciones seleccionadas, Todas

class TriangulacionTest : public ::testing::Test {
protected:
    void SetUp() override { v.show(); }

    // The three hull-kind boxes, in the order of the Ticks alias.
    Ticks ticks() const
    {
        return {v.cbOrtogonal.isChecked(), v.cbDireccionesControl.isChecked(), v.cbTodas.isChecked()};
    }
    void marcar(Ticks t)
    {
        v.cbOrtogonal.setChecked(t[0]);
        v.cbDireccionesControl.setChecked(t[1]);
        v.cbTodas.setChecked(t[2]);
    }
    // Writes `contenido` to a file in the temporary directory and returns its path. The file is
    // closed when `f` goes out of scope, before the caller reads it.
    QString escribir(const QString& nombre, const QByteArray& contenido)
    {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    // Queues the file's path as the dialog's answer, then reads it through the menu.
    void leerFichero(const QByteArray& contenido)
    {
        d->ficheros = {escribir("t.txt", contenido)};
        v.leerDeFicheroToolStripMenuItem_Click();
    }

    void entrarEnDelaunay()
    {
        v.cbModoTriangulacion.setChecked(true);
        v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
        ASSERT_TRUE(v.modo_delaunay);
    }

    // Members are built in declaration order and destroyed in reverse. So the directory and the
    // scripted dialogs exist before the window is built, and they outlive it.
    QTemporaryDir dir;
    ConDialogosGuionados d;
    VentanaPrincipal v;
};

}  // namespace

TEST_F(TriangulacionTest, EachModeKeepsItsOwnTicksWhicheverWayItIsSwitched)
{
    marcar({true, false, true});
    v.cbModoTriangulacion.setChecked(true);  // by the box
    EXPECT_TRUE(v.modo_triangulacion);
    // No ticks had been saved for triangulation mode, so it starts unticked. The normal mode's
    // {true,false,true} is kept aside, and the step controls and "Cargar distribución" are
    // disabled.
    EXPECT_EQ(ticks(), (Ticks{false, false, false})) << "triangulation mode starts unticked";
    EXPECT_FALSE(v.btSiguientePaso.isEnabled());
    EXPECT_FALSE(v.cargarDistribuciónToolStripMenuItem->isEnabled());
    EXPECT_FALSE(v.modoPasoAPasoToolStripMenuItem->isEnabled());

    marcar({false, true, false});
    v.modoTriangulaciónToolStripMenuItem_Click();  // back by the menu
    EXPECT_FALSE(v.modo_triangulacion);
    EXPECT_FALSE(v.modoTriangulaciónToolStripMenuItem->isChecked());
    // Leaving restores the normal mode's ticks and saves {false,true,false} for triangulation
    // mode. The next entry at 513 gets those ticks back.
    EXPECT_EQ(ticks(), (Ticks{true, false, true}));
    EXPECT_TRUE(v.btSiguientePaso.isEnabled());

    v.modoTriangulaciónToolStripMenuItem_Click();  // in by the menu
    EXPECT_TRUE(v.modoTriangulaciónToolStripMenuItem->isChecked());
    EXPECT_TRUE(v.cbModoTriangulacion.isChecked());
    EXPECT_EQ(ticks(), (Ticks{false, true, false}));

    v.cbModoTriangulacion.setChecked(false);  // out by the box
    EXPECT_EQ(ticks(), (Ticks{true, false, true}));
}

TEST_F(TriangulacionTest, BoxesUntickedOnTheWayBackClearTheirNormalHull)
{
    v.cbModoTriangulacion.setChecked(true);
    v.cbTodas.setChecked(true);
    v.generarCierreToolStripMenuItem_Click();  // the normal-mode hulls, from triangulation mode
    // The normal-mode "Todas" hull of the window's 11 starting points has 7 points.
    ASSERT_EQ(v.resultado_todas.Count(), 7);
    v.cbTodas.setChecked(false);  // unticked in triangulation mode: nothing cleared
    EXPECT_EQ(v.resultado_todas.Count(), 7);
    v.cbTodas.setChecked(true);
    // The normal mode's ticks were saved all off at 521. So coming back unticks "Todas", and that
    // untick clears its normal hull.
    v.cbModoTriangulacion.setChecked(false);  // normal mode's saved tick is off
    EXPECT_FALSE(v.cbTodas.isChecked());
    EXPECT_EQ(v.resultado_todas.Count(), 0);
}

TEST_F(TriangulacionTest, OneFailingTriangleGivesOneMessageAndTheOthersAreDrawn)
{
    // The middle triangle spans millions of units: its staircases reach the sweep limit.
    leerFichero("0#0#100#0#0#100\r\n0#0#2000000#0#0#2000000\r\n200#200#300#200#200#300\r\n");
    ASSERT_EQ(v.triangulos.size(), 3u);
    ASSERT_TRUE(v.modo_triangulacion);
    v.cbOrtogonal.setChecked(true);
    v.cbTodas.setChecked(true);
    d->mostrados.clear();
    v.button6_Click();
    // One failure gives one message. It has an error title but the information icon.
    EXPECT_EQ(d->textos(), (std::vector<QString>{kErrorTriangulos}));
    EXPECT_EQ(d->mostrados[0].titulo, kTituloError);
    EXPECT_EQ(d->mostrados[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(v.numErroresTriang, 1);
    // All three triangles got a "Todas" hull, but only two got an orthogonal one.
    EXPECT_EQ(v.resultado_t_todas.size(), 3u);
    EXPECT_EQ(v.resultado_t_ortogonal.size(), 2u);
}

struct Rechazo {
    const char* nombre;
    Ticks ticks;
    std::vector<int> angulos;
    QString mensaje;
};

class RechazosDeTriangulacion : public ::testing::TestWithParam<Rechazo> {};

// A first accepted run yields one hull. A refused second run must show its single message and
// leave that hull in place.
TEST_P(RechazosDeTriangulacion, ShowTheirMessageAndKeepThePreviousRun)
{
    const Rechazo& c = GetParam();
    QTemporaryDir dir;
    ConDialogosGuionados d;
    VentanaPrincipal v;
    const QString ruta = dir.filePath("t.txt");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0#0#100#0#0#100\r\n");
    f.close();
    d->ficheros = {ruta};
    v.leerDeFicheroToolStripMenuItem_Click();
    v.cbTodas.setChecked(true);
    v.button6_Click();
    ASSERT_EQ(v.resultado_t_todas.size(), 1u);

    v.cbOrtogonal.setChecked(c.ticks[0]);
    v.cbDireccionesControl.setChecked(c.ticks[1]);
    v.cbTodas.setChecked(c.ticks[2]);
    v.azimelControl1.lista_angulos = c.angulos;
    d->mostrados.clear();
    v.button6_Click();
    EXPECT_EQ(d->textos(), (std::vector<QString>{c.mensaje})) << c.nombre;
    EXPECT_EQ(v.resultado_t_todas.size(), 1u) << c.nombre;
}

// The cases are: no kind ticked gives kSinTipo; selected directions with no angle give
// kSinDireccion; a single angle in a triangulation run gives kUnaDireccionTriangulacion.
INSTANTIATE_TEST_SUITE_P(Casos, RechazosDeTriangulacion,
                         ::testing::Values(Rechazo{"no kind", {false, false, false}, {}, kSinTipo},
                                           Rechazo{"no angle", {false, true, false}, {}, kSinDireccion},
                                           Rechazo{"one angle", {true, true, true}, {45}, kUnaDireccionTriangulacion}),
                         [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

TEST_F(TriangulacionTest, NoTriangleOrNoPointIsRefused)
{
    leerFichero("");
    // An empty file still switches to triangulation mode, with zero triangles. A bad line, tested
    // below, does not switch the mode.
    EXPECT_TRUE(v.modo_triangulacion);
    EXPECT_TRUE(v.triangulos.empty());
    v.cbTodas.setChecked(true);
    d->mostrados.clear();
    v.button6_Click();
    EXPECT_EQ(d->textos(), (std::vector<QString>{kSinPuntos}));

    // Delaunay mode with no clicked points is refused in the same way.
    v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
    d->mostrados.clear();
    v.button6_Click();
    EXPECT_EQ(d->textos(), (std::vector<QString>{kSinPuntos}));
}

TEST_F(TriangulacionTest, DelaunayWithTooFewOrCollinearPoints)
{
    entrarEnDelaunay();
    v.cbTodas.setChecked(true);
    pulsar(v, 10, 10);
    pulsar(v, 50, 10);
    v.button6_Click();
    // Two points are refused with a warning, and neither triangles nor hulls are made.
    EXPECT_EQ(d->textos(), (std::vector<QString>{kTresPuntosTriangulacion}));
    EXPECT_EQ(d->mostrados[0].icono, ui::Icono::Advertencia);
    EXPECT_TRUE(v.triangulos.empty());
    EXPECT_TRUE(v.resultado_t_todas.empty());

    pulsar(v, 90, 10);
    d->mostrados.clear();
    v.button6_Click();
    // A third point in line with the first two gives no triangle and no message.
    EXPECT_TRUE(d->textos().empty()) << "collinear points: no triangle and no message";
    EXPECT_TRUE(v.resultado_t_todas.empty());

    pulsar(v, 50, 60);  // above the middle one of the three in line: two triangles
    v.cbOrtogonal.setChecked(true);
    v.button6_Click();
    EXPECT_EQ(v.triangulos.size(), 2u);
    EXPECT_EQ(v.resultado_t_todas.size(), 2u);
    EXPECT_EQ(v.resultado_t_ortogonal.size(), 2u);
    // Triangulation clicks go to the Delaunay list, never to the normal mode's 11 points.
    EXPECT_EQ(v.lop->Count(), 11) << "the normal mode's points are untouched";
}

TEST_F(TriangulacionTest, ClicksAddNothingWithFileTriangles)
{
    leerFichero("0#0#100#0#0#100\r\n");
    // With triangles read from a file, a click adds to neither point list.
    pulsar(v, 40, 40);
    EXPECT_EQ(v.lop_triangulacion.Count(), 0);
    EXPECT_EQ(v.lop->Count(), 11);
}

TEST_F(TriangulacionTest, BadLineKeepsEarlierTrianglesAndDoesNotSwitchMode)
{
    // The second line has 10.5. Reading stops there, so the first triangle is kept and the third
    // is never read.
    leerFichero("0#0#100#0#0#100\r\n1#1#2#2#10.5#3\r\n5#5#6#5#5#6\r\n");
    EXPECT_EQ(d->textos(), (std::vector<QString>{kErrorFichero}));
    EXPECT_EQ(v.triangulos.size(), 1u);
    EXPECT_FALSE(v.modo_triangulacion);
    EXPECT_FALSE(v.cbModoTriangulacion.isChecked());
}

TEST_F(TriangulacionTest, SavedDelaunayReadsBackAsTheSameTriangles)
{
    entrarEnDelaunay();
    for (auto [x, y] : {std::pair{10, 10}, {200, 20}, {120, 150}, {60, 90}, {180, 110}})
        pulsar(v, x, y);
    const QString ruta = dir.filePath("delaunay.txt");
    d->ficheros = {ruta};
    // The names queued at 659 and 664 make the save and the later read use the same file.
    v.guardarDelaunayEnFicheroToolStripMenuItem_Click();
    const std::vector<prueba::Coords> guardados = coords(v.triangulos);
    ASSERT_FALSE(guardados.empty());

    d->ficheros = {ruta};
    v.leerDeFicheroToolStripMenuItem_Click();
    // Reading a file leaves Delaunay mode, so the read-back triangles come from the file.
    EXPECT_FALSE(v.modo_delaunay);
    ASSERT_EQ(v.triangulos.size(), guardados.size());
    EXPECT_EQ(coords(v.triangulos), guardados);
}

TEST_F(TriangulacionTest, TriangulationPaintShowsTheTriangleOutlines)
{
    leerFichero("20#20#200#20#20#200\r\n");
    v.cbTodas.setChecked(true);
    v.button6_Click();
    const QImage img = v.panelDibujo.grab().toImage();
    const QRgb rojo = QColor(Qt::red).rgb();
    // The panel's y axis points up, so a triangle point (x, y) shows at image row height - y.
    // (110, 20) lies on the bottom edge and (20, 110) on the left edge.
    EXPECT_EQ(img.pixelColor(110, img.height() - 20).rgb(), rojo);  // bottom edge
    EXPECT_EQ(img.pixelColor(20, img.height() - 110).rgb(), rojo);  // left edge
}

TEST_F(TriangulacionTest, ARunTurnsStepModeOffAndUntickingKeepsThePerTriangleHulls)
{
    v.cbTodas.setChecked(true);
    // Answering yes to the step question turns step mode on.
    d->respuestas = {true};
    v.GenerarCierre();
    ASSERT_TRUE(v.paso_a_paso);

    leerFichero("0#0#100#0#0#100\r\n");
    v.cbOrtogonal.setChecked(true);
    v.button6_Click();
    EXPECT_FALSE(v.paso_a_paso) << "the normal mode's hulls show whole after a run";
    ASSERT_EQ(v.resultado_t_ortogonal.size(), 1u);

    // Unticking in triangulation mode keeps that kind's per-triangle hulls.
    v.cbOrtogonal.setChecked(false);
    EXPECT_EQ(v.resultado_t_ortogonal.size(), 1u);
    EXPECT_EQ(v.resultado_todas.Count(), 7) << "nor the normal mode's hull of that kind";
}

TEST_F(TriangulacionTest, DelaunaySourceChosenInNormalModeShowsOnTheNextVisit)
{
    // Choosing Delaunay in normal mode does not switch modes or change the window's points. It
    // only takes effect on the next visit.
    v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
    EXPECT_FALSE(v.modo_triangulacion);
    EXPECT_EQ(v.lop->Count(), 11);
    v.modoTriangulaciónToolStripMenuItem_Click();
    pulsar(v, 40, 40);
    EXPECT_EQ(v.lop_triangulacion.Count(), 1) << "clicks go to the Delaunay points";
}
