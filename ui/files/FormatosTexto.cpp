#include "ui/files/FormatosTexto.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "geometry/ListOfPoints.h"

namespace ui::formatos {

namespace {

// Blanks around a number: space, tab and the other ASCII line and page breaks.
bool esBlanco(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 0x09 && u <= 0x0D);
}

bool esDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView sinBlancos(QStringView t)
{
    while (!t.isEmpty() && esBlanco(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && esBlanco(t.back()))
        t.chop(1);
    return t;
}

// Takes `simbolo` off the front of `t` when `t` starts with it.
bool consumir(QStringView& t, QStringView simbolo)
{
    if (simbolo.isEmpty() || !t.startsWith(simbolo))
        return false;
    t = t.sliced(simbolo.size());
    return true;
}

// An optional sign, the locale's or the ASCII one; true when it is negative.
bool leerSigno(QStringView& t, const QLocale& locale)
{
    if (consumir(t, locale.negativeSign()) || consumir(t, u"-"))
        return true;
    if (!consumir(t, locale.positiveSign()))
        consumir(t, u"+");
    return false;
}

// Appends the ASCII digits at the front of `t` to `c`; returns how many.
int leerDigitos(QStringView& t, std::string& c)
{
    int n = 0;
    while (!t.isEmpty() && esDigito(t.front())) {
        c += static_cast<char>(t.front().unicode());
        t = t.sliced(1);
        ++n;
    }
    return n;
}

// Half-way between the largest float and 2^128: every double below it in
// magnitude rounds to a finite float.
constexpr double kLimiteFloat = 0x1.ffffffp127;

}  // namespace

QString EscribirNumero(float valor, const QLocale& locale)
{
    // Qt's C locale gives the digits and the layout; the locale gives the
    // separator and the signs.
    const QString c = QLocale::c().toString(static_cast<double>(valor), 'G', 7);
    QString texto;
    texto.reserve(c.size());
    for (QChar ch : c) {
        if (ch == u'.')
            texto += locale.decimalPoint();
        else if (ch == u'-')
            texto += locale.negativeSign();
        else if (ch == u'+')
            texto += locale.positiveSign();
        else
            texto += ch;
    }
    return texto;
}

std::optional<float> LeerDecimal(QStringView texto, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    const QString grupo = locale.groupSeparator();

    // The number is rewritten in C notation, then converted.
    QStringView t = sinBlancos(texto);
    std::string c;
    if (leerSigno(t, locale))
        c += '-';
    int enteros = 0;
    for (;;) {
        const int n = leerDigitos(t, c);
        enteros += n;
        if (enteros == 0 || t.startsWith(decimal) || !consumir(t, grupo))
            break;
    }
    int decimales = 0;
    if (consumir(t, decimal)) {
        if (enteros == 0)
            c += '0';
        c += '.';
        decimales = leerDigitos(t, c);
    }
    if (enteros + decimales == 0)
        return std::nullopt;
    if (!t.isEmpty() && (t.front() == u'e' || t.front() == u'E')) {
        t = t.sliced(1);
        c += 'e';
        if (leerSigno(t, locale))
            c += '-';
        if (leerDigitos(t, c) == 0)
            return std::nullopt;
    }
    if (!t.isEmpty())
        return std::nullopt;

    bool ok = false;
    const double d = QLocale::c().toDouble(QLatin1String(c.data(), static_cast<qsizetype>(c.size())), &ok);
    // A well-formed number that Qt refuses is beyond the range of doubles:
    // infinite when too large, zero when too small (which simply rounds to 0).
    if (!ok && d != 0.0)
        return std::nullopt;
    if (!(std::fabs(d) < kLimiteFloat))
        return std::nullopt;
    const float f = static_cast<float>(d);
    if (!std::isfinite(f))
        return std::nullopt;
    return f;
}

std::optional<std::int32_t> LeerEntero(QStringView texto, const QLocale& locale)
{
    QStringView t = sinBlancos(texto);
    std::string c;
    if (leerSigno(t, locale))
        c += '-';
    if (leerDigitos(t, c) == 0 || !t.isEmpty())
        return std::nullopt;
    std::int32_t v = 0;
    const char* fin = c.data() + c.size();
    const auto [p, ec] = std::from_chars(c.data(), fin, v);
    if (ec != std::errc{} || p != fin)
        return std::nullopt;
    return v;
}

QString LineaDePunto(const _myPoint& p, const QLocale& locale)
{
    return EscribirNumero(p.punto.x(), locale) + u'#' + EscribirNumero(p.punto.y(), locale) + u'#'
        + EscribirNumero(p.r, locale);
}

std::optional<PuntoLeido> LeerLineaDePunto(QStringView linea, const QLocale& locale)
{
    const qsizetype a = linea.indexOf(u'#');
    if (a < 0)
        return std::nullopt;
    const qsizetype b = linea.indexOf(u'#', a + 1);
    if (b < 0)
        return std::nullopt;
    const auto x = LeerDecimal(linea.first(a), locale);
    const auto y = LeerDecimal(linea.sliced(a + 1, b - a - 1), locale);
    const auto r = LeerDecimal(linea.sliced(b + 1), locale);
    if (!x || !y || !r)
        return std::nullopt;
    return PuntoLeido{*x, *y, *r};
}

QString LineaDeTriangulo(const ListOfPoints& triangulo, const QLocale& locale)
{
    QStringList numeros;
    for (const _myPoint& p : triangulo)
        numeros << EscribirNumero(p.punto.x(), locale) << EscribirNumero(p.punto.y(), locale);
    return numeros.join(u'#');
}

std::optional<VerticesLeidos> LeerLineaDeTriangulo(QStringView linea, const QLocale& locale)
{
    VerticesLeidos v{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        QStringView campo = linea;
        if (i + 1 < v.size()) {
            const qsizetype fin = linea.indexOf(u'#');
            if (fin < 0)
                return std::nullopt;
            campo = linea.first(fin);
            linea = linea.sliced(fin + 1);
        }
        const auto n = LeerEntero(campo, locale);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    return v;
}

namespace {

// Enough bytes for any byte-order mark: QStringDecoder::encodingForData looks
// at no more than these, and which of them are there.
constexpr qsizetype kBytesDeMarca = 4;

}  // namespace

SeparadorDeLineas::SeparadorDeLineas(DestinoDeLineas destino)
    : destino_(std::move(destino))
{
}

bool SeparadorDeLineas::Anadir(QByteArrayView bytes)
{
    if (detenido_)
        return false;
    if (decodificador_)
        return Decodificar(bytes);
    pendientes_.append(bytes);
    return pendientes_.size() < kBytesDeMarca || Empezar();
}

void SeparadorDeLineas::Terminar()
{
    if (detenido_ || (!decodificador_ && !Empezar()))
        return;
    // What is left is decoded as it stands; a sequence cut off by the end of
    // the file stays in the decoder and gives nothing.
    const QString resto = decodificador_->decode(pendientes_);
    pendientes_.clear();
    if (Repartir(resto) && !linea_.isEmpty() && !destino_(linea_))
        detenido_ = true;
}

bool SeparadorDeLineas::Empezar()
{
    const QStringConverter::Encoding codificacion =
        QStringDecoder::encodingForData(pendientes_).value_or(QStringConverter::Utf8);
    decodificador_.emplace(codificacion);
    utf8_ = codificacion == QStringConverter::Utf8;
    // The whole mark goes to the decoder's first call, which drops it.
    const QByteArray inicio = std::exchange(pendientes_, QByteArray());
    return Decodificar(inicio);
}

bool SeparadorDeLineas::Decodificar(QByteArrayView bytes)
{
    // Qt's UTF-8 decoder does not go on with a sequence cut off at the end of
    // one call as it would inside a single call: an invalid one swallows the
    // byte after it, which may end a line. So each call ends at an ASCII
    // byte, which always decodes as itself, and the bytes after the last one
    // wait for the next piece. The other encodings go on across calls.
    qsizetype corte = bytes.size();
    if (utf8_)
        while (corte > 0 && static_cast<unsigned char>(bytes[corte - 1]) >= 0x80)
            --corte;
    QString texto;
    if (pendientes_.isEmpty()) {
        texto = decodificador_->decode(bytes.first(corte));
    } else if (corte > 0) {
        pendientes_.append(bytes.first(corte));
        texto = decodificador_->decode(pendientes_);
        pendientes_.clear();
    }
    pendientes_.append(bytes.sliced(corte));
    return Repartir(texto);
}

bool SeparadorDeLineas::Repartir(QStringView texto)
{
    qsizetype i = 0;
    if (trasCR_ && !texto.isEmpty()) {
        trasCR_ = false;
        if (texto.front() == u'\n')
            i = 1;
    }
    while (i < texto.size()) {
        const qsizetype inicio = i;
        while (i < texto.size() && texto[i] != u'\r' && texto[i] != u'\n')
            ++i;
        const QStringView trozo = texto.sliced(inicio, i - inicio);
        if (i == texto.size()) {  // the line goes on in the next piece
            linea_ += trozo;
            break;
        }
        // CR LF, or a lone CR or LF
        const bool cr = texto[i] == u'\r';
        ++i;
        if (cr && i < texto.size() && texto[i] == u'\n')
            ++i;
        else
            trasCR_ = cr && i == texto.size();
        bool seguir = false;
        if (linea_.isEmpty()) {
            seguir = destino_(trozo);
        } else {
            linea_ += trozo;
            seguir = destino_(linea_);
            linea_.clear();
        }
        if (!seguir) {
            detenido_ = true;
            return false;
        }
    }
    return true;
}

QStringList SepararLineas(const QByteArray& contenido)
{
    QStringList lineas;
    SeparadorDeLineas separador([&lineas](QStringView linea) {
        lineas << linea.toString();
        return true;
    });
    separador.Anadir(contenido);
    separador.Terminar();
    return lineas;
}

QByteArray UnirLineas(const QStringList& lineas)
{
    QByteArray contenido;
    for (const QString& linea : lineas) {
        contenido += linea.toUtf8();
        contenido += "\r\n";
    }
    return contenido;
}

}  // namespace ui::formatos
