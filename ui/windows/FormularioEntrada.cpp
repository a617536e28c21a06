/*
 * The entry window is a fixed-size widget with a menu bar and three buttons. Each method button
 * opens its window modally and returns only once that window closes. Return or Enter also press
 * the focused button.
 */
#include "ui/windows/FormularioEntrada.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include "ui/platform/IconoVentana.h"
#include "ui/platform/Manual.h"
#include "ui/platform/Menus.h"
#include "ui/platform/Teclado.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

namespace TrelkPrototipo {

QFont FuenteDeLasVentanas()
{
    QFont fuente(QStringLiteral("Liberation Sans"));
    fuente.setPixelSize(10);
    return fuente;
}

FormularioEntrada::FormularioEntrada()
{
    setWindowTitle(QStringLiteral("Envolventes convexas y triangulaciones con direcciones restringidas"));
    setWindowIcon(ui::IconoVentana());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is fixed and matches the menu bar width set below.
    setFixedSize(493, 225);

    menuStrip1.setNativeMenuBar(false);
    menuStrip1.setGeometry(0, 0, 493, 24);
    QMenu* archivo = menuStrip1.addMenu(QStringLiteral("Archivo"));
    ui::AgregarItem(*archivo, QStringLiteral("Salir"), this, &FormularioEntrada::btSalir_Click);
    ui::AgregarItem(menuStrip1, QStringLiteral("Ayuda"), this, &FormularioEntrada::ayudaToolStripMenuItem_Click);

    btEscalera.setGeometry(173, 50, 142, 38);
    btInflado.setGeometry(173, 118, 142, 38);
    btSalir.setGeometry(211, 190, 75, 23);
    connect(&btEscalera, &QPushButton::clicked, this, &FormularioEntrada::btEscalera_Click);
    connect(&btInflado, &QPushButton::clicked, this, &FormularioEntrada::btInflado_Click);
    connect(&btSalir, &QPushButton::clicked, this, &FormularioEntrada::btSalir_Click);

    // Keyboard order by tab index: "Método de inflado" first, so it has the focus.
    QWidget::setTabOrder(&btInflado, &btSalir);
    QWidget::setTabOrder(&btSalir, &btEscalera);
    btInflado.setFocus();

    // Centres the window on the primary screen's available area; with no primary screen, the
    // window stays where the system puts it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void FormularioEntrada::keyPressEvent(QKeyEvent* e)
{
    // Keys the helper does not take go on to the default handling.
    if (!ui::PulsarBotonConIntro(*this, *e))
        QWidget::keyPressEvent(e);
}

void FormularioEntrada::btEscalera_Click()
{
    // A new window is made on the stack each time. exec blocks until it closes and the window is
    // destroyed on return, so every opening starts from the constructor's state, sample points
    // included.
    VentanaPrincipal ventana(this);
    ventana.exec();
}

void FormularioEntrada::btInflado_Click()
{
    // As above, each click opens a fresh inflation window.
    FormularioInflado ventana(this);
    ventana.exec();
}

void FormularioEntrada::btSalir_Click()
{
    close();
}

void FormularioEntrada::ayudaToolStripMenuItem_Click()
{
    ui::AbrirManualUsuario(this);
}

}  // namespace TrelkPrototipo
