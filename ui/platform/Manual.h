#pragma once
// The user manual, "manual_usuario.pdf" in the current working directory,
// opened with the program the desktop has for it.
#include <QDesktopServices>
#include <QUrl>

#include <functional>

class QWidget;

namespace ui {

// Hands a document to the program that opens it; true when it was handed over.
using AbridorDocumentos = std::function<bool(const QUrl&)>;

// Opens the manual and returns at once. When the file is missing, or the
// desktop cannot open it, the user is told so in an information message.
void AbrirManualUsuario(QWidget* owner,
                        const AbridorDocumentos& abrir = &QDesktopServices::openUrl);

}  // namespace ui
