/*
 * Checks the scripted dialogs that tests install: messages, questions and file requests are
 * recorded in the order shown, each question takes the next answer from respuestas and gets false
 * once the answers run out, and the file request here returns no file.
 */
#include <gtest/gtest.h>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Mensajes.h"

using namespace ui::test;

TEST(DialogosGuionados, RecordsInOrderAndAnswersFromTheScript)
{
    ConDialogosGuionados d;
    d->respuestas = {true};
    ui::dialogos().Mensaje(nullptr, "uno", kTituloInformacion, ui::Icono::Informacion);
    EXPECT_TRUE(ui::dialogos().Pregunta(nullptr, "dos", kTituloModo));
    EXPECT_FALSE(ui::dialogos().Pregunta(nullptr, "tres", kTituloModo));
    EXPECT_FALSE(ui::dialogos().AbrirFichero(nullptr, kFiltroTriangulacion).has_value());
    EXPECT_EQ(d->textos(), (std::vector<QString>{"uno", "dos", "tres"}));
    EXPECT_EQ(d->mostrados.back().filtro, kFiltroTriangulacion);
}
