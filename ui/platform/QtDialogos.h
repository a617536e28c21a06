#pragma once
// The program's modal dialogs, on Qt's standard dialogs.
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QString>

#include <memory>

#include "ui/platform/Dialogos.h"

class QMessageBox;
class QTranslator;

namespace ui {

class QtDialogos : public Dialogos {
public:
    void Mensaje(QWidget* owner, const QString& texto, const QString& titulo, Icono icono) override;
    bool Pregunta(QWidget* owner, const QString& texto, const QString& titulo) override;
    std::optional<QString> AbrirFichero(QWidget* owner, const QString& filtro) override;
    std::optional<QString> GuardarFichero(QWidget* owner, const QString& filtro) override;
    std::optional<QColor> ElegirColor(QWidget* owner, const QColor& inicial) override;
};

// The boxes that Mensaje and Pregunta show, built but not yet shown.
std::unique_ptr<QMessageBox> CrearMensaje(QWidget* owner, const QString& texto,
                                          const QString& titulo, Icono icono);
std::unique_ptr<QMessageBox> CrearPregunta(QWidget* owner, const QString& texto,
                                           const QString& titulo);

// A file dialog as AbrirFichero (AcceptOpen) and GuardarFichero (AcceptSave)
// show it, built but not yet shown. Its list tells each file's type from the
// file's name alone: Qt's own icon provider opens the files of the folder
// shown to tell their types from their contents, on the window's thread, and
// a file whose reading waits for data (/proc/kmsg, to a user who may read it)
// then holds the window for good as soon as a path into /proc is typed.
struct DialogoFichero {
    std::unique_ptr<QAbstractFileIconProvider> proveedor;  // declared first: outlives the dialog
    std::unique_ptr<QFileDialog> dialogo;
};
DialogoFichero CrearDialogoFichero(QWidget* owner, const QString& filtro, QFileDialog::AcceptMode modo);

// The extension of the first pattern of a file filter ("bmp" for
// "Archivo de mapa de bits (*.bmp)"); empty when the filter names none.
QString ExtensionDelFiltro(const QString& filtro);
// A chosen file name, with the filter's extension added when the name has
// none of its own.
QString ConExtensionDelFiltro(const QString& nombre, const QString& filtro);

// Loads Qt's own Spanish texts (standard buttons and dialogs) into the
// application. The texts stay in use while the returned translator lives;
// null when they could not be loaded.
std::unique_ptr<QTranslator> CargarTraduccionesQt();

}  // namespace ui
