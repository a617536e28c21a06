#include "ui/files/Ficheros.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

bool esRegular(const struct stat& st)
{
    return S_ISREG(st.st_mode);
}

}  // namespace

std::optional<QByteArray> LeerFichero(const QString& nombre)
{
    const QByteArray ruta = QFile::encodeName(nombre);
    // Looked at before it is opened: opening a named pipe waits for a writer,
    // and opening a device may act on it.
    struct stat st {};
    if (ruta.isEmpty() || ::stat(ruta.constData(), &st) != 0 || !esRegular(st))
        return std::nullopt;

    // Without blocking: should the name have become a pipe in the meantime,
    // the opening does not wait (and fstat below refuses it); and a file that
    // has no data yet, such as /proc/kmsg, fails its read instead of waiting.
    // A regular file on disk reads as usual.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile fichero;
    if (::fstat(fd, &st) != 0 || !esRegular(st) ||
        !fichero.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        return std::nullopt;
    return contenido;
}

bool EscribirFichero(const QString& nombre, const QByteArray& contenido)
{
    QSaveFile fichero(nombre);
    // Never in place: writing straight into the target would leave it cut
    // short when the writing fails.
    fichero.setDirectWriteFallback(false);
    // Unbuffered, so that the write reports every byte that did not reach the
    // file: QSaveFile does not see an error in the flush of its own buffer and
    // would put a cut-short file in the target's place.
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Some file systems (network ones, under a quota) report a failed write
    // only when the data go to disk; one that cannot sync says EINVAL.
    if (fichero.write(contenido) != contenido.size() || (::fsync(fichero.handle()) != 0 && errno != EINVAL)) {
        fichero.cancelWriting();
        return false;
    }
    return fichero.commit();
}

}  // namespace ui
