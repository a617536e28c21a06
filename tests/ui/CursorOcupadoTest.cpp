// The busy cursor: up while a command computes, down before it shows any
// message or question.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"
#include "tests/support/NombreDeCaso.h"
#include "tests/support/Pulsar.h"
#include "ui/platform/CursorOcupado.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

using namespace ui::test;
using TrelkPrototipo::FormularioInflado;
using TrelkPrototipo::VentanaPrincipal;

// ConCursorOcupado must raise the cursor only for the computation it wraps. The lambda returns
// what CursorOcupadoArriba saw while it ran, so a result of true proves the cursor was up inside.
// The cursor must be down again after a normal return and also after an exception has passed
// through.
TEST(CursorOcupado, UpForTheComputationOnlyAlsoWhenItThrows)
{
    ASSERT_FALSE(CursorOcupadoArriba());
    EXPECT_EQ(ui::ConCursorOcupado([] { return CursorOcupadoArriba(); }), true);
    EXPECT_FALSE(CursorOcupadoArriba());
    // The exception must reach EXPECT_THROW unchanged, and the check after it shows the cursor
    // came down on the way out.
    EXPECT_THROW(ui::ConCursorOcupado([]() -> int { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_FALSE(CursorOcupadoArriba());

    // Liberar lowers the cursor by hand before the guard leaves scope.
    ui::CursorOcupado c;
    c.Liberar();
    EXPECT_FALSE(CursorOcupadoArriba());
    c.Liberar();  // once only: no cursor of anyone else's is taken down
}

namespace {

// One change of the busy cursor, with what the command had computed and how
// many dialogs it had shown by then.
struct Cambio {
    // True when this change raised the cursor, false when it lowered it.
    bool ocupado;
    // The case's progress measure at the change, passed in by its alCambiar call.
    int calculado;
    // Dialogs recorded so far by the scripted dialogs; both expected changes carry 0, so the
    // cursor must rise and fall before the first message is shown.
    std::size_t dialogos;
    // Defaulted equality lets the test compare the whole list of changes with the expected pair in
    // a single EXPECT_EQ.
    bool operator==(const Cambio&) const = default;
};

// gtest prints a failing Cambio with this, e.g. "up, computed 0, dialogs 0".
void PrintTo(const Cambio& c, std::ostream* os)
{
    *os << (c.ocupado ? "up" : "down") << ", computed " << c.calculado << ", dialogs " << c.dialogos;
}

// One scenario: a name, a runner, the progress expected when the cursor rises and when it falls,
// and the dialog texts expected at the end.
struct CasoOrden {
    const char* nombre;
    // Builds the window, readies it and runs the command, reporting each
    // change of the cursor through `alCambiar`.
    std::function<void(const std::function<void(int calculado)>& alCambiar)> correr;
    int antes;    // what the command has computed when the cursor goes up
    int despues;  // and when it comes down
    // Texts the scripted dialogs must have recorded, in order; empty when the command shows
    // nothing.
    std::vector<QString> mensajes;
};

void PrintTo(const CasoOrden& c, std::ostream* os)
{
    *os << c.nombre;
}

class CursorDeLasOrdenes : public ::testing::TestWithParam<CasoOrden> {};

// Watches the busy cursor for the lifetime of the guard.
class Vigilancia {
public:
    // Vigilar(f) makes f the callback for each cursor change, and the destructor sets it back to
    // nullptr. Later changes then no longer reach a lambda that holds the case's window by
    // reference.
    explicit Vigilancia(std::function<void(bool)> f) { ui::CursorOcupado::Vigilar(std::move(f)); }
    ~Vigilancia() { ui::CursorOcupado::Vigilar(nullptr); }
};

// A right triangle and the orthogonal directions: one inflator.
void trianguloOrtogonal(FormularioInflado& v)
{
    // Three clicks place a right triangle whose legs run 100 along x and 100 along y.
    for (auto [x, y] : {std::pair{10, 10}, {110, 10}, {10, 110}})
        pulsar(v, x, y);
    // 0 and 90 are the two orthogonal directions.
    v.ControlDirecciones.lista_angulos = {0, 90};
}

}  // namespace

// The watcher passes each change to alCambiar, and the recorder here adds the cursor state and the
// dialog count. Exactly two changes are expected, up then down, both before any dialog. After that
// the dialogs must hold the case's texts, and SinCursorEnDialogos checks the recorded dialogs.
TEST_P(CursorDeLasOrdenes, IsUpWhileTheCommandComputesAndDownForEveryDialog)
{
    const CasoOrden& c = GetParam();
    ConDialogosGuionados d;
    std::vector<Cambio> cambios;
    // The bool that the watcher receives is ignored, and CursorOcupadoArriba is read here instead,
    // so each recorded state is the cursor's actual state at that change.
    c.correr([&](int calculado) { cambios.push_back({CursorOcupadoArriba(), calculado, d->mostrados.size()}); });
    EXPECT_EQ(cambios, (std::vector<Cambio>{{true, c.antes, 0}, {false, c.despues, 0}}));
    EXPECT_EQ(d->textos(), c.mensajes);
    SinCursorEnDialogos(*d);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CursorDeLasOrdenes,
    ::testing::Values(
        CasoOrden{"hulls",
                  [](const auto& alCambiar) {
                      VentanaPrincipal v;
                      v.cbTodas.setChecked(true);
                      v.cbDireccionesControl.setChecked(true);
                      v.azimelControl1.lista_angulos = {10, 190};
                      // Registered after the setup, so only the changes caused by the click are
                      // recorded. The result count goes from 0 when the cursor rises to 7 when it
                      // falls.
                      Vigilancia vigilancia([&](bool) { alCambiar(v.resultado_todas.Count()); });
                      v.btCierre.click();
                  },
                  0, 7, {kErrorEnvolvente}},
        CasoOrden{"triangulation run",
                  [](const auto& alCambiar) {
                      VentanaPrincipal v;
                      v.cbModoTriangulacion.setChecked(true);
                      v.cbTodas.setChecked(true);
                      v.cbOrtogonal.setChecked(true);
                      // Two triangles, the second with legs of 2,000,000. The command ends with 2
                      // entries in resultado_t_todas and then shows kErrorTriangulos.
                      for (const prueba::Coords& t : {prueba::Coords{{0, 0}, {100, 0}, {0, 100}},
                                                      prueba::Coords{{0, 0}, {2000000, 0}, {0, 2000000}}})
                          v.triangulos.push_back(std::make_unique<ListOfPoints>(prueba::lista(t)));
                      Vigilancia vigilancia([&](bool) { alCambiar(int(v.resultado_t_todas.size())); });
                      v.btCierre.click();
                  },
                  0, 2, {kErrorTriangulos}},
        CasoOrden{"Delaunay triangles",
                  [](const auto& alCambiar) {
                      VentanaPrincipal v;
                      v.cbModoTriangulacion.setChecked(true);
                      v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
                      pulsar(v, 10, 10);
                      pulsar(v, 50, 10);
                      // Only two points were placed, so the count is 2 at both changes.
                      Vigilancia vigilancia([&](bool) { alCambiar(int(v.lop_triangulacion.Count())); });
                      v.TriangulacionDelaunay();
                  },
                  2, 2, {kTresPuntosTriangulacion}},
        CasoOrden{"inflation",
                  [](const auto& alCambiar) {
                      FormularioInflado v;
                      trianguloOrtogonal(v);
                      Vigilancia vigilancia([&](bool) { alCambiar(int(v.lista_infladores.size())); });
                      v.btIniciar.click();
                  },
                  0, 1, {}},
        CasoOrden{"failed inflation",
                  [](const auto& alCambiar) {
                      FormularioInflado v;
                      trianguloOrtogonal(v);
                      // A NaN x coordinate makes the inflation fail. paso_maximo is 0 when the
                      // cursor rises and -1 when it falls, and kErrorInflado follows.
                      v.puntos.Add(std::numeric_limits<float>::quiet_NaN(), 50, 3.0f);
                      Vigilancia vigilancia([&](bool) { alCambiar(v.paso_maximo); });
                      v.btIniciar.click();
                  },
                  0, -1, {kErrorInflado}}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });
