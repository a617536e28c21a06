#pragma once
// The two '#'-separated text formats the program reads and writes:
//   point distribution  one point per line, x#y#r
//   triangulation       one triangle per line, x1#y1#x2#y2#x3#y3
// Numbers are written and read in a given locale (the program passes the
// user's, QLocale::system()); nothing in a file records which one was used.
// Files are UTF-8 without a byte-order mark, every line ending in CR LF.
#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class ListOfPoints;
struct _myPoint;

namespace ui::formatos {

// The general format with at most 7 significant digits: fixed notation for
// decimal exponents -4 to 6, otherwise mantissa and exponent (1.234568E+07);
// no group separators, no trailing zeros, whole numbers without a decimal
// separator; the locale's decimal separator and signs.
QString EscribirNumero(float valor, const QLocale& locale);

// A decimal number in the locale, rounded to single precision: blanks around
// it, a leading sign, the locale's decimal and group separators and an
// exponent are accepted. Anything else, an empty text, NaN, infinities and
// values beyond the single-precision range are refused.
// The numbers are parsed here rather than by QLocale::toFloat: Qt takes a
// group separator only where the locale itself would write one (every three
// digits, and in Spanish not in a four-digit number at all), while the format
// allows one anywhere among the whole digits ("1.5" is fifteen in Spanish,
// "1.000" a thousand), and Qt's whole numbers take group separators, which
// the triangulation format refuses.
std::optional<float> LeerDecimal(QStringView texto, const QLocale& locale);

// A whole 32-bit signed number: blanks around it and a leading sign only.
std::optional<std::int32_t> LeerEntero(QStringView texto, const QLocale& locale);

struct PuntoLeido {
    float x;
    float y;
    float r;
};

// "x#y#r", without the line end.
QString LineaDePunto(const _myPoint& p, const QLocale& locale);
// Field 1 is the text before the first '#', field 2 the text up to the second
// '#', field 3 everything after it. Nothing for fewer than two '#' or for any
// field that is not a number.
std::optional<PuntoLeido> LeerLineaDePunto(QStringView linea, const QLocale& locale);

// x1, y1, x2, y2, x3, y3.
using VerticesLeidos = std::array<std::int32_t, 6>;

// "x1#y1#x2#y2#x3#y3": each vertex of the triangle, in its order.
QString LineaDeTriangulo(const ListOfPoints& triangulo, const QLocale& locale);
// The first five fields end at the next '#', the sixth is the rest of the
// line. Nothing for fewer than five '#' or for any field that is not a whole
// number.
std::optional<VerticesLeidos> LeerLineaDeTriangulo(QStringView linea, const QLocale& locale);

// Receives one line, without its line end, and answers whether to go on. The
// text it sees lasts only for the call.
using DestinoDeLineas = std::function<bool(QStringView linea)>;

// The lines of a file's contents, taken piece by piece as the file is read
// and handed on one by one as soon as each is complete. The contents are
// UTF-8 unless they begin with a byte-order mark, which then selects the
// encoding it marks; lines end at CR LF, LF or a lone CR, and a line end
// after the last line adds no empty line. The lines do not depend on where
// the contents are cut into pieces.
class SeparadorDeLineas {
public:
    explicit SeparadorDeLineas(DestinoDeLineas destino);

    // The next bytes of the contents. False once the destination has said to
    // stop: from then on nothing more is handed on.
    bool Anadir(QByteArrayView bytes);
    // The end of the contents: hands on a last line that has no line end.
    void Terminar();

private:
    // Decides the encoding from the first bytes and decodes them.
    bool Empezar();
    bool Decodificar(QByteArrayView bytes);
    // Cuts decoded text into lines.
    bool Repartir(QStringView texto);

    DestinoDeLineas destino_;
    std::optional<QStringDecoder> decodificador_;
    bool utf8_ = false;
    // Bytes not decoded yet: the first ones until the encoding is known, then
    // (in UTF-8) those after the last ASCII byte of the latest piece.
    QByteArray pendientes_;
    // The start of a line whose end has not arrived yet.
    QString linea_;
    // The last character was a CR: an LF right after it ends no other line.
    bool trasCR_ = false;
    bool detenido_ = false;
};

// The lines of a whole file's contents, split as SeparadorDeLineas does.
QStringList SepararLineas(const QByteArray& contenido);
// The contents of a file holding these lines: UTF-8 without a byte-order mark,
// CR LF after every line.
QByteArray UnirLineas(const QStringList& lineas);

}  // namespace ui::formatos
