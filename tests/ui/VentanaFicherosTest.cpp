// The file commands as the two method windows run them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"
#include "tests/support/Pulsar.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::FormularioInflado;
using TrelkPrototipo::VentanaPrincipal;
using namespace ui::test;
using prueba::Punto;
using prueba::puntosConTamanos;

namespace {

class VentanaFicheros : public ::testing::Test {
protected:
    QString Escribir(const QByteArray& contenido)
    {
        const QString ruta = dir.filePath("f");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    // A point file with eleven bad lines among good ones.
    QString Rechazado()
    {
        QByteArray t;
        for (int i = 0; i < 11; ++i)
            t += "5#" + QByteArray::number(i) + "#3\r\nno#es#un punto\r\n";
        return Escribir(t);
    }

    // Ten conversion messages, then the refusal, none under the busy cursor.
    void EsperarRechazo() const
    {
        std::vector<QString> esperados(10, kConversion);
        esperados.push_back(kDemasiadasLineas);
        EXPECT_EQ(d->textos(), esperados);
        SinCursorEnDialogos(*d);
    }

    QTemporaryDir dir;
    mutable ConDialogosGuionados d;
};

}  // namespace

TEST_F(VentanaFicheros, RefusedPointFileLeavesTheStaircaseWindowAsItWas)
{
    VentanaPrincipal v;
    v.show();
    v.cbOrtogonal.setChecked(true);
    v.cbTodas.setChecked(true);
    d->respuestas = {true};  // step by step
    v.GenerarCierre();
    v.btSiguientePaso_Click();
    const std::vector<Punto> puntos = puntosConTamanos(*v.lop);
    const std::vector<Punto> todas = puntosConTamanos(v.resultado_todas);
    const std::vector<Punto> ortogonal = puntosConTamanos(v.resultado_ortogonal);
    ASSERT_FALSE(todas.empty());
    ASSERT_FALSE(ortogonal.empty());
    d->mostrados.clear();

    d->ficheros = {Rechazado()};
    v.cargarDistribuciónToolStripMenuItem_Click();

    EsperarRechazo();
    EXPECT_EQ(puntosConTamanos(*v.lop), puntos);
    // Ten bad lines give ten conversion messages; the eleventh is refused, so the window must
    // match these snapshots taken before the load.
    EXPECT_EQ(puntosConTamanos(v.resultado_todas), todas);
    EXPECT_EQ(puntosConTamanos(v.resultado_ortogonal), ortogonal);
    // The single step above left the cursor at 1; a refused load must not move it back to 0 or
    // start it again.
    EXPECT_EQ(v.resultado_todas.getPasoAnimacion(), 1);
    EXPECT_TRUE(v.paso_a_paso);
    EXPECT_TRUE(v.cbOrtogonal.isChecked());
    EXPECT_TRUE(v.cbTodas.isChecked());
}

// The same refusal in the inflation window: three clicks make one triangle, then inflation is
// started and moved one step before the failed load.
TEST_F(VentanaFicheros, RefusedPointFileLeavesTheInflationWindowAsItWas)
{
    FormularioInflado v;
    v.show();
    // Clicks are given in panel pixels, so the three corners form a right triangle with legs of
    // 100.
    for (auto [x, y] : {std::pair{10, 10}, {110, 10}, {10, 110}})
        pulsar(v, x, y);
    v.ControlDirecciones.lista_angulos = {0, 90};
    v.btIniciar_Click();
    v.btNext_Click();
    const std::vector<Punto> puntos = puntosConTamanos(v.puntos);
    ASSERT_EQ(v.lista_infladores.size(), 1u);

    d->ficheros = {Rechazado()};
    v.cargarDistribuciónToolStripMenuItem_Click();

    EsperarRechazo();
    EXPECT_EQ(puntosConTamanos(v.puntos), puntos);
    EXPECT_EQ(v.triangulos.size(), 1u);
    EXPECT_EQ(v.lista_infladores.size(), 1u);
    // The direction count, the step index and the play button are checked against fixed values,
    // since only the points were snapshotted.
    EXPECT_EQ(v.direcciones.Count(), 4);
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_TRUE(v.btPlay.isEnabled());
}

// Reading triangles from a file moves a window that is in normal mode, with Delaunay as its
// triangle source, into triangulation mode with the file as the source.
TEST_F(VentanaFicheros, TrianglesReadFromAFileAreShownInFileTriangulationMode)
{
    VentanaPrincipal v;
    v.show();
    v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();  // Delaunay mode, still in normal mode
    v.cbOrtogonal.setChecked(true);
    v.cbTodas.setChecked(true);

    // One line of six numbers separated by '#' is one triangle, so the panel should end up with
    // exactly one.
    d->ficheros = {Escribir("0#0#100#0#0#100\r\n")};
    v.leerDeFicheroToolStripMenuItem_Click();

    EXPECT_FALSE(v.modo_delaunay);
    EXPECT_TRUE(v.modo_triangulacion);
    EXPECT_TRUE(v.cbModoTriangulacion.isChecked());
    // The mode switch ran: the normal mode's ticks are kept for later and the
    // triangulation mode's (none yet) are shown; step mode is out of reach.
    EXPECT_EQ(v.contextoCH, (std::array<bool, 3>{true, false, true}));
    EXPECT_FALSE(v.cbOrtogonal.isChecked() || v.cbDireccionesControl.isChecked() || v.cbTodas.isChecked());
    EXPECT_FALSE(v.btSiguientePaso.isEnabled());
    // Point files cannot be loaded while in triangulation mode, so that menu item is disabled by
    // the switch.
    EXPECT_FALSE(v.cargarDistribuciónToolStripMenuItem->isEnabled());
    EXPECT_EQ(v.triangulos.size(), 1u);

    // Read again in triangulation mode: no second switch, the ticks stay.
    v.cbTodas.setChecked(true);
    // Escribir reuses the name "f", so this overwrites the first file; the new triangle should be
    // read without any dialog text.
    d->ficheros = {Escribir("0#0#50#0#0#50\r\n")};
    v.leerDeFicheroToolStripMenuItem_Click();
    EXPECT_TRUE(v.cbTodas.isChecked());
    EXPECT_EQ(v.contextoCH, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(d->textos().empty());
}
