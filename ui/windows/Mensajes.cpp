/*
 * Shows a run's messages through the platform dialogs, mapping each run icon to the dialog icon of
 * the same kind.
 */
#include "ui/windows/Mensajes.h"

#include <QString>

#include "ui/platform/Dialogos.h"

namespace ui {

namespace {

Icono IconoDe(IconoMensaje icono)
{
    switch (icono) {
    case IconoMensaje::Informacion: return Icono::Informacion;
    case IconoMensaje::Advertencia: return Icono::Advertencia;
    case IconoMensaje::Error: return Icono::Error;
    }
    // Only reached for a value outside the three enumerators, which then shows no icon.
    return Icono::Ninguno;
}

}  // namespace

void MostrarMensajes(QWidget* owner, const std::vector<Mensaje>& mensajes)
{
    for (const Mensaje& m : mensajes)
        dialogos().Mensaje(owner, QString::fromStdString(m.texto), QString::fromStdString(m.titulo),
                           IconoDe(m.icono));
}

}  // namespace ui
