#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMessageBox>
#include <QTranslator>

#include <string>

#include "ui/platform/QtDialogos.h"

namespace {

QString leido(const QAbstractButton* b)
{
    return b ? b->text().remove(QLatin1Char('&')) : QString();
}

struct CasoExtension {
    const char* nombre;
    const char* filtro;
    const char* esperado;
};

}  // namespace

TEST(QtDialogos, ASavedNameWithoutExtensionGetsTheFiltersOne)
{
    const CasoExtension casos[] = {
        {"/tmp/puntos", "Archivos de cierre convexo (*.ch)", "/tmp/puntos.ch"},
        {"/tmp/puntos.ch", "Archivos de cierre convexo (*.ch)", "/tmp/puntos.ch"},
        {"/tmp/puntos.txt", "Archivos de cierre convexo (*.ch)", "/tmp/puntos.txt"},
        {"/tmp/dir.x/tri", "Archivos de texto para triangulación (*.txt)", "/tmp/dir.x/tri.txt"},
        {"/tmp/panel.", "Archivo de mapa de bits (*.bmp)", "/tmp/panel.bmp"},
        {"C:/datos/panel", "Archivo de mapa de bits | *.bmp", "C:/datos/panel.bmp"},
        {"/tmp/a", "Imágenes (*.png *.bmp)", "/tmp/a.png"},
        {"/tmp/a", "Todos los archivos (*)", "/tmp/a"},
        {"", "Archivos de texto (*.txt)", ""},
    };
    for (const CasoExtension& c : casos)
        EXPECT_EQ(ui::ConExtensionDelFiltro(QString::fromUtf8(c.nombre), QString::fromUtf8(c.filtro)),
                  QString::fromUtf8(c.esperado))
            << c.nombre << " / " << c.filtro;
}

TEST(QtDialogos, MessageBoxesCarryTextCaptionButtonsAndIcon)
{
    auto m = ui::CrearMensaje(nullptr, "No hay ningún punto en el panel", "Información",
                              ui::Icono::Informacion);
    EXPECT_EQ(m->text(), "No hay ningún punto en el panel");
    EXPECT_EQ(m->windowTitle(), "Información");
    EXPECT_EQ(m->icon(), QMessageBox::Information);
    EXPECT_EQ(m->standardButtons(), QMessageBox::Ok);

    auto sinNada = ui::CrearMensaje(nullptr, "Error en la conversión", "", ui::Icono::Ninguno);
    EXPECT_EQ(sinNada->icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(sinNada->windowTitle().isEmpty());

    EXPECT_EQ(ui::CrearMensaje(nullptr, "x", "Error", ui::Icono::Error)->icon(),
              QMessageBox::Critical);
    EXPECT_EQ(ui::CrearMensaje(nullptr, "x", "y", ui::Icono::Advertencia)->icon(),
              QMessageBox::Warning);
}

TEST(QtDialogos, TheQuestionAnswersSiOrNo)
{
    auto q = ui::CrearPregunta(nullptr, "Pulse Sí para el modo paso a paso", "Modo");
    EXPECT_EQ(q->text(), "Pulse Sí para el modo paso a paso");
    EXPECT_EQ(q->windowTitle(), "Modo");
    EXPECT_EQ(q->icon(), QMessageBox::Question);
    EXPECT_EQ(q->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(leido(q->button(QMessageBox::Yes)), "Sí");
    EXPECT_EQ(leido(q->button(QMessageBox::No)), "No");
}

TEST(QtDialogos, QtsOwnStandardButtonsSpeakSpanish)
{
    const std::unique_ptr<QTranslator> traducciones = ui::CargarTraduccionesQt();
    ASSERT_TRUE(traducciones);
    QMessageBox caja(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(leido(caja.button(QMessageBox::Yes)), "Sí");
    EXPECT_EQ(leido(caja.button(QMessageBox::No)), "No");
    QDialogButtonBox botones(QDialogButtonBox::Cancel);
    EXPECT_EQ(leido(botones.button(QDialogButtonBox::Cancel)), "Cancelar");
}
