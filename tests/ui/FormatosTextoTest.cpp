/*
 * Covers the text formats of point and triangle files. Numbers are written with seven significant
 * digits in a given locale, decimals and 32-bit integers are read strictly, and point lines split
 * on '#' into x, y and dot size while triangle lines split into six whole numbers. File bytes are
 * turned into lines and back. Most tables run under both the C locale and a Spanish one, whose
 * decimal comma and '.' grouping show the locale is followed both ways, and the round-trip test
 * requires every written value to read back within a relative 1e-6.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "ui/files/FormatosTexto.h"
#include "geometry/ListOfPoints.h"

using namespace ui::formatos;

namespace {

const QLocale kC = QLocale::c();
const QLocale kEs(QLocale::Spanish, QLocale::Spain);  // decimal comma, '.' groups

// One value with the text expected for it in the C and Spanish locales.
struct CasoEscritura {
    float valor;
    const char* c;
    const char* es;
};

// Seven significant digits, with no group separators. Fixed notation is used from 0.0001 up to
// 9999999, and E notation outside that range, with a signed exponent of at least two digits. For
// example, 12345678 becomes 1.234568E+07, 0.00001 becomes 1E-05, and -0 is written as "0".
const CasoEscritura kEscrituras[] = {
    {3.0f, "3", "3"},
    {0.0f, "0", "0"},
    {-0.0f, "0", "0"},
    {0.5f, "0.5", "0,5"},
    {-2.5f, "-2.5", "-2,5"},
    {0.1f, "0.1", "0,1"},
    {123.25f, "123.25", "123,25"},
    {1234567.0f, "1234567", "1234567"},
    {9999999.0f, "9999999", "9999999"},
    {1234567.5f, "1234568", "1234568"},  // 7 significant digits
    {123456.7f, "123456.7", "123456,7"},
    {12345678.0f, "1.234568E+07", "1,234568E+07"},
    {10000000.0f, "1E+07", "1E+07"},
    {-12345678.0f, "-1.234568E+07", "-1,234568E+07"},
    {0.0001f, "0.0001", "0,0001"},
    {0.000123456789f, "0.0001234568", "0,0001234568"},
    {0.00001f, "1E-05", "1E-05"},
    {-0.000015f, "-1.5E-05", "-1,5E-05"},
    {FLT_MAX, "3.402823E+38", "3,402823E+38"},
};

}  // namespace

TEST(EscribirNumero, GeneralFormatWithSevenSignificantDigits)
{
    for (const CasoEscritura& caso : kEscrituras) {
        SCOPED_TRACE(caso.c);
        EXPECT_EQ(EscribirNumero(caso.valor, kC), QString::fromUtf8(caso.c));
        EXPECT_EQ(EscribirNumero(caso.valor, kEs), QString::fromUtf8(caso.es));
    }
}

// The locale's minus sign is used in the exponent as well as in front, and the Swedish text must
// read back to the same float.
TEST(EscribirNumero, UsesTheLocaleSignsAndNoGroupSeparators)
{
    // Swedish uses U+2212 as its minus sign and a no-break space to group.
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(EscribirNumero(-1234567.0f, sv), sv.negativeSign() + "1234567");
    EXPECT_EQ(EscribirNumero(0.00001f, sv), "1E" + sv.negativeSign() + "05");
    EXPECT_EQ(LeerDecimal(EscribirNumero(-1.5e-5f, sv), sv), -1.5e-5f);
}

namespace {

// One reading case; nullopt means the text must be refused.
struct CasoLectura {
    const QLocale* locale;
    const char* texto;
    std::optional<float> esperado;
};

// Blanks around the number and a leading '+' are accepted, as are group separators before the
// decimal one, so "1,5" is 15 in C. An exponent needs digits after it. Hex, NaN and infinities are
// refused, and so are values beyond the float range, while values too small to store read as 0.
// "16777217" becomes 16777216 because a float holds 24 significant bits. ",5" is refused in C but
// is 0.5 in the Spanish locale.
const CasoLectura kDecimales[] = {
    {&kC, "3", 3.0f},
    {&kC, "  -2.5\t", -2.5f},
    {&kC, "+7", 7.0f},
    {&kC, ".5", 0.5f},
    {&kC, "5.", 5.0f},
    {&kC, "1,234.5", 1234.5f},
    {&kC, "1.5E+07", 1.5e7f},
    {&kC, "1e-3", 0.001f},
    {&kC, "2E3", 2000.0f},
    {&kC, "0.1", 0.1f},
    {&kC, "16777217", 16777216.0f},  // rounded to single precision
    {&kC, "3.4028235E+38", FLT_MAX},
    {&kC, "1e-50", 0.0f},
    {&kC, "1e-400", 0.0f},
    {&kC, "", std::nullopt},
    {&kC, "   ", std::nullopt},
    {&kC, "-", std::nullopt},
    {&kC, ".", std::nullopt},
    {&kC, "1,5", 15.0f},  // ',' groups in the C locale
    {&kC, ",5", std::nullopt},
    {&kC, "1 5", std::nullopt},
    {&kC, "1.5.", std::nullopt},
    {&kC, "--1", std::nullopt},
    {&kC, "- 1", std::nullopt},
    {&kC, "1-", std::nullopt},
    {&kC, "0x10", std::nullopt},
    {&kC, "1e", std::nullopt},
    {&kC, "1e+", std::nullopt},
    {&kC, "abc", std::nullopt},
    {&kC, "3#4", std::nullopt},
    {&kC, "NaN", std::nullopt},
    {&kC, "nan", std::nullopt},
    {&kC, "inf", std::nullopt},
    {&kC, "-Infinity", std::nullopt},
    {&kC, "1e39", std::nullopt},
    {&kC, "-3.5E+38", std::nullopt},
    {&kC, "1e400", std::nullopt},
    {&kEs, "1,5", 1.5f},
    {&kEs, " -0,25 ", -0.25f},
    {&kEs, "1.234,5", 1234.5f},
    {&kEs, "1.234.567", 1234567.0f},
    {&kEs, "1,234568E+07", 12345680.0f},
    {&kEs, "1E-05", 0.00001f},
    {&kEs, ",5", 0.5f},
    {&kEs, "1,5,", std::nullopt},
    {&kEs, "1,5.", std::nullopt},  // no group separator after the decimal one
};

}  // namespace

TEST(LeerDecimal, AcceptsTheLocaleNumbersAndRefusesTheRest)
{
    for (const CasoLectura& caso : kDecimales) {
        SCOPED_TRACE(std::string(caso.texto) + " in " + caso.locale->name().toStdString());
        EXPECT_EQ(LeerDecimal(QString::fromUtf8(caso.texto), *caso.locale), caso.esperado);
    }
}

// The tolerance is |value| x 1e-6, so 0 must read back exactly. For example, 1234567.5, written as
// "1234568", reads back 0.5 away, which is within the 1.23 allowed.
TEST(LeerDecimal, ReadsBackEveryWrittenNumberToSevenDigits)
{
    for (const QLocale* locale : {&kC, &kEs}) {
        for (const CasoEscritura& caso : kEscrituras) {
            SCOPED_TRACE(caso.c);
            const std::optional<float> leido = LeerDecimal(EscribirNumero(caso.valor, *locale), *locale);
            ASSERT_TRUE(leido.has_value());
            EXPECT_NEAR(*leido, caso.valor, std::fabs(caso.valor) * 1e-6f);
        }
    }
}

// Blanks and a sign are allowed, and so are leading zeros. The range is exactly int32: 2147483648
// is refused. Any decimal part, even ".0", is refused, as are group separators and exponents.
TEST(LeerEntero, WholeThirtyTwoBitNumbersWithBlanksAndSignOnly)
{
    struct Caso {
        const QLocale* locale;
        const char* texto;
        std::optional<std::int32_t> esperado;
    };
    const Caso casos[] = {
        {&kC, "12", 12},
        {&kC, " -12\t", -12},
        {&kC, "+12", 12},
        {&kC, "007", 7},
        {&kC, "2147483647", 2147483647},
        {&kC, "-2147483648", std::numeric_limits<std::int32_t>::min()},
        {&kC, "2147483648", std::nullopt},
        {&kC, "-2147483649", std::nullopt},
        {&kC, "10.5", std::nullopt},
        {&kC, "10.0", std::nullopt},
        {&kC, "1,000", std::nullopt},
        {&kC, "1e3", std::nullopt},
        {&kC, "", std::nullopt},
        {&kC, " ", std::nullopt},
        {&kC, "-", std::nullopt},
        {&kC, "1 2", std::nullopt},
        {&kC, "6#7", std::nullopt},
        {&kEs, "-40", -40},
        {&kEs, "10,5", std::nullopt},
        {&kEs, "1.000", std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(LeerEntero(QString::fromUtf8(caso.texto), *caso.locale), caso.esperado);
    }
}

// Only the first two '#' split the line, so with a fourth field the third becomes "3#4" and the
// line fails. Empty fields and a NaN dot size are refused too.
TEST(LineaDePunto, SplitsAtTheFirstTwoHashes)
{
    struct Caso {
        const char* linea;
        bool valida;
        PuntoLeido punto;
    };
    const Caso casos[] = {
        {"100#180#3", true, {100, 180, 3}},
        {" 1.5 # -2 # 4 ", true, {1.5f, -2, 4}},
        {"1#2#3#4", false, {}},  // the third field is "3#4"
        {"1##3", false, {}},
        {"#2#3", false, {}},
        {"1#2#", false, {}},
        {"1#2", false, {}},
        {"123", false, {}},
        {"", false, {}},
        {"1#x#3", false, {}},
        {"1#2#nan", false, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linea);
        const auto p = LeerLineaDePunto(QString::fromUtf8(caso.linea), kC);
        ASSERT_EQ(p.has_value(), caso.valida);
        if (p) {
            EXPECT_EQ(p->x, caso.punto.x);
            EXPECT_EQ(p->y, caso.punto.y);
            EXPECT_EQ(p->r, caso.punto.r);
        }
    }
    // Under the Spanish locale the comma is the decimal sign inside each field.
    const auto es = LeerLineaDePunto(u"0,5#-1,25#3", kEs);
    ASSERT_TRUE(es.has_value());
    EXPECT_EQ(es->x, 0.5f);
    EXPECT_EQ(es->y, -1.25f);
}

TEST(LineaDePunto, WritesXYAndDotSize)
{
    // Whole values are written without a decimal part, and 180.5 takes the locale's decimal sign.
    const _myPoint p{Point_2(100.0f, 180.5f), 3.0f};
    EXPECT_EQ(LineaDePunto(p, kC), "100#180.5#3");
    EXPECT_EQ(LineaDePunto(p, kEs), "100#180,5#3");
}

TEST(LineaDeTriangulo, SixWholeNumbers)
{
    struct Caso {
        const char* linea;
        std::optional<VerticesLeidos> esperado;
    };
    // An extra field joins the sixth, so "6#7" fails. A decimal value such as 10.5 fails because
    // every field must be a whole number.
    const Caso casos[] = {
        {"1#2#3#4#5#6", VerticesLeidos{1, 2, 3, 4, 5, 6}},
        {" 10 # -20 #30#40#50# 60 ", VerticesLeidos{10, -20, 30, 40, 50, 60}},
        {"1#2#3#4#5#6#7", std::nullopt},  // the sixth field is "6#7"
        {"1#2#3#4#5", std::nullopt},
        {"1#2#3#4#5#", std::nullopt},
        {"1#2#3#4", std::nullopt},
        {"", std::nullopt},
        {"1#2#10.5#4#5#6", std::nullopt},
        {"1#2#3#4#5#x", std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linea);
        EXPECT_EQ(LeerLineaDeTriangulo(QString::fromUtf8(caso.linea), kC), caso.esperado);
    }

    ListOfPoints t;
    t.Add(10, 20, 3);
    t.Add(-30, 40, 3);
    t.Add(50.5f, 60, 3);
    // The three points' x and y go out in order, and the dot size is not written.
    EXPECT_EQ(LineaDeTriangulo(t, kC), "10#20#-30#40#50.5#60");
    EXPECT_EQ(LineaDeTriangulo(t, kEs), "10#20#-30#40#50,5#60");
}

TEST(SepararLineas, EveryLineEndAndByteOrderMark)
{
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        QStringList lineas;
    };
    const QStringList dos{"a", "b"};
    // CR LF, LF and a lone CR each end a line, and a final line end adds no empty line, while
    // blank lines in between are kept. "a\r\r\n" gives "a" and then "". A UTF-8, UTF-16 or UTF-32
    // byte order mark is dropped and picks the decoding, and text without a mark is read as UTF-8.
    const Caso casos[] = {
        {"empty", QByteArray(), {}},
        {"CR LF", "a\r\nb\r\n", dos},
        {"LF", "a\nb\n", dos},
        {"lone CR", "a\rb\r", dos},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"no final line end", "a\r\nb", dos},
        {"blank lines kept", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
        {"only a line end", "\r\n", {""}},
        {"CR then CR LF", "a\r\r\n", {"a", ""}},
        {"UTF-8 text", "ñandú\r\n", {QString::fromUtf8("ñandú")}},
        {"UTF-8 mark", "\xEF\xBB\xBF" "a\r\nb\r\n", dos},
        {"UTF-8 mark only", "\xEF\xBB\xBF", {}},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10), dos},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF\0a\0\n\0b", 8), dos},
        {"UTF-32 LE mark", QByteArray("\xFF\xFE\0\0a\0\0\0\r\0\0\0b\0\0\0", 16), dos},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(SepararLineas(caso.contenido), caso.lineas);
    }
}

TEST(UnirLineas, Utf8WithoutMarkAndCrLfAfterEveryLine)
{
    // UTF-8 without a byte order mark, with CR LF after every line including the last; an empty
    // list gives no bytes, and "ñ" becomes C3 B1.
    EXPECT_EQ(UnirLineas({}), QByteArray());
    EXPECT_EQ(UnirLineas({"100#180#3", QString::fromUtf8("ñ")}), QByteArray("100#180#3\r\n\xC3\xB1\r\n"));
}
