#pragma once
// The one seam for everything modal: message boxes, the Yes/No question, the
// open and save file dialogs and the colour dialog. The program installs the
// Qt implementation; tests install a scripted one, so nothing ever blocks.
#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace ui {

enum class Icono { Ninguno, Informacion, Advertencia, Error, Pregunta };

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // A message box with a single OK button.
    virtual void Mensaje(QWidget* owner, const QString& texto, const QString& titulo, Icono icono) = 0;
    // A Yes/No question with the question icon; true for "Sí".
    virtual bool Pregunta(QWidget* owner, const QString& texto, const QString& titulo) = 0;
    // File dialogs with one filter in Qt's syntax, e.g. "Archivos de texto (*.txt)";
    // nothing when the user cancels.
    virtual std::optional<QString> AbrirFichero(QWidget* owner, const QString& filtro) = 0;
    virtual std::optional<QString> GuardarFichero(QWidget* owner, const QString& filtro) = 0;
    // A colour dialog starting at `inicial`; nothing when the user cancels.
    virtual std::optional<QColor> ElegirColor(QWidget* owner, const QColor& inicial) = 0;
};

// The dialogs every window uses.
Dialogos& dialogos();
// Replaces the dialogs in use and hands back the previous ones.
std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> nuevos);

}  // namespace ui
