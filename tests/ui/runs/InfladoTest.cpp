// The inflation window's "Calcular" run without the window.
#include <gtest/gtest.h>

#include <QString>

#include <limits>
#include <memory>
#include <vector>

#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"
#include "ui/runs/Inflado.h"

using namespace ui::test;
using prueba::Coords;
using prueba::coords;
using prueba::lista;

namespace {

// The inflation window's run data.
struct Datos {
    // The window's state that CalcularInflado overwrites; the tests read these members after each
    // run.
    ListOfDirections direcciones;
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    std::vector<std::unique_ptr<Inflador>> infladores;
    int pasoMaximo = 0;

    // Each call builds a new ui::DatosInflado over these same members, so a run's changes land in
    // this object.
    ui::DatosInflado operator()() { return {direcciones, triangulos, infladores, pasoMaximo}; }

    // The direction angles in the list's own order, so comparing them also checks the sorting.
    std::vector<float> angulos() const
    {
        std::vector<float> a;
        for (const _direction& d : direcciones.getList())
            a.push_back(d.angulo);
        return a;
    }
};

// A run on the right triangle (10, 10), (110, 10), (10, 110) with the
// orthogonal directions, whose inflator takes 9 steps.
void calcularTriangulo(Datos& d)
{
    const ui::InformeInflado informe = ui::CalcularInflado(lista({{10, 10}, {110, 10}, {10, 110}}), {0, 90}, d());
    ASSERT_TRUE(informe.completo);
    // pasoMaximo is the last step index, numPasos − 1: 9 steps give 8.
    ASSERT_EQ(d.pasoMaximo, 8);
}

}  // namespace

TEST(CalcularInflado, ReplacesTheLastRunWithSortedDirectionsAndOneFinishedInflatorPerTriangle)
{
    Datos d;
    calcularTriangulo(d);
    const Coords puntos = {{200, 60}, {10, 10}, {110, 10}, {10, 110}};
    // The angles 90, 45 and 0 must come back sorted and joined by their opposites, 180, 225 and
    // 270. The four points must give two triangles, and the earlier run's state must be replaced
    // rather than added to.
    const ui::InformeInflado informe = ui::CalcularInflado(lista(puntos), {90, 45, 0}, d());
    EXPECT_TRUE(informe.mensajes.empty());
    EXPECT_TRUE(informe.aceptado);
    EXPECT_TRUE(informe.completo);
    EXPECT_EQ(d.angulos(), (std::vector<float>{0, 45, 90, 180, 225, 270}));
    ASSERT_EQ(d.triangulos.size(), 2u);
    ASSERT_EQ(d.infladores.size(), 2u);
    int mayor = -1;
    for (std::size_t i = 0; i < d.infladores.size(); ++i) {
        // The run of triangle i, in triangle order.
        Inflador solo(d.direcciones, *d.triangulos[i]);
        while (!solo.terminado)
            solo.Inflar();
        EXPECT_TRUE(d.infladores[i]->terminado);
        EXPECT_EQ(d.infladores[i]->numPasos, solo.numPasos);
        EXPECT_EQ(coords(d.infladores[i]->getSegmentosResultado()), coords(solo.getSegmentosResultado()));
        // Keeps the largest last step index, which pasoMaximo must equal.
        mayor = std::max(mayor, d.infladores[i]->numPasos - 1);
    }
    EXPECT_EQ(d.pasoMaximo, mayor);
}

TEST(CalcularInflado, ARefusedRunChangesNothing)
{
    Datos d;
    calcularTriangulo(d);
    // No angle, a single angle, and the pair 10 and 190, which gets the same message as the single
    // angle.
    for (const std::vector<int>& angulos : {std::vector<int>{}, {45}, {10, 190}}) {
        const ui::InformeInflado informe =
            ui::CalcularInflado(lista({{0, 0}, {50, 0}, {0, 50}, {60, 60}}), angulos, d());
        ASSERT_EQ(informe.mensajes.size(), 1u);
        EXPECT_EQ(QString::fromStdString(informe.mensajes[0].texto),
                  angulos.empty() ? kSinDireccion : kUnaDireccion);
        EXPECT_FALSE(informe.aceptado);
        // The refused run leaves the earlier run's inflator, directions and step untouched.
        EXPECT_EQ(d.infladores.size(), 1u);
        EXPECT_EQ(d.angulos(), (std::vector<float>{0, 90, 180, 270}));
        EXPECT_EQ(d.pasoMaximo, 8);
    }
}

TEST(CalcularInflado, AnExceptionOfTheGeometryLibraryLeavesNoInflatorAndIsReported)
{
    Datos d;
    calcularTriangulo(d);
    const ui::InformeInflado informe = ui::CalcularInflado(
        lista({{10, 10}, {110, 10}, {10, 110}, {std::numeric_limits<float>::quiet_NaN(), 50}}), {0, 90}, d());
    ASSERT_EQ(informe.mensajes.size(), 1u);
    EXPECT_EQ(QString::fromStdString(informe.mensajes[0].texto), kErrorInflado);
    EXPECT_EQ(QString::fromStdString(informe.mensajes[0].titulo), kTituloError);
    EXPECT_EQ(informe.mensajes[0].icono, ui::IconoMensaje::Error);
    EXPECT_TRUE(informe.aceptado) << "the panel shows the emptied run";
    EXPECT_FALSE(informe.completo) << "the animation is not started";
    EXPECT_TRUE(d.triangulos.empty());
    EXPECT_TRUE(d.infladores.empty());
    // With no inflator left, the last step index is −1, the same start value the first test uses
    // for mayor.
    EXPECT_EQ(d.pasoMaximo, -1);
}
