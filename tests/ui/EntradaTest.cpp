// The entry window: its start focus, the modal method windows it opens and
// the two ways out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <functional>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Mensajes.h"
#include "ui/windows/FormularioEntrada.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::FormularioEntrada;
using TrelkPrototipo::FormularioInflado;
using TrelkPrototipo::VentanaPrincipal;
using ui::test::kTituloInformacion;

namespace {

// What a method window looked like while it was shown (it is gone once
// closed).
struct Abierta {
    // Qt's meta-object class name, compared with each window's staticMetaObject name.
    QString clase;
    bool modal = false;
    QWidget* propietario = nullptr;
    // Stays -1 for any window that is not a VentanaPrincipal.
    int puntosDeMuestra = -1;  // staircase window only
    // A dialog (the only kind the window system is told is transient) whose
    // transient parent is the entry window.
    bool dialogoDeLaEntrada = false;
    QRect geometria{};
    QRect marco{};  // the geometry with the window frame
    QWidget* foco = nullptr;  // the focus the window opens with
};

// Shows the entry window before each test. d is declared before e, so the scripted dialogs exist
// before the entry window is built and are destroyed after it.
class EntradaTest : public ::testing::Test {
protected:
    void SetUp() override { e.show(); }

    // Runs `pulsar`, which should show a modal window; once it shows, `mirar`
    // looks at it and it is closed. A window that never shows fails the test
    // instead of blocking it.
    std::vector<Abierta> abrirYCerrar(const std::function<void()>& pulsar,
                                      const std::function<void(QWidget*, Abierta&)>& mirar = {})
    {
        // The zero-delay timer fires inside the modal loop that pulsar starts. It records the
        // active modal widget and closes it, and closing ends that loop so pulsar can return. With
        // no modal widget active, nothing is recorded and the size checks then fail.
        std::vector<Abierta> vistas;
        QTimer::singleShot(0, &e, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            Abierta a{QString::fromLatin1(w->metaObject()->className()), w->isModal(), w->parentWidget()};
            a.dialogoDeLaEntrada = w->windowType() == Qt::Dialog && w->windowHandle() &&
                                   w->windowHandle()->transientParent() == e.windowHandle();
            a.geometria = w->geometry();
            a.marco = w->frameGeometry();
            a.foco = w->focusWidget();
            if (mirar)
                mirar(w, a);
            vistas.push_back(a);
            w->close();
        });
        // Backstop: after 5 seconds every visible QDialog is closed, so a window the first timer
        // missed still ends its loop. The timer is local, so it stops when this method returns.
        QTimer seguridad;
        seguridad.setSingleShot(true);
        QObject::connect(&seguridad, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(w) && w->isVisible())
                    w->close();
        });
        seguridad.start(5000);
        pulsar();
        return vistas;
    }

    ui::test::ConDialogosGuionados d;
    FormularioEntrada e;
};

}  // namespace

TEST_F(EntradaTest, FocusStartsOnMetodoDeInflado)
{
    e.activateWindow();
    // Activation and focus need the event loop to run before they can be checked.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &e);
    EXPECT_EQ(QApplication::focusWidget(), &e.btInflado);
}

TEST_F(EntradaTest, EachPressOfEscalerasOpensAFreshModalStaircaseWindow)
{
    const auto mirar = [](QWidget* w, Abierta& a) {
        auto* v = qobject_cast<VentanaPrincipal*>(w);
        if (!v)
            return;
        // The window opens holding 11 sample points.
        a.puntosDeMuestra = v->lop->Count();
        v->LimpiarPanel();  // whatever this window held, the next one starts over
    };
    for (int vez = 0; vez < 2; ++vez) {
        const std::vector<Abierta> vistas = abrirYCerrar([this] { e.btEscalera.click(); }, mirar);
        ASSERT_EQ(vistas.size(), 1u) << "press " << vez;
        EXPECT_EQ(vistas[0].clase, VentanaPrincipal::staticMetaObject.className());
        EXPECT_TRUE(vistas[0].modal);
        EXPECT_EQ(vistas[0].propietario, &e);
        // Seeing 11 again on the second press, after the first window was cleared, shows that each
        // press builds a new window.
        EXPECT_EQ(vistas[0].puntosDeMuestra, 11) << "press " << vez;
    }
    // Once closed, no modal window is left and the entry window is still shown.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(e.isVisible());
}

TEST_F(EntradaTest, InfladoOpensAModalInflationWindow)
{
    const std::vector<Abierta> vistas = abrirYCerrar([this] { e.btInflado.click(); });
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].clase, FormularioInflado::staticMetaObject.className());
    EXPECT_TRUE(vistas[0].modal);
    EXPECT_EQ(vistas[0].propietario, &e);
}

TEST_F(EntradaTest, SalirByButtonOrMenuClosesTheWindow)
{
    e.btSalir.click();
    EXPECT_FALSE(e.isVisible());

    e.show();
    QAction* salir = nullptr;
    for (QAction* a : e.menuStrip1.actions())
        if (a->text() == "Archivo" && a->menu())
            salir = a->menu()->actions().value(0);
    ASSERT_NE(salir, nullptr);
    EXPECT_EQ(salir->text(), "Salir");
    salir->trigger();
    EXPECT_FALSE(e.isVisible());
}

TEST_F(EntradaTest, AyudaLooksForTheManualInTheWorkingDirectory)
{
    QAction* ayuda = e.menuStrip1.actions().value(1);
    ASSERT_NE(ayuda, nullptr);
    ASSERT_EQ(ayuda->text(), "Ayuda");
    EXPECT_EQ(ayuda->menu(), nullptr);
    // With a manual present, no message would be shown, so the check would not apply.
    if (QFileInfo::exists("manual_usuario.pdf"))
        GTEST_SKIP() << "a manual lies in the working directory";
    ayuda->trigger();
    // Without the manual, triggering Ayuda shows exactly one scripted message, titled
    // kTituloInformacion.
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, kTituloInformacion);
}

// Where a method window lies: its client area centred on the entry
// window's, unless its frame would then leave the screen, which pushes it
// back whole onto the screen.
QPoint centradaEnLaEntrada(const FormularioEntrada& e, const Abierta& a)
{
    // Example: an entry window at (100,100), 400x300, has its centre at (300,250). A 200x100
    // client area is centred at (200,200). With a frame offset of (1,30), the frame starts at
    // (199,170). Each axis is then clamped so the frame stays within the available screen.
    // QRect::right() is left+width-1, hence the +1.
    const QRect pantalla = e.screen()->availableGeometry();
    const QPoint centro = e.geometry().topLeft() + QPoint(e.width() / 2, e.height() / 2);
    const QPoint cliente = centro - QPoint(a.geometria.width() / 2, a.geometria.height() / 2);
    const QPoint marco = a.geometria.topLeft() - a.marco.topLeft();
    QRect exterior(cliente - marco, a.marco.size());
    exterior.moveLeft(std::max(pantalla.left(), std::min(exterior.left(), pantalla.right() + 1 - exterior.width())));
    exterior.moveTop(std::max(pantalla.top(), std::min(exterior.top(), pantalla.bottom() + 1 - exterior.height())));
    return exterior.topLeft() + marco;
}

TEST_F(EntradaTest, MethodWindowsAreDialogsOfTheEntryWindowCentredOnItAndOpenOnTheirFirstControl)
{
    const auto escaleras = abrirYCerrar([this] { e.btEscalera.click(); }, [](QWidget* w, Abierta& a) {
        // The focus is replaced by w when it is btLimpiar and by nullptr otherwise, so one
        // EXPECT_NE below checks both windows.
        a.foco = a.foco == &qobject_cast<VentanaPrincipal*>(w)->btLimpiar ? w : nullptr;
    });
    const auto inflado = abrirYCerrar([this] { e.btInflado.click(); }, [](QWidget* w, Abierta& a) {
        auto* v = qobject_cast<FormularioInflado*>(w);
        // For the inflation window, the expected first control is the spin box named campoAngulo
        // inside the direction picker.
        a.foco = a.foco == v->ControlDirecciones.findChild<QSpinBox*>("campoAngulo") ? w : nullptr;
    });
    ASSERT_EQ(escaleras.size(), 1u);
    ASSERT_EQ(inflado.size(), 1u);
    for (const Abierta& a : {escaleras[0], inflado[0]}) {
        SCOPED_TRACE(a.clase.toStdString());
        EXPECT_TRUE(a.dialogoDeLaEntrada);
        const QPoint esperada = centradaEnLaEntrada(e, a);
        EXPECT_EQ(a.geometria.topLeft(), esperada)
            << a.geometria.x() << "," << a.geometria.y() << " instead of " << esperada.x() << "," << esperada.y();
        EXPECT_NE(a.foco, nullptr) << "\"Limpiar\", and the picker's angle field";
    }
}

TEST_F(EntradaTest, ReturnOrEnterOnTheFocusedButtonOpensItsWindow)
{
    struct Caso {
        QPushButton* boton;
        int tecla;
        Qt::KeyboardModifiers modificadores;
        const char* clase;
    };
    const Caso casos[] = {
        {&e.btEscalera, Qt::Key_Return, Qt::NoModifier, VentanaPrincipal::staticMetaObject.className()},
        {&e.btInflado, Qt::Key_Return, Qt::NoModifier, FormularioInflado::staticMetaObject.className()},
        {&e.btEscalera, Qt::Key_Enter, Qt::KeypadModifier, VentanaPrincipal::staticMetaObject.className()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        c.boton->setFocus();
        ASSERT_EQ(e.focusWidget(), c.boton);
        const auto vistas = abrirYCerrar([&] {
            QKeyEvent tecla(QEvent::KeyPress, c.tecla, c.modificadores);
            QApplication::sendEvent(c.boton, &tecla);
        });
        ASSERT_EQ(vistas.size(), 1u);
        EXPECT_EQ(vistas[0].clase, c.clase);
    }
    // No button is a default button, so Return acts only on the focused button.
    for (QPushButton* b : e.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
}
