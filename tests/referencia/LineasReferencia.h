#pragma once
// The lines of a file's contents as they were split once the whole file had
// been read into memory: decoded in one go (UTF-8 unless a byte-order mark
// says otherwise), then cut at CR LF, LF or a lone CR, a line end after the
// last line adding no empty line.
#include <QByteArray>
#include <QStringList>

namespace referencia {

QStringList SepararLineas(const QByteArray& contenido);

}  // namespace referencia
