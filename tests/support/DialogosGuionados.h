#pragma once
// A scripted stand-in for the modal dialogs: it records every dialog shown, in
// order, and answers from queues the test fills. An empty queue answers as a
// user who cancels (No, no file, no colour).
#include <QColor>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

#include "ui/platform/Dialogos.h"

namespace ui::test {

struct DialogoMostrado {
    enum class Tipo { Mensaje, Pregunta, Abrir, Guardar, Color } tipo;
    QString texto;   // message or question text
    QString titulo;  // caption
    Icono icono = Icono::Ninguno;
    QString filtro;  // file dialogs
    QColor inicial;  // colour dialog
    // Whether the busy cursor was up when the dialog was shown: it never
    // should be, a dialog waits for the user.
    bool cursorOcupado = false;
};

class DialogosGuionados : public Dialogos {
public:
    void Mensaje(QWidget*, const QString& texto, const QString& titulo, Icono icono) override;
    bool Pregunta(QWidget*, const QString& texto, const QString& titulo) override;
    std::optional<QString> AbrirFichero(QWidget*, const QString& filtro) override;
    std::optional<QString> GuardarFichero(QWidget*, const QString& filtro) override;
    std::optional<QColor> ElegirColor(QWidget*, const QColor& inicial) override;

    // Texts of the message boxes and questions shown so far, in order.
    std::vector<QString> textos() const;

private:
    std::optional<QString> fichero();
    void registrar(DialogoMostrado d);

public:

    std::vector<DialogoMostrado> mostrados;
    std::deque<bool> respuestas;
    std::deque<QString> ficheros;  // an empty name cancels the dialog
    std::deque<std::optional<QColor>> colores;
};

// Whether the busy cursor is up.
bool CursorOcupadoArriba();

// No dialog shown so far came up under the busy cursor, and no busy cursor is
// left up.
void SinCursorEnDialogos(const DialogosGuionados& d);

// Installs a fresh scripted instance for the lifetime of the guard and puts
// the previous dialogs back afterwards.
class ConDialogosGuionados {
public:
    ConDialogosGuionados();
    ~ConDialogosGuionados();
    ConDialogosGuionados(const ConDialogosGuionados&) = delete;
    ConDialogosGuionados& operator=(const ConDialogosGuionados&) = delete;

    DialogosGuionados& operator*() { return *d_; }
    DialogosGuionados* operator->() { return d_; }

private:
    DialogosGuionados* d_;
    std::unique_ptr<Dialogos> anteriores_;
};

}  // namespace ui::test
