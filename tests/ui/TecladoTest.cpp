// The keyboard in the two method windows: the control each opens on, and
// Return and Enter, which act on the focused push button and on nothing else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Mensajes.h"
#include "tests/support/NombreDeCaso.h"
#include "ui/windows/FormularioEntrada.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

using namespace ui::test;
using TrelkPrototipo::FormularioInflado;
using TrelkPrototipo::VentanaPrincipal;

namespace {

// Finds the picker's angle spin box by its object name, or returns nullptr if the picker has none.
QSpinBox* campoAngulo(Azimel::AzimelControl& picker)
{
    return picker.findChild<QSpinBox*>("campoAngulo");
}

// Finds the picker's add button by its object name, or returns nullptr.
QPushButton* anadir(Azimel::AzimelControl& picker)
{
    return picker.findChild<QPushButton*>("botonAnadir");
}

// Return (or keypad Enter) typed with the focus on `control`.
void intro(QWidget& control, int tecla = Qt::Key_Return, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    control.setFocus();
    // If the focus did not land on the control, the ASSERT returns from intro before the key is
    // sent. A key typed anywhere else would test the wrong widget.
    ASSERT_EQ(control.window()->focusWidget(), &control);
    QKeyEvent e(QEvent::KeyPress, tecla, m);
    // The key is delivered synchronously to the control, so its effect can be checked on the very
    // next line.
    QApplication::sendEvent(&control, &e);
}

// Shows `ventana`, makes it the active window and returns the widget that
// then has the focus.
QWidget* focoAlAbrir(QWidget& ventana)
{
    ventana.show();
    ventana.activateWindow();
    // Lets the activation and focus changes be handled before the focus widget is read.
    QApplication::processEvents();
    // EXPECT rather than ASSERT, so the focused widget is still returned and compared by the
    // caller.
    EXPECT_EQ(QApplication::activeWindow(), &ventana);
    return QApplication::focusWidget();
}

}  // namespace

TEST(FocoInicial, EachMethodWindowOpensOnItsLowestTabIndexThatTakesTheFocus)
{
    ConDialogosGuionados d;
    VentanaPrincipal escaleras;
    // The panel holds the lowest tab index but takes no focus, so the focus goes to "Limpiar".
    EXPECT_EQ(focoAlAbrir(escaleras), &escaleras.btLimpiar) << "the panel, index 0, takes no focus";
    // Closed before the second window opens, so that the second window can become the active one.
    escaleras.close();
    FormularioInflado inflado;
    EXPECT_EQ(focoAlAbrir(inflado), campoAngulo(inflado.ControlDirecciones))
        << "the picker, index 0, through the first of its controls that takes the focus";
}

namespace {

struct CasoIntro {
    const char* nombre;
    // Readies a fresh window, then types Return or Enter on one of its
    // controls, and checks the effect.
    std::function<void(VentanaPrincipal&, FormularioInflado&, DialogosGuionados&)> probar;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CasoIntro& c, std::ostream* os)
{
    *os << c.nombre;
}

class IntroEnLasVentanas : public ::testing::TestWithParam<CasoIntro> {};

}  // namespace

TEST_P(IntroEnLasVentanas, ActsOnTheFocusedButtonOnly)
{
    ConDialogosGuionados d;
    VentanaPrincipal escaleras;
    FormularioInflado inflado;
    escaleras.show();
    inflado.show();
    // Both windows are shown together, and each case types into only one of them.
    GetParam().probar(escaleras, inflado, *d);
    // After every case, no push button in either window may be a default. Otherwise Return could
    // fall through to it.
    for (QWidget* v : {static_cast<QWidget*>(&escaleras), static_cast<QWidget*>(&inflado)})
        for (const QPushButton* b : v->findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault()) << b->text().toStdString() << ": no button is a default";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IntroEnLasVentanas,
    ::testing::Values(
        CasoIntro{"Limpiar",
                  [](VentanaPrincipal& v, FormularioInflado&, DialogosGuionados&) {
                      intro(v.btLimpiar);
                      // "Limpiar" empties the window's point list.
                      EXPECT_EQ(v.lop->Count(), 0);
                  }},
        CasoIntro{"Calcular cierre by the keypad's Enter",
                  [](VentanaPrincipal& v, FormularioInflado&, DialogosGuionados& d) {
                      intro(v.btCierre, Qt::Key_Enter, Qt::KeypadModifier);
                      // "Calcular cierre" with no hull kind ticked shows only the kSinTipo
                      // message.
                      EXPECT_EQ(d.textos(), std::vector<QString>{kSinTipo});
                  }},
        CasoIntro{"Paso Siguiente",
                  [](VentanaPrincipal& v, FormularioInflado&, DialogosGuionados&) {
                      // Two points give the hull an animation step, and Return must advance it to
                      // step 1.
                      v.resultado_todas.Add(0, 0, 3.0f);
                      v.resultado_todas.Add(5, 5, 3.0f);
                      intro(v.btSiguientePaso);
                      EXPECT_EQ(v.resultado_todas.getPasoAnimacion(), 1);
                  }},
        CasoIntro{"a hull-kind box is not toggled",
                  [](VentanaPrincipal& v, FormularioInflado&, DialogosGuionados& d) {
                      // Return on a check box neither ticks it nor shows a dialog. The window's 11
                      // starting points stay as they are.
                      intro(v.cbOrtogonal);
                      EXPECT_FALSE(v.cbOrtogonal.isChecked());
                      EXPECT_TRUE(d.mostrados.empty());
                      EXPECT_EQ(v.lop->Count(), 11);
                  }},
        CasoIntro{"the picker's Añadir",
                  [](VentanaPrincipal& v, FormularioInflado&, DialogosGuionados&) {
                      // The field is set to 30 first, so Return on "Añadir" adds exactly that one
                      // angle.
                      campoAngulo(v.azimelControl1)->setValue(30);
                      intro(*anadir(v.azimelControl1));
                      EXPECT_EQ(v.azimelControl1.lista_angulos, std::vector<int>{30});
                  }},
        CasoIntro{"Calcular",
                  [](VentanaPrincipal&, FormularioInflado& f, DialogosGuionados& d) {
                      // With no points in the inflation window, "Calcular" shows only the
                      // three-points message.
                      intro(f.btIniciar);
                      EXPECT_EQ(d.textos(), std::vector<QString>{kTresPuntosInflado});
                  }},
        CasoIntro{"Limpiar Pantalla",
                  [](VentanaPrincipal&, FormularioInflado& f, DialogosGuionados&) {
                      // One point is added so that clearing has something to remove.
                      f.puntos.Add(1, 1, 3.0f);
                      intro(f.btLimpiar);
                      EXPECT_EQ(f.puntos.Count(), 0);
                  }},
        CasoIntro{"the angle field adds its angle and presses nothing",
                  [](VentanaPrincipal&, FormularioInflado& f, DialogosGuionados& d) {
                      campoAngulo(f.ControlDirecciones)->setValue(30);
                      intro(*campoAngulo(f.ControlDirecciones));
                      EXPECT_EQ(f.ControlDirecciones.lista_angulos, std::vector<int>{30});
                      EXPECT_TRUE(d.mostrados.empty()) << "\"Calcular\" was not pressed";
                      // A second Return with the same value leaves the list at one 30, so a
                      // repeated angle is not added twice.
                      intro(*campoAngulo(f.ControlDirecciones));
                      EXPECT_EQ(f.ControlDirecciones.lista_angulos, std::vector<int>{30}) << "once";
                  }}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

TEST(MenuDeLasVentanas, EachWindowKeepsItsMenuBarInside)
{
    ConDialogosGuionados d;
    TrelkPrototipo::FormularioEntrada entrada;
    VentanaPrincipal escaleras;
    FormularioInflado inflado;
    // Each bar is drawn inside its own window and is not handed to a platform-wide native menu.
    for (const QMenuBar* m : {&entrada.menuStrip1, &escaleras.menuStrip1, &inflado.menuStrip1})
        EXPECT_FALSE(m->isNativeMenuBar()) << m->window()->windowTitle().toStdString();
}
