// The windows paint, on real pixels, exactly what they painted when every
// dot was filled on its own, every line had a pen of its own and the
// staircase window drew its points after each hull: many random points,
// real hulls, triangulations and inflation steps, on the panel's picture and
// on the panel on screen, repainted from the panel's cache too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/referencia/PinturaReferencia.h"
#include "tests/support/DialogosGuionados.h"
#include "tests/support/PixelesIguales.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::FormularioInflado;
using TrelkPrototipo::VentanaPrincipal;
using ui::test::ConDialogosGuionados;
using ui::test::PixelesIguales;

namespace {

// Whole-number points over a panel and a little past its edges.
std::vector<std::pair<float, float>> aleatorios(int n, QSize panel, unsigned semilla)
{
    std::mt19937 rng(semilla);
    std::uniform_int_distribution<int> x(-3, panel.width() + 2), y(-3, panel.height() + 2);
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(float(x(rng)), float(y(rng)));
    return v;
}

// The panel's picture painted the old way by `pintar`, on its background.
template <typename Pintar>
QImage comoAntes(const ui::PanelDibujo& panel, Pintar pintar)
{
    QImage imagen(panel.size(), QImage::Format_RGB32);
    imagen.fill(panel.ColorFondo());
    QPainter painter(&imagen);
    referencia::GraphicsPorPunto g(painter);
    g.SetTransform(Matrix::MarcoDibujo(float(panel.height())));
    pintar(g);
    return imagen;
}

// The panel both ways the program shows it, twice (the second time from the
// panel's cache), against the old picture.
void comprobar(ui::PanelDibujo& panel, const QImage& esperada)
{
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_TRUE(PixelesIguales(panel.Imagen(), esperada));
        EXPECT_TRUE(PixelesIguales(panel.grab().toImage(), esperada));
    }
}

class PinturaVentanaPrincipal : public ::testing::Test {
protected:
    void SetUp() override { v.show(); }

    ConDialogosGuionados d;
    VentanaPrincipal v;
};

}  // namespace

TEST_F(PinturaVentanaPrincipal, NormalModeWholeAndStepByStep)
{
    v.LimpiarPanel();
    for (auto [x, y] : aleatorios(3000, v.panelDibujo.size(), 1))
        v.lop->Add(x, y, 3.0f);
    v.cbOrtogonal.setChecked(true);
    v.cbDireccionesControl.setChecked(true);
    v.cbTodas.setChecked(true);
    v.azimelControl1.lista_angulos = {0, 30, 75, 120};
    d->respuestas = {false};
    v.GenerarCierre();
    ASSERT_GT(v.resultado_ortogonal.Count(), 3);
    ASSERT_GT(v.resultado_seleccion.Count(), 3);
    ASSERT_GT(v.resultado_todas.Count(), 3);

    const auto antes = [this] {
        return comoAntes(v.panelDibujo, [this](Graphics& g) {
            referencia::PintarEscalerasNormal(g, *v.lop, v.resultado_ortogonal, v.color_ortogonal,
                                              v.resultado_seleccion, v.color_seleccion, v.resultado_todas,
                                              v.color_todas, v.paso_a_paso);
        });
    };
    comprobar(v.panelDibujo, antes());

    v.paso_a_paso = true;
    for (int i = 0; i < 5; ++i)
        v.btSiguientePaso_Click();
    comprobar(v.panelDibujo, antes());

    // A point added by a press shows at once, over the hulls.
    v.paso_a_paso = false;
    v.panelDibujo_MouseDown(120, 100);
    comprobar(v.panelDibujo, antes());
}

TEST_F(PinturaVentanaPrincipal, TriangulationModeDelaunayAndFileTriangles)
{
    v.cbModoTriangulacion.setChecked(true);
    v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
    ASSERT_TRUE(v.modo_delaunay);
    for (auto [x, y] : aleatorios(1500, v.panelDibujo.size(), 2))
        v.lop_triangulacion.Add(x, y, 3.0f);
    v.cbOrtogonal.setChecked(true);
    v.cbDireccionesControl.setChecked(true);
    v.cbTodas.setChecked(true);
    v.azimelControl1.lista_angulos = {0, 60, 120};
    v.button6_Click();
    ASSERT_GT(v.triangulos.size(), 1000u);
    ASSERT_FALSE(v.resultado_t_ortogonal.empty());
    ASSERT_FALSE(v.resultado_t_seleccion.empty());

    const auto antes = [this] {
        return comoAntes(v.panelDibujo, [this](Graphics& g) {
            std::vector<const ListOfPoints*> puntos;
            if (v.modo_delaunay)
                puntos.push_back(&v.lop_triangulacion);
            else
                for (const auto& t : v.triangulos)
                    puntos.push_back(t.get());
            referencia::PintarEscalerasTriangulacion(g, puntos, v.resultado_t_todas, v.color_todas,
                                                     v.resultado_t_ortogonal, v.color_ortogonal,
                                                     v.resultado_t_seleccion, v.color_seleccion);
        });
    };
    comprobar(v.panelDibujo, antes());

    // The same triangles as read from a file: the points of every triangle.
    v.modo_delaunay = false;
    comprobar(v.panelDibujo, antes());
}

TEST(PinturaFormularioInflado, EveryStepOfTheAnimation)
{
    ConDialogosGuionados d;
    FormularioInflado v;
    v.show();
    for (auto [x, y] : aleatorios(60, v.panelDibujo.size(), 3))
        v.puntos.Add(std::clamp(x, 0.0f, 500.0f), std::clamp(y, 0.0f, 400.0f), 3.0f);
    v.ControlDirecciones.lista_angulos = {0, 45, 90};
    v.btIniciar_Click();
    ASSERT_GT(v.lista_infladores.size(), 20u);
    for (int paso : {-1, 0, 3, v.paso_maximo / 2, v.paso_maximo}) {
        SCOPED_TRACE(paso);
        v.paso_actual = paso;
        comprobar(v.panelDibujo, comoAntes(v.panelDibujo, [&](Graphics& g) {
                      v.puntos.DrawPoints(g);
                      for (const auto& f : v.lista_infladores)
                          f->PintaPaso(std::min(paso, f->numPasos - 1), g, v.color_CH_dr, v.color_CH);
                  }));
    }
}
