#include "ui/platform/Manual.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "ui/platform/Dialogos.h"

namespace ui {

void AbrirManualUsuario(QWidget* owner, const AbridorDocumentos& abrir)
{
    // The desktop's opener reports success even for a missing file, so look
    // for it first.
    const QFileInfo manual(QDir::current(), QStringLiteral("manual_usuario.pdf"));
    if (!manual.isFile()) {
        dialogos().Mensaje(owner, QStringLiteral("No se encontró el manual de usuario"),
                           QStringLiteral("Información"), Icono::Informacion);
        return;
    }
    if (!abrir(QUrl::fromLocalFile(manual.absoluteFilePath())))
        dialogos().Mensaje(owner, QStringLiteral("No se pudo abrir el manual de usuario"),
                           QStringLiteral("Información"), Icono::Informacion);
}

}  // namespace ui
