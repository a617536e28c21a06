#include "ui/platform/IconoVentana.h"

#include <QString>

// The resources live in a static library, whose registration the linker may
// drop unless something asks for it by name.
static void RegistrarIconos()
{
    Q_INIT_RESOURCE(iconos);
}

namespace ui {

QIcon IconoVentana()
{
    static const bool registrados = (RegistrarIconos(), true);
    (void)registrados;
    return QIcon(QStringLiteral(":/iconos/icono_ventana.png"));
}

}  // namespace ui
