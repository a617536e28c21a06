// Start-up: the entry window runs in the application's event loop; the
// program ends when it closes.
#include <QApplication>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <memory>

#include "ui/platform/Dialogos.h"
#include "ui/windows/FormularioEntrada.h"
#include "ui/platform/QtDialogos.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool hayPantalla()
{
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (!plataforma.isEmpty() && !plataforma.startsWith("xcb") && !plataforma.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv)
{
    // The program takes no arguments: none reaches Qt either, which would
    // otherwise read options such as -reverse or -style from them.
    int argcQt = argc > 0 ? 1 : 0;
    if (!hayPantalla()) {
        std::fprintf(stderr,
                     "No se encontró ninguna pantalla: el programa necesita un escritorio gráfico "
                     "(la variable DISPLAY no está definida).\n");
        return 1;
    }

    // A write beyond the process's file-size limit then fails with an error
    // that the save reports, instead of ending the program with the user's
    // points unsaved.
    std::signal(SIGXFSZ, SIG_IGN);

    QApplication app(argcQt, argv);
    QApplication::setFont(TrelkPrototipo::FuenteDeLasVentanas());
    const auto traducciones = ui::CargarTraduccionesQt();
    ui::instalarDialogos(std::make_unique<ui::QtDialogos>());

    TrelkPrototipo::FormularioEntrada entrada;
    entrada.show();
    return app.exec();
}
