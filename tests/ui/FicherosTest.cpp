#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/files/Ficheros.h"

namespace {

QByteArray Lineas(int n)
{
    QByteArray t;
    for (int i = 0; i < n; ++i)
        t += QByteArray::number(100 + i) + '#' + QByteArray::number(200 + i) + "#3\r\n";
    return t;
}

QByteArray Contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user who runs the save when the tests run as root, for whom folder
// permissions do not count.
constexpr uid_t kNadie = 65534;

}  // namespace

// A folder the user may not write, holding a file the user may write, and a
// file-size limit of 4 KiB (ulimit -f 4) that stops the writing of 2,000
// points part-way. Written in place, the file would be left cut short; the
// save must fail with the file as it was. The save runs in a child process,
// which drops root (so that the folder's permissions count) and sets the
// limit with SIGXFSZ ignored, so that the write fails instead of ending it.
TEST(EscribirFicheroDeathTest, FolderThatTakesNoNewFileFailsTheSaveAndKeepsTheFile)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's files
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString carpeta = dir.filePath("cerrada");
    ASSERT_TRUE(QDir().mkdir(carpeta));
    const QString fichero = carpeta + "/puntos.ch";
    const QByteArray viejo = Lineas(20);
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    const QByteArray nuevo = Lineas(2000);
    ASSERT_GT(nuevo.size(), 4096);

    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(fichero).constData(), kNadie, kNadie), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0555), 0);

    EXPECT_EXIT(
        {
            if (root && (::setgid(kNadie) != 0 || ::setuid(kNadie) != 0))
                ::_exit(10);
            // The scenario holds: the folder takes no new file, the file may
            // be written.
            const QByteArray otro = QFile::encodeName(carpeta + "/otro");
            if (::open(otro.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644) >= 0 || errno != EACCES)
                ::_exit(11);
            if (::access(QFile::encodeName(fichero).constData(), W_OK) != 0)
                ::_exit(12);
            rlimit limite{};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 4096;
            if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                ::_exit(13);
            std::signal(SIGXFSZ, SIG_IGN);
            ::_exit(ui::EscribirFichero(fichero, nuevo) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");

    EXPECT_EQ(Contenido(fichero).toStdString(), viejo.toStdString());
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{"puntos.ch"});
    ::chmod(QFile::encodeName(carpeta).constData(), 0755);
}
