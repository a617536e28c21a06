#include "ui/files/Ficheros.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/files/FormatosTexto.h"

namespace ui {

namespace {

bool esRegular(const struct stat& st)
{
    return S_ISREG(st.st_mode);
}

// A file descriptor, closed at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// A descriptor open for reading on `nombre` when it names a regular file;
// -1 otherwise.
int AbrirRegular(const QString& nombre)
{
    const QByteArray ruta = QFile::encodeName(nombre);
    // Looked at before it is opened: opening a named pipe waits for a writer,
    // and opening a device may act on it.
    struct stat st {};
    if (ruta.isEmpty() || ::stat(ruta.constData(), &st) != 0 || !esRegular(st))
        return -1;

    // Without blocking: should the name have become a pipe in the meantime,
    // the opening does not wait (and fstat below refuses it); and a file that
    // has no data yet, such as /proc/kmsg, fails its read instead of waiting.
    // A regular file on disk reads as usual.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !esRegular(st)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

GanchoDeLectura& gancho()
{
    static GanchoDeLectura g;
    return g;
}

}  // namespace

std::optional<qint64> LeerLineas(const QString& nombre, const std::function<bool(QStringView linea)>& destino,
                                 qsizetype trozo)
{
    const Descriptor fichero(AbrirRegular(nombre));
    if (fichero.fd() < 0)
        return std::nullopt;

    formatos::SeparadorDeLineas separador([&destino](QStringView linea) {
        if (gancho())
            gancho()(linea);
        return destino(linea);
    });
    QByteArray bytes(std::max<qsizetype>(trozo, 1), Qt::Uninitialized);
    qint64 leidos = 0;
    for (;;) {
        const ssize_t n = ::read(fichero.fd(), bytes.data(), static_cast<std::size_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        leidos += n;
        if (!separador.Anadir(QByteArrayView(bytes.constData(), n)))
            return leidos;
    }
    separador.Terminar();
    return leidos;
}

GanchoDeLectura InstalarGanchoDeLectura(GanchoDeLectura nuevo)
{
    return std::exchange(gancho(), std::move(nuevo));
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
