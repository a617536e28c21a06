#include <gtest/gtest.h>

#include "tests/ui/support/DialogosGuionados.h"

using ui::test::ConDialogosGuionados;

TEST(DialogosGuionados, RecordsInOrderAndAnswersFromTheScript)
{
    ConDialogosGuionados d;
    d->respuestas = {true};
    ui::dialogos().Mensaje(nullptr, "uno", "Información", ui::Icono::Informacion);
    EXPECT_TRUE(ui::dialogos().Pregunta(nullptr, "dos", "Modo"));
    EXPECT_FALSE(ui::dialogos().Pregunta(nullptr, "tres", "Modo"));
    EXPECT_FALSE(ui::dialogos().AbrirFichero(nullptr, "Archivos de texto (*.txt)").has_value());
    EXPECT_EQ(d->textos(), (std::vector<QString>{"uno", "dos", "tres"}));
    EXPECT_EQ(d->mostrados.back().filtro, "Archivos de texto (*.txt)");
}
