#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "DialogosGuionados.h"
#include "NombreDeCaso.h"
#include "VentanaPrincipal.h"

using TrelkPrototipo::VentanaPrincipal;
using ui::test::ConDialogosGuionados;
using ui::test::DialogoMostrado;

namespace {

const QString kSinPuntos = "No hay ningún punto en el panel";
const QString kSinTipo = "No hay ningún tipo de envolvente seleccionada";
const QString kTresPuntos = "Debe introducir al menos 3 puntos";
const QString kSinDireccion = "No hay ninguna dirección seleccionada";
const QString kUnaDireccion =
    "Para una única dirección la solución es el mismo conjunto de puntos con direcciones ortogonales";
const QString kFallo = "Error al realizar la envolvente";
const QString kPregunta = "Pulse Sí para el modo paso a paso";

class VentanaPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { v.show(); }

    // Clicks at drawing coordinates (x, y) of the panel.
    void pulsar(int x, int y) { v.panelDibujo_MouseDown(x, v.panelDibujo.height() - y); }

    QImage panel() { return v.panelDibujo.grab().toImage(); }

    // Whether a pixel of colour `c` lies within one pixel of drawing point (x, y).
    static bool colorCerca(const QImage& img, int x, int y, QColor c)
    {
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

TEST_F(VentanaPrincipalTest, StartsWithTheSamplePointsAndNothingTicked)
{
    EXPECT_EQ(v.lop->Count(), 11);
    EXPECT_EQ(v.lop->getIterator()->punto.x(), 100.0f);
    EXPECT_EQ(v.lop->getIterator()->punto.y(), 180.0f);
    EXPECT_FALSE(v.cbOrtogonal.isChecked() || v.cbDireccionesControl.isChecked() || v.cbTodas.isChecked() ||
                 v.cbModoTriangulacion.isChecked());
    EXPECT_TRUE(v.btAnteriorPaso.isEnabled() && v.btSiguientePaso.isEnabled());
    EXPECT_TRUE(v.resultado_todas.getRepetidos());
    EXPECT_FALSE(v.generarToolStripMenuItem->menuAction()->isVisible());
    EXPECT_EQ(v.panelDibujo.size(), QSize(443, 318));
}

struct CasoMensajes {
    const char* nombre;
    std::function<void(VentanaPrincipal&)> preparar;
    std::vector<QString> esperados;
};

class MensajesDeGenerarCierre : public ::testing::TestWithParam<CasoMensajes> {};

TEST_P(MensajesDeGenerarCierre, InTheirOrder)
{
    ConDialogosGuionados d;
    VentanaPrincipal v;
    v.paso_a_paso = true;
    GetParam().preparar(v);
    d->mostrados.clear();
    v.GenerarCierre();
    EXPECT_EQ(d->textos(), GetParam().esperados) << GetParam().nombre;
    EXPECT_FALSE(v.paso_a_paso) << "every computation turns step mode off";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MensajesDeGenerarCierre,
    ::testing::Values(
        CasoMensajes{"no point",
                     [](VentanaPrincipal& v) {
                         v.LimpiarPanel();
                         v.cbTodas.setChecked(true);
                     },
                     {kSinPuntos}},
        CasoMensajes{"no kind", [](VentanaPrincipal&) {}, {kSinTipo}},
        CasoMensajes{"two points",
                     [](VentanaPrincipal& v) {
                         v.LimpiarPanel();
                         v.panelDibujo_MouseDown(10, 10);
                         v.panelDibujo_MouseDown(20, 30);
                         v.cbTodas.setChecked(true);
                     },
                     {kTresPuntos}},
        CasoMensajes{"only the ordinary hull", [](VentanaPrincipal& v) { v.cbTodas.setChecked(true); },
                     {kPregunta}},
        CasoMensajes{"picked directions without an angle",
                     [](VentanaPrincipal& v) { v.cbDireccionesControl.setChecked(true); },
                     {kSinDireccion}},
        CasoMensajes{"all three without an angle",
                     [](VentanaPrincipal& v) {
                         v.cbTodas.setChecked(true);
                         v.cbOrtogonal.setChecked(true);
                         v.cbDireccionesControl.setChecked(true);
                     },
                     {kSinDireccion, kPregunta}},
        CasoMensajes{"one angle",
                     [](VentanaPrincipal& v) {
                         v.cbDireccionesControl.setChecked(true);
                         v.cbTodas.setChecked(true);
                         v.azimelControl1.lista_angulos = {30};
                     },
                     {kUnaDireccion, kPregunta}},
        CasoMensajes{"an angle and its opposite fail the hull",
                     [](VentanaPrincipal& v) {
                         v.cbDireccionesControl.setChecked(true);
                         v.cbTodas.setChecked(true);
                         v.azimelControl1.lista_angulos = {10, 190};
                     },
                     {kFallo}},
        CasoMensajes{"picked directions computed",
                     [](VentanaPrincipal& v) {
                         v.cbDireccionesControl.setChecked(true);
                         v.azimelControl1.lista_angulos = {90, 0, 45};
                     },
                     {kPregunta}}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

TEST_F(VentanaPrincipalTest, FailedHullStopsAtOnceKeepingEarlierResults)
{
    v.cbTodas.setChecked(true);
    v.cbDireccionesControl.setChecked(true);
    v.azimelControl1.lista_angulos = {10, 190};
    v.GenerarCierre();
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, "Error");
    EXPECT_EQ(d->mostrados[0].icono, ui::Icono::Informacion);
    EXPECT_EQ(v.resultado_todas.Count(), 7);
    EXPECT_EQ(v.resultado_seleccion.Count(), 0);
    EXPECT_EQ(v.lop->Count(), 11);
}

TEST_F(VentanaPrincipalTest, QuestionTurnsStepModeOnAndStepsMoveEachCursor)
{
    v.cbTodas.setChecked(true);
    d->respuestas = {true};
    v.GenerarCierre();
    ASSERT_EQ(d->mostrados.back().titulo, "Modo");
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

TEST_F(VentanaPrincipalTest, SampleHullIsDrawnInRedWithThePointsOnTop)
{
    v.cbTodas.setChecked(true);
    v.GenerarCierre();
    const QImage img = panel();
    // The middle of each edge of (100,180) (110,150) (180,100) (260,170) (250,190) (140,240).
    for (auto [x, y] : {std::pair{105, 165}, {145, 125}, {220, 135}, {255, 180}, {195, 215}, {120, 210}})
        EXPECT_TRUE(colorCerca(img, x, y, Qt::red)) << x << "," << y;
    EXPECT_FALSE(colorCerca(img, 300, 50, Qt::red));
    // A sample point's dot lies above and to the right of it.
    EXPECT_TRUE(colorCerca(img, 171, 131, Qt::black));
}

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

TEST_F(VentanaPrincipalTest, MousePressAddsOncePerPixel)
{
    v.LimpiarPanel();
    v.panelDibujo_MouseDown(10, 18);
    v.panelDibujo_MouseDown(10, 18);
    ASSERT_EQ(v.lop->Count(), 1);
    EXPECT_EQ(v.lop->getIterator()->punto.x(), 10.0f);
    EXPECT_EQ(v.lop->getIterator()->punto.y(), 300.0f);
    EXPECT_EQ(v.lop->getIterator()->r, 3.0f);
}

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

TEST_F(VentanaPrincipalTest, PictureIsThePanelsDrawingAtThePanelsSize)
{
    QTemporaryDir dir;
    v.cbTodas.setChecked(true);
    v.GenerarCierre();
    for (QSize tamano : {QSize(443, 318), QSize(600, 400)}) {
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
        EXPECT_EQ(static_cast<unsigned char>(cabecera[28]), 24) << "24-bit colour";
        const QImage img(nombre);
        EXPECT_EQ(img.size(), tamano);
        EXPECT_TRUE(colorCerca(img, 220, 135, Qt::red));
    }
    EXPECT_FALSE(v.guardar_captura);
}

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
    d->ficheros = {"/nonexistent-dir/x.bmp"};
    v.guardarComoImágenToolStripMenuItem_Click();
    ASSERT_FALSE(d->mostrados.empty());
    EXPECT_EQ(d->mostrados.back().titulo, "Error");
}

TEST_F(VentanaPrincipalTest, PanelGrowsWithTheWindowAndStepButtonsKeepTheirCorner)
{
    v.resize(993, 642);
    EXPECT_EQ(v.panelDibujo.geometry(), QRect(338, 156, 643, 418));
    EXPECT_EQ(v.btSiguientePaso.pos(), QPoint(906, 595));
    EXPECT_EQ(v.btAnteriorPaso.pos(), QPoint(538, 595));
}
