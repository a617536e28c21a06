#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <vector>

#include "DialogosGuionados.h"
#include "FormularioInflado.h"

using TrelkPrototipo::FormularioInflado;
using ui::test::ConDialogosGuionados;

namespace {

const QString kTresPuntos = "Debe haber al menos 3 puntos en el panel";
const QString kSinDireccion = "No hay ninguna dirección seleccionada";
const QString kUnaDireccion =
    "Para una única dirección la solución es el mismo conjunto de puntos con direcciones ortogonales";

// Enabled state of Previous, Pause, Play and Next.
using Botones = std::array<bool, 4>;

class FormularioInfladoTest : public ::testing::Test {
protected:
    void SetUp() override { v.show(); }

    void pulsar(int x, int y) { v.panelDibujo_MouseDown(x, v.panelDibujo.height() - y); }

    Botones botones() const
    {
        return {v.btPrevious.isEnabled(), v.btPause.isEnabled(), v.btPlay.isEnabled(), v.btNext.isEnabled()};
    }

    // One right triangle, whose inflator needs 9 steps with the orthogonal set.
    void calcularTriangulo()
    {
        for (auto [x, y] : {std::pair{10, 10}, {110, 10}, {10, 110}})
            pulsar(x, y);
        v.ControlDirecciones.lista_angulos = {0, 90};
        v.btIniciar_Click();
    }

    ConDialogosGuionados d;
    FormularioInflado v;
};

}  // namespace

TEST_F(FormularioInfladoTest, NewWindowIsEmptyWithTheAnimationButtonsOff)
{
    EXPECT_EQ(v.puntos.Count(), 0);
    EXPECT_EQ(botones(), (Botones{false, false, false, false}));
    EXPECT_FALSE(v.tmAnimacion.isActive());
    EXPECT_EQ(v.tmAnimacion.interval(), 500);
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(v.windowTitle(), "Método de inflado");
}

struct CasoRechazo {
    int puntos;
    std::vector<int> angulos;
    QString mensaje;
};

class RechazosDeCalcular : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazosDeCalcular, ShowTheirMessageAndBuildNothing)
{
    ConDialogosGuionados d;
    FormularioInflado v;
    const std::pair<int, int> p[] = {{10, 10}, {100, 10}, {10, 100}, {100, 100}};
    for (int i = 0; i < GetParam().puntos; ++i)
        v.panelDibujo_MouseDown(p[i].first, p[i].second);
    v.ControlDirecciones.lista_angulos = GetParam().angulos;
    v.btIniciar_Click();
    EXPECT_EQ(d->textos(), (std::vector<QString>{GetParam().mensaje}));
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_FALSE(v.btPlay.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Casos, RechazosDeCalcular,
                         ::testing::Values(CasoRechazo{0, {0, 90}, kTresPuntos},
                                           CasoRechazo{2, {0, 90}, kTresPuntos},
                                           CasoRechazo{4, {}, kSinDireccion},
                                           CasoRechazo{4, {45}, kUnaDireccion},
                                           CasoRechazo{4, {10, 190}, kUnaDireccion},
                                           CasoRechazo{4, {200, 250}, kUnaDireccion},
                                           CasoRechazo{4, {30, 30}, kUnaDireccion}));

TEST_F(FormularioInfladoTest, FewerThanThreePointsIsAnErrorWithTheErrorIcon)
{
    v.btIniciar_Click();
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, "Error");
    EXPECT_EQ(d->mostrados[0].icono, ui::Icono::Error);
}

TEST_F(FormularioInfladoTest, CalcularBuildsOneFinishedInflatorPerTriangle)
{
    calcularTriangulo();
    ASSERT_EQ(v.lista_infladores.size(), 1u);
    EXPECT_EQ(v.lista_infladores[0]->numPasos, 9);
    EXPECT_EQ(v.paso_maximo, 8);
    EXPECT_EQ(v.paso_actual, -1);
    EXPECT_EQ(botones(), (Botones{true, true, true, true}));
    EXPECT_EQ(v.direcciones.Count(), 4);
}

TEST_F(FormularioInfladoTest, AnimationFollowsItsTableRowByRow)
{
    calcularTriangulo();
    // Next and Previous stay within [-1, last step].
    v.btPrevious_Click();
    EXPECT_EQ(v.paso_actual, -1);
    v.btNext_Click();
    EXPECT_EQ(v.paso_actual, 0);

    v.btPlay_Click();
    EXPECT_TRUE(v.tmAnimacion.isActive());
    EXPECT_EQ(botones(), (Botones{false, true, false, false}));
    EXPECT_EQ(v.paso_actual, 0) << "play continues from the current step";
    v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 1);

    v.btPause_Click();
    EXPECT_FALSE(v.tmAnimacion.isActive());
    EXPECT_EQ(botones(), (Botones{true, false, true, true}));
    EXPECT_EQ(v.paso_actual, 1);

    v.btPlay_Click();
    for (int i = 0; i < 7; ++i)
        v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 8);
    EXPECT_FALSE(v.animacion_acabada);
    v.tmAnimacion_Tick();  // past the last step
    EXPECT_EQ(v.paso_actual, 8);
    EXPECT_TRUE(v.animacion_acabada);
    EXPECT_FALSE(v.tmAnimacion.isActive());
    EXPECT_EQ(botones(), (Botones{true, false, true, true}));
    EXPECT_EQ(v.tmAnimacion.interval(), 500);

    v.btNext_Click();
    EXPECT_EQ(v.paso_actual, 8);
    v.btPlay_Click();  // after the end, play starts again from -1
    EXPECT_EQ(v.paso_actual, -1);
    EXPECT_FALSE(v.animacion_acabada);
    v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 0);
}

TEST_F(FormularioInfladoTest, MousePressStopsTheAnimationAndKeepsTheStep)
{
    calcularTriangulo();
    v.btPlay_Click();
    v.tmAnimacion_Tick();
    pulsar(200, 200);
    pulsar(200, 200);
    EXPECT_EQ(v.puntos.Count(), 4) << "one point per pixel";
    EXPECT_FALSE(v.tmAnimacion.isActive());
    EXPECT_EQ(botones(), (Botones{false, false, false, false}));
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(v.lista_infladores.size(), 1u);
}

TEST_F(FormularioInfladoTest, CollinearPointsGiveNoStepToAnimate)
{
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {90, 10}})
        pulsar(x, y);
    v.ControlDirecciones.lista_angulos = {0, 90};
    v.btIniciar_Click();
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_EQ(v.paso_maximo, -1);
    v.btNext_Click();
    v.tmAnimacion_Tick();
    v.btPrevious_Click();
    v.btPrevious_Click();
    EXPECT_EQ(v.paso_actual, -1);
}

TEST_F(FormularioInfladoTest, ClearEmptiesTheDataButLeavesTheButtons)
{
    calcularTriangulo();
    v.btLimpiar_Click();
    EXPECT_EQ(v.puntos.Count(), 0);
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_TRUE(v.triangulos.empty());
    EXPECT_EQ(v.direcciones.Count(), 0);
    EXPECT_EQ(botones(), (Botones{true, true, true, true}));
}

TEST_F(FormularioInfladoTest, PaintShowsOutlinesThenTheResultAtTheLastStep)
{
    // The right triangle: 9 steps.
    for (auto [x, y] : {std::pair{10, 10}, {110, 10}, {10, 110}})
        pulsar(x, y);
    v.ControlDirecciones.lista_angulos = {0, 90};
    v.btIniciar_Click();
    ASSERT_EQ(v.lista_infladores.size(), 1u);
    const int ultimo = v.paso_maximo;

    // At the last step the result segments show: the legs, green, not the hypotenuse.
    v.paso_actual = ultimo;
    QImage img = v.panelDibujo.grab().toImage();
    const int h = img.height();
    const QRgb verde = QColor(0, 128, 0).rgb();
    const QRgb rojo = QColor(Qt::red).rgb();
    EXPECT_EQ(img.pixelColor(60, h - 10).rgb(), verde);
    EXPECT_EQ(img.pixelColor(10, h - 60).rgb(), verde);
    EXPECT_EQ(img.pixelColor(60, h - 60).rgb(), rojo) << "the triangle outline stays red";

    // At step -1 only the outline.
    v.paso_actual = -1;
    img = v.panelDibujo.grab().toImage();
    EXPECT_EQ(img.pixelColor(60, h - 10).rgb(), rojo);
}
