// The entry window: its start focus, the modal method windows it opens and
// the two ways out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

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
    QString clase;
    bool modal = false;
    QWidget* propietario = nullptr;
    int puntosDeMuestra = -1;  // staircase window only
};

class EntradaTest : public ::testing::Test {
protected:
    void SetUp() override { e.show(); }

    // Runs `pulsar`, which should show a modal window; once it shows, `mirar`
    // looks at it and it is closed. A window that never shows fails the test
    // instead of blocking it.
    std::vector<Abierta> abrirYCerrar(const std::function<void()>& pulsar,
                                      const std::function<void(QWidget*, Abierta&)>& mirar = {})
    {
        std::vector<Abierta> vistas;
        QTimer::singleShot(0, &e, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            Abierta a{QString::fromLatin1(w->metaObject()->className()), w->isModal(), w->parentWidget()};
            if (mirar)
                mirar(w, a);
            vistas.push_back(a);
            w->close();
        });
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
        a.puntosDeMuestra = v->lop->Count();
        v->LimpiarPanel();  // whatever this window held, the next one starts over
    };
    for (int vez = 0; vez < 2; ++vez) {
        const std::vector<Abierta> vistas = abrirYCerrar([this] { e.btEscalera.click(); }, mirar);
        ASSERT_EQ(vistas.size(), 1u) << "press " << vez;
        EXPECT_EQ(vistas[0].clase, VentanaPrincipal::staticMetaObject.className());
        EXPECT_TRUE(vistas[0].modal);
        EXPECT_EQ(vistas[0].propietario, &e);
        EXPECT_EQ(vistas[0].puntosDeMuestra, 11) << "press " << vez;
    }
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
    if (QFileInfo::exists("manual_usuario.pdf"))
        GTEST_SKIP() << "a manual lies in the working directory";
    ayuda->trigger();
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, kTituloInformacion);
}
