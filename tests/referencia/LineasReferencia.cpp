/*
 * Decodes the bytes once and then cuts the text into lines by a single scan.
 */
#include "tests/referencia/LineasReferencia.h"

#include <QStringDecoder>

namespace referencia {

QStringList SepararLineas(const QByteArray& contenido)
{
    QStringDecoder decodificador(QStringDecoder::encodingForData(contenido).value_or(QStringConverter::Utf8));
    const QString texto = decodificador.decode(contenido);

    QStringList lineas;
    qsizetype i = 0;
    // Each pass takes the run up to the next CR or LF, so "a\n\nb" gives "a", "", "b"; the loop
    // ends once i reaches the end, so a final line end adds nothing.
    while (i < texto.size()) {
        const qsizetype inicio = i;
        while (i < texto.size() && texto[i] != u'\r' && texto[i] != u'\n')
            ++i;
        lineas << texto.sliced(inicio, i - inicio);
        if (i < texto.size())  // CR LF, or a lone CR or LF
            i += (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ? 2 : 1;
    }
    return lineas;
}

}  // namespace referencia
