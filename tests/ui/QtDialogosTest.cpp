/*
 * Tests of the Qt dialog helpers. ConExtensionDelFiltro gives a saved name the first extension of
 * its filter when it has none. CrearMensaje and CrearPregunta build message boxes with the given
 * text, title, icon and buttons. CargarTraduccionesQt makes Qt's own standard buttons carry
 * Spanish labels.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMessageBox>
#include <QTranslator>
#include <QWindow>

#include <string>

#include "tests/support/Mensajes.h"
#include "ui/platform/QtDialogos.h"

using namespace ui::test;

namespace {

// Returns the button's label with mnemonic ampersands removed, so "&Sí" compares equal to "Sí". A
// null button gives an empty string, so a missing button fails the comparison instead of crashing.
QString leido(const QAbstractButton* b)
{
    return b ? b->text().remove(QLatin1Char('&')) : QString();
}

struct CasoExtension {
    QString nombre;
    QString filtro;
    QString esperado;
};

}  // namespace

TEST(QtDialogos, ASavedNameWithoutExtensionGetsTheFiltersOne)
{
    // Traced cases: "/tmp/puntos" gains ".ch" from kFiltroDistribucion, but a name that has any
    // extension, even ".txt", is kept. The dot in "dir.x" is part of a directory, so "tri" still
    // gains ".txt". A trailing dot gives a single ".bmp". The "| *.bmp" filter form is read too.
    // With two patterns the first one (png) wins. "*" adds nothing, and an empty name stays empty.
    const CasoExtension casos[] = {
        {"/tmp/puntos", kFiltroDistribucion, "/tmp/puntos.ch"},
        {"/tmp/puntos.ch", kFiltroDistribucion, "/tmp/puntos.ch"},
        {"/tmp/puntos.txt", kFiltroDistribucion, "/tmp/puntos.txt"},
        {"/tmp/dir.x/tri", kFiltroDelaunay, "/tmp/dir.x/tri.txt"},
        {"/tmp/panel.", kFiltroImagen, "/tmp/panel.bmp"},
        {"C:/datos/panel", "Archivo de mapa de bits | *.bmp", "C:/datos/panel.bmp"},
        {"/tmp/a", "Imágenes (*.png *.bmp)", "/tmp/a.png"},
        {"/tmp/a", "Todos los archivos (*)", "/tmp/a"},
        {"", kFiltroTriangulacion, ""},
    };
    // The streamed name and filter identify which case failed.
    for (const CasoExtension& c : casos)
        EXPECT_EQ(ui::ConExtensionDelFiltro(c.nombre, c.filtro), c.esperado)
            << c.nombre.toStdString() << " / " << c.filtro.toStdString();
}

TEST(QtDialogos, MessageBoxesCarryTextCaptionButtonsAndIcon)
{
    auto m = ui::CrearMensaje(nullptr, kSinPuntos, kTituloInformacion,
                              ui::Icono::Informacion);
    EXPECT_EQ(m->text(), kSinPuntos);
    EXPECT_EQ(m->windowTitle(), kTituloInformacion);
    EXPECT_EQ(m->icon(), QMessageBox::Information);
    EXPECT_EQ(m->standardButtons(), QMessageBox::Ok);

    // An empty title and Icono::Ninguno must give a box with no icon and an empty title.
    auto sinNada = ui::CrearMensaje(nullptr, kConversion, "", ui::Icono::Ninguno);
    EXPECT_EQ(sinNada->icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(sinNada->windowTitle().isEmpty());
    // Qt would hand the window system the program's name for an empty
    // title; it gets a blank instead.
    ASSERT_NE(sinNada->windowHandle(), nullptr);
    EXPECT_EQ(sinNada->windowHandle()->title(), " ");

    // The two remaining icons map to Qt's Critical and Warning.
    EXPECT_EQ(ui::CrearMensaje(nullptr, "x", kTituloError, ui::Icono::Error)->icon(),
              QMessageBox::Critical);
    EXPECT_EQ(ui::CrearMensaje(nullptr, "x", "y", ui::Icono::Advertencia)->icon(),
              QMessageBox::Warning);
}

TEST(QtDialogos, TheQuestionAnswersSiOrNo)
{
    auto q = ui::CrearPregunta(nullptr, kPreguntaPasoAPaso, kTituloModo);
    EXPECT_EQ(q->text(), kPreguntaPasoAPaso);
    EXPECT_EQ(q->windowTitle(), kTituloModo);
    EXPECT_EQ(q->icon(), QMessageBox::Question);
    // A question carries exactly Yes and No, with no Cancel.
    EXPECT_EQ(q->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(leido(q->button(QMessageBox::Yes)), "Sí");
    EXPECT_EQ(leido(q->button(QMessageBox::No)), "No");
}

TEST(QtDialogos, QtsOwnStandardButtonsSpeakSpanish)
{
    // The translator is held for the whole test. A null result means loading failed, and the
    // ASSERT stops the test there.
    const std::unique_ptr<QTranslator> traducciones = ui::CargarTraduccionesQt();
    ASSERT_TRUE(traducciones);
    // This is a plain QMessageBox, not one built by the helpers, so its Spanish labels can come
    // only from the loaded translations.
    QMessageBox caja(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(leido(caja.button(QMessageBox::Yes)), "Sí");
    EXPECT_EQ(leido(caja.button(QMessageBox::No)), "No");
    QDialogButtonBox botones(QDialogButtonBox::Cancel);
    EXPECT_EQ(leido(botones.button(QDialogButtonBox::Cancel)), "Cancelar");
}
