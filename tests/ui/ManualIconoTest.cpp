/*
 * Tests that the user manual is looked up as the file manual_usuario.pdf in the current working
 * directory on each request. When found, it is handed to an injected opener as a local-file URL.
 * Otherwise an information dialog is shown, and another dialog appears when the opener reports
 * failure. A last test checks that the window icon is a 32-pixel opaque picture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Mensajes.h"
#include "ui/platform/IconoVentana.h"
#include "ui/platform/Manual.h"

using namespace ui::test;

namespace {

// Runs each test in a fresh working directory and puts the old one back.
struct ManualUsuario : ::testing::Test {
    // Read when the fixture is built, before SetUp changes directory, so TearDown can put it back
    // before the temporary directory is removed.
    QString anterior = QDir::currentPath();
    QTemporaryDir dir;
    ConDialogosGuionados dialogos;
    std::vector<QUrl> abiertos;
    // What the fake opener answers; false stands for a desktop that could not open the document.
    bool abre = true;

    // Each returned opener records every URL it receives, so tests can count opens and compare
    // URLs.
    ui::AbridorDocumentos abridor()
    {
        return [this](const QUrl& url) {
            abiertos.push_back(url);
            return abre;
        };
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // An assert here stops the test before any lookup could hit the old directory.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override { QDir::setCurrent(anterior); }

    // The ASSERT only leaves this helper, so callers carry on even if the file could not be made.
    static void crear(const QString& ruta)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
};

}  // namespace

TEST_F(ManualUsuario, AMissingManualIsReportedAndNothingIsOpened)
{
    crear(dir.filePath("otro.pdf"));
    // A look-alike name, so that only the exact file name may count as the manual.
    ASSERT_TRUE(QDir(dir.path()).mkdir("manual_usuario.pdf.d"));
    ui::AbrirManualUsuario(nullptr, abridor());
    EXPECT_TRUE(abiertos.empty());
    ASSERT_EQ(dialogos->mostrados.size(), 1u);
    EXPECT_EQ(dialogos->mostrados[0].texto, kSinManual);
    EXPECT_EQ(dialogos->mostrados[0].titulo, kTituloInformacion);
    EXPECT_EQ(dialogos->mostrados[0].icono, ui::Icono::Informacion);
}

TEST_F(ManualUsuario, ADirectoryByThatNameIsNoManual)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("manual_usuario.pdf"));
    ui::AbrirManualUsuario(nullptr, abridor());
    EXPECT_TRUE(abiertos.empty());
    EXPECT_EQ(dialogos->textos(), std::vector<QString>{kSinManual});
}

TEST_F(ManualUsuario, TheManualOfTheWorkingDirectoryIsOpenedEveryTime)
{
    crear(dir.filePath("manual_usuario.pdf"));
    QTemporaryDir otro;
    ASSERT_TRUE(otro.isValid());

    ui::AbrirManualUsuario(nullptr, abridor());
    ui::AbrirManualUsuario(nullptr, abridor());
    // The opener gets the absolute path of the file in the working directory, not a relative one.
    const QUrl esperado = QUrl::fromLocalFile(QDir(dir.path()).absoluteFilePath("manual_usuario.pdf"));
    EXPECT_EQ(abiertos, (std::vector<QUrl>{esperado, esperado}));
    EXPECT_TRUE(abiertos[0].isLocalFile());
    EXPECT_TRUE(dialogos->mostrados.empty());

    // Started from another directory, the manual is looked for there.
    ASSERT_TRUE(QDir::setCurrent(otro.path()));
    ui::AbrirManualUsuario(nullptr, abridor());
    // Still two: the third call found nothing to open.
    EXPECT_EQ(abiertos.size(), 2u);
    EXPECT_EQ(dialogos->textos(), std::vector<QString>{kSinManual});
}

TEST_F(ManualUsuario, AManualTheDesktopCannotOpenIsReported)
{
    crear(dir.filePath("manual_usuario.pdf"));
    abre = false;
    ui::AbrirManualUsuario(nullptr, abridor());
    EXPECT_EQ(abiertos.size(), 1u);
    ASSERT_EQ(dialogos->mostrados.size(), 1u);
    EXPECT_EQ(dialogos->mostrados[0].texto, kManualSinAbrir);
    EXPECT_EQ(dialogos->mostrados[0].titulo, kTituloInformacion);
}

TEST(IconoVentana, IsA32PixelOpaquePicture)
{
    const QIcon icono = ui::IconoVentana();
    ASSERT_FALSE(icono.isNull());
    EXPECT_TRUE(icono.availableSizes().contains(QSize(32, 32)));
    const QImage imagen(":/iconos/icono_ventana.png");
    EXPECT_EQ(imagen.size(), QSize(32, 32));
    EXPECT_FALSE(imagen.hasAlphaChannel());
    EXPECT_GE(imagen.depth(), 24);
}
