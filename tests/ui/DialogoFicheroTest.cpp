#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

#include "tests/support/Mensajes.h"
#include "ui/platform/QtDialogos.h"

using ui::test::kFiltroDistribucion;

TEST(DialogoFichero, OpenAndSaveDialogsAreSetUpForTheirFilter)
{
    const ui::DialogoFichero abrir = ui::CrearDialogoFichero(nullptr, kFiltroDistribucion, QFileDialog::AcceptOpen);
    EXPECT_EQ(abrir.dialogo->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(abrir.dialogo->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(abrir.dialogo->nameFilters(), QStringList{kFiltroDistribucion});

    const ui::DialogoFichero guardar = ui::CrearDialogoFichero(nullptr, kFiltroDistribucion, QFileDialog::AcceptSave);
    EXPECT_EQ(guardar.dialogo->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(guardar.dialogo->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(guardar.dialogo->nameFilters(), QStringList{kFiltroDistribucion});
    EXPECT_EQ(guardar.dialogo->defaultSuffix(), "ch");
}

// The dialogs list a folder without opening the files in it: reading a file
// to tell its type holds the window for good when the read waits for data,
// as /proc/kmsg does. The file here says PDF in its contents only, so a
// dialog that told types from contents would both open it and call it a PDF.
TEST(DialogoFichero, ListingAFolderOpensNoFileInIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString muestra = dir.filePath("muestra");
    {
        QFile f(muestra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avisos, 0);
    ASSERT_GE(::inotify_add_watch(avisos, QFile::encodeName(muestra).constData(), IN_OPEN), 0);
    const std::string pdf = QMimeDatabase().mimeTypeForName("application/pdf").comment().toStdString();

    for (const QFileDialog::AcceptMode modo : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(modo == QFileDialog::AcceptOpen ? "open" : "save");
        const ui::DialogoFichero d = ui::CrearDialogoFichero(nullptr, QStringLiteral("Todos (*)"), modo);
        auto* modelo = d.dialogo->findChild<QFileSystemModel*>();
        ASSERT_NE(modelo, nullptr);
        QEventLoop bucle;
        QObject::connect(modelo, &QFileSystemModel::directoryLoaded, &bucle, [&] { bucle.exit(0); });
        QTimer::singleShot(30000, &bucle, [&] { bucle.exit(1); });  // not loaded: fail, not hang
        d.dialogo->setDirectory(dir.path());
        d.dialogo->show();
        ASSERT_EQ(bucle.exec(), 0) << "the folder was never listed";
        const QModelIndex indice = modelo->index(muestra);
        ASSERT_TRUE(indice.isValid());
        EXPECT_NE(modelo->type(indice).toStdString(), pdf);
        EXPECT_NE(d.proveedor->type(QFileInfo(muestra)).toStdString(), pdf);
        d.dialogo->hide();
    }

    inotify_event suceso{};
    const ssize_t leido = ::read(avisos, &suceso, sizeof suceso);
    const int error = errno;
    ::close(avisos);
    EXPECT_EQ(leido, -1) << "a dialog opened the file it listed";
    if (leido < 0) {
        EXPECT_EQ(error, EAGAIN);
    }
}
