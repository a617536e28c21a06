#pragma once
// Reading and writing whole files for the file commands, so that a bad choice
// in a file dialog can neither hold the window nor destroy a file.
#include <QByteArray>
#include <QString>

#include <optional>

namespace ui {

// The contents of a regular file (a symbolic link to one included). Anything
// else is refused before it is opened: a folder, a named pipe (whose opening
// would wait for a writer), a device. Nothing either when the file cannot be
// opened or read, or when reading it would wait for data, as some files under
// /proc do.
std::optional<QByteArray> LeerFichero(const QString& nombre);

// Replaces the contents of `nombre` with `contenido`, or creates the file.
// The contents go to a temporary file beside the target, which then takes the
// target's place; the target is never written in place. So when no temporary
// file can be made there (a folder that takes no new file, /proc) or the
// writing fails part-way (a full disk, a quota, a file-size limit), the
// answer is false and an existing target keeps its contents.
bool EscribirFichero(const QString& nombre, const QByteArray& contenido);

}  // namespace ui
