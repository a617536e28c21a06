#pragma once
// Reading and writing files for the file commands, so that a bad choice in a
// file dialog can neither hold the window nor destroy a file.
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace ui {

// The size of the pieces LeerLineas reads a file in.
inline constexpr qsizetype kTrozoDeLectura = 64 * 1024;

// Reads the lines of a regular file (a symbolic link to one included) piece
// by piece, as formatos::SeparadorDeLineas splits them, and hands each to
// `destino` until it answers false; the file is read no further than that.
// Anything but a regular file is refused before it is opened: a folder, a
// named pipe (whose opening would wait for a writer), a device. Answers the
// number of bytes read, or nothing when the file cannot be opened or read or
// when reading it would wait for data, as some files under /proc do; the
// lines before a failed read have been handed on all the same. What
// `destino` throws goes through, the file closed.
std::optional<qint64> LeerLineas(const QString& nombre, const std::function<bool(QStringView linea)>& destino,
                                 qsizetype trozo = kTrozoDeLectura);

// For tests: a hook that LeerLineas calls with every line just before
// handing it on. It may throw, as an allocation that fails in the reading
// would. Hands back the hook it replaces; there is none at first.
using GanchoDeLectura = std::function<void(QStringView linea)>;
GanchoDeLectura InstalarGanchoDeLectura(GanchoDeLectura gancho);

// Replaces the contents of `nombre` with `contenido`, or creates the file.
// The contents go to a temporary file beside the target, which then takes the
// target's place; the target is never written in place. So when no temporary
// file can be made there (a folder that takes no new file, /proc) or the
// writing fails part-way (a full disk, a quota, a file-size limit), the
// answer is false and an existing target keeps its contents.
bool EscribirFichero(const QString& nombre, const QByteArray& contenido);

}  // namespace ui
