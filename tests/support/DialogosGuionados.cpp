/*
 * Implements the scripted dialogs. Each override first records a DialogoMostrado through
 * registrar, which also notes whether any override cursor is up. It then answers from the public
 * queue for its kind: respuestas for questions, ficheros for both file dialogs and colores for the
 * colour dialog. Tests fill the queues before acting and read mostrados or textos afterwards.
 * ConDialogosGuionados installs a fresh instance through instalarDialogos and reinstalls the
 * previous one when it is destroyed.
 */
#include "tests/support/DialogosGuionados.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <utility>

namespace ui::test {

namespace {


// Returns the front of the queue and removes it. An empty queue is left untouched and yields the
// default; for example, respuestas {true} answers true and then false.
template <typename T>
T sacar(std::deque<T>& cola, const T& porDefecto)
{
    if (cola.empty())
        return porDefecto;
    T v = std::move(cola.front());
    cola.pop_front();
    return v;
}

}  // namespace

void DialogosGuionados::registrar(DialogoMostrado d)
{
    // Any override cursor counts here, whatever its shape, whereas CursorOcupadoArriba only
    // accepts Qt::WaitCursor.
    d.cursorOcupado = QGuiApplication::overrideCursor() != nullptr;
    mostrados.push_back(std::move(d));
}

void DialogosGuionados::Mensaje(QWidget*, const QString& texto, const QString& titulo, Icono icono)
{
    registrar({DialogoMostrado::Tipo::Mensaje, texto, titulo, icono, {}, {}, false});
}

bool DialogosGuionados::Pregunta(QWidget*, const QString& texto, const QString& titulo)
{
    registrar({DialogoMostrado::Tipo::Pregunta, texto, titulo, Icono::Pregunta, {}, {}, false});
    // The question is recorded before its answer is taken, so it appears in mostrados even when
    // the queue is empty.
    return sacar(respuestas, false);
}

std::optional<QString> DialogosGuionados::AbrirFichero(QWidget*, const QString& filtro)
{
    registrar({DialogoMostrado::Tipo::Abrir, {}, {}, Icono::Ninguno, filtro, {}, false});
    // Open and save share the ficheros queue, so a test that scripts both lists the names in call
    // order.
    return fichero();
}

std::optional<QString> DialogosGuionados::GuardarFichero(QWidget*, const QString& filtro)
{
    registrar({DialogoMostrado::Tipo::Guardar, {}, {}, Icono::Ninguno, filtro, {}, false});
    return fichero();
}

std::optional<QColor> DialogosGuionados::ElegirColor(QWidget*, const QColor& inicial)
{
    registrar({DialogoMostrado::Tipo::Color, {}, {}, Icono::Ninguno, {}, inicial, false});
    // An entry may itself be an empty optional, which scripts a cancel in the middle of a
    // sequence.
    return sacar(colores, std::optional<QColor>{});
}

std::optional<QString> DialogosGuionados::fichero()
{
    // An empty name is consumed as a cancel, so the next dialog reads the entry after it. For
    // example, {"", "a.ch"} gives nullopt and then "a.ch".
    if (ficheros.empty() || ficheros.front().isEmpty()) {
        if (!ficheros.empty())
            ficheros.pop_front();
        return std::nullopt;
    }
    QString nombre = ficheros.front();
    ficheros.pop_front();
    return nombre;
}

std::vector<QString> DialogosGuionados::textos() const
{
    std::vector<QString> t;
    // File and colour dialogs carry no text and are skipped.
    for (const DialogoMostrado& d : mostrados)
        if (d.tipo == DialogoMostrado::Tipo::Mensaje || d.tipo == DialogoMostrado::Tipo::Pregunta)
            t.push_back(d.texto);
    return t;
}

bool CursorOcupadoArriba()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

void SinCursorEnDialogos(const DialogosGuionados& d)
{
    // Each failure prints the dialog's text, so the offending message can be identified.
    for (const DialogoMostrado& m : d.mostrados)
        EXPECT_FALSE(m.cursorOcupado) << m.texto.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

ConDialogosGuionados::ConDialogosGuionados()
{
    auto nuevos = std::make_unique<DialogosGuionados>();
    // The raw pointer is taken before ownership moves into instalarDialogos, which hands back the
    // previously installed dialogs.
    d_ = nuevos.get();
    anteriores_ = instalarDialogos(std::move(nuevos));
}

ConDialogosGuionados::~ConDialogosGuionados()
{
    // Once the previous dialogs are back, d_ no longer refers to the installed instance.
    instalarDialogos(std::move(anteriores_));
}

}  // namespace ui::test
