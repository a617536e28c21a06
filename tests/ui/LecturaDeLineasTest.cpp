/*
 * Tests reading text line by line from pieces of bytes: ui::LeerLineas on files and the
 * incremental SeparadorDeLineas in memory. Every split is compared with referencia::SepararLineas
 * applied to the whole contents, so cutting the bytes at any place, including inside a byte-order
 * mark or a multi-byte sequence, must not change the lines. Further tests check that a destination
 * returning false stops the handing on of lines and the reading, and that an exception thrown by
 * the destination passes through with the file closed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "tests/referencia/LineasReferencia.h"
#include "ui/files/Ficheros.h"
#include "ui/files/FormatosTexto.h"

namespace {

// A named byte content for one case of the table.
struct Contenido {
    const char* nombre;
    QByteArray bytes;
};

// The bytes of a string literal, NUL bytes included, without its final NUL.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N])
{
    // N − 1 drops only the literal's final NUL, so NUL bytes inside it are kept; building from a
    // plain char pointer would stop at the first one.
    return QByteArray(literal, N - 1);
}

// Every line end, every byte-order mark, characters of every UTF-8 length and
// bytes that are not UTF-8 at all, where any piece size cuts them; lines
// longer than a piece of kTrozoDeLectura bytes.
std::vector<Contenido> Contenidos()
{
    return {
        {"empty", QByteArray()},
        {"CR LF", "a\r\nb\r\n"},
        {"LF", "a\nb\n"},
        {"lone CR", "a\rb\r"},
        {"mixed", "a\rb\nc\r\nd"},
        {"no final line end", "1#2#3\r\n4#5#6"},
        {"blank lines", "a\r\n\r\n\nb\r\n\r"},
        {"only line ends", "\r\r\n\n\r\n\r"},
        {"CR then CR LF", "a\r\r\nb"},
        {"UTF-8 of two, three and four bytes", "\xC3\xB1" "and\xC3\xBA\r\n\xE2\x82\xAC\xF0\x9D\x84\x9E\n\xC3\xB1"},
        {"UTF-8 mark", "\xEF\xBB\xBF" "a\r\nb"},
        {"UTF-8 mark only", "\xEF\xBB\xBF"},
        {"UTF-8 mark past the start", "a\n\xEF\xBB\xBF" "b\n"},
        {"UTF-16 LE mark", Bytes("\xFF\xFE" "a\0\r\0\n\0\xF1\0=\xD8\x1E\xDD\r\0b\0")},
        {"UTF-16 BE mark", Bytes("\xFE\xFF\0a\0\r\0\n\0\xF1\xD8=\xDD\x1E\0\n\0b")},
        {"UTF-16 with an odd last byte", Bytes("\xFF\xFE" "a\0\n\0b")},
        {"UTF-32 LE mark", Bytes("\xFF\xFE\0\0a\0\0\0\r\0\0\0b\0\0\0")},
        {"UTF-32 BE mark", Bytes("\0\0\xFE\xFF\0\0\0a\0\0\0\n\0\0\0b")},
        {"three bytes of a UTF-32 mark", Bytes("\xFF\xFE\0")},
        {"a UTF-16 mark alone", "\xFF\xFE"},
        {"half a mark", "\xEF\xBB"},
        {"a single byte", "\xFF"},
        {"cut-off sequence before LF", "\xC3\n1#2#3\n"},
        {"cut-off sequence before CR LF", "1\xE2\x82\r\n2"},
        {"cut-off sequence before a digit", "\xE2\x82" "1\r\n"},
        {"surrogate encoded in UTF-8", "\xED\xBF\xBF" "a\n"},
        {"overlong and stray bytes", "\xC0\xBD\x80\xBF\xFE\xFF\n\xE0\xC1\n"},
        {"sequence cut off by the end", "1#2#3\n\xF0\x9F"},
        {"NUL bytes", Bytes("1\0#2\n\0")},
        {"very long line", QByteArray("x").repeated(70000) + "\r\n" + QByteArray("1#2#3\r\n").repeated(5) + "y"},
        {"very long line of two-byte characters", QByteArray("\xC3\xB1").repeated(40000) + "\n\xC3\xB1"},
        {"very long line without ASCII", QByteArray("\xC3\xB1\xE2").repeated(25000) + "\n"},
    };
}

class LeerLineasTest : public ::testing::Test {
protected:
    // Every test writes into this temporary directory, so an invalid one stops the test at once.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Always the same file name, truncated, so each call replaces the previous contents; write
    // failures are reported but the path is still returned.
    QString Escribir(const QByteArray& contenido) const
    {
        const QString ruta = dir_.filePath("lineas.txt");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(f.write(contenido), contenido.size());
        return ruta;
    }

    QTemporaryDir dir_;
};

TEST_F(LeerLineasTest, LinesAreThoseOfTheWholeContentsWhateverThePieceSize)
{
    for (const Contenido& contenido : Contenidos()) {
        SCOPED_TRACE(contenido.nombre);
        const QString ruta = Escribir(contenido.bytes);
        const QStringList esperadas = referencia::SepararLineas(contenido.bytes);
        // Sizes from one byte up to the real piece size, so every boundary in the short contents
        // is cut by some size.
        for (const qsizetype trozo : {qsizetype{1}, qsizetype{2}, qsizetype{3}, qsizetype{4}, qsizetype{5},
                                      qsizetype{7}, ui::kTrozoDeLectura}) {
            SCOPED_TRACE("pieces of " + std::to_string(trozo) + " bytes");
            QStringList lineas;
            const std::optional<qint64> leidos = ui::LeerLineas(
                ruta,
                [&](QStringView linea) {
                    lineas << linea.toString();
                    return true;
                },
                trozo);
            // The returned count must equal the file size, so every byte was read.
            ASSERT_EQ(leidos, contenido.bytes.size());
            EXPECT_EQ(lineas, esperadas);
        }
    }
}

// The same on random contents cut at random places, in memory.
TEST(SeparadorDeLineas, RandomContentsCutAnywhereSplitAsAWhole)
{
    // Each random case starts with no prefix or one of the byte-order marks.
    const QByteArray marcas[] = {
        QByteArray(), "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", Bytes("\xFF\xFE\0\0"), Bytes("\0\0\xFE\xFF"),
    };
    // Line ends, ASCII, UTF-8 lead and continuation bytes, and bytes that are
    // never UTF-8.
    const char alfabeto[] = {'\r', '\n', '\r', '\n', 'a', '#', '1', '\0', '\xC3', '\xE2', '\xF0', '\x80', '\x82',
                             '\xBF', '\xA9', '\xC0', '\xFF', '\xED', '\xFE'};
    // A fixed seed makes every case reproducible; a mismatch prints the bytes in hex.
    std::mt19937 gen(20240611);
    for (int caso = 0; caso < 4000; ++caso) {
        QByteArray bytes = marcas[gen() % std::size(marcas)];
        const int largo = static_cast<int>(gen() % 48);
        for (int i = 0; i < largo; ++i)
            bytes += alfabeto[gen() % sizeof(alfabeto)];

        QStringList lineas;
        ui::formatos::SeparadorDeLineas separador([&](QStringView linea) {
            lineas << linea.toString();
            return true;
        });
        // Pieces of 1 to 6 bytes, the last one shortened to what is left; Anadir must accept each
        // one, since the destination never stops.
        for (qsizetype i = 0; i < bytes.size();) {
            const qsizetype n = std::min<qsizetype>(1 + gen() % 6, bytes.size() - i);
            ASSERT_TRUE(separador.Anadir(QByteArrayView(bytes).sliced(i, n)));
            i += n;
        }
        // Hands on the final line that has no line end.
        separador.Terminar();
        ASSERT_EQ(lineas, referencia::SepararLineas(bytes)) << bytes.toHex().toStdString();
    }
}

TEST(SeparadorDeLineas, NothingIsHandedOnOnceTheDestinationStops)
{
    // Stopped inside a piece, at a piece's last line, at a line begun in an
    // earlier piece, and at the line that only the end completes.
    const QByteArray trozos[] = {"a\nb\n", "c\r\nd", "e\nf"};
    const QStringList todas{"a", "b", "c", "de", "f"};
    for (int hasta = 1; hasta <= 5; ++hasta) {
        SCOPED_TRACE(hasta);
        QStringList lineas;
        ui::formatos::SeparadorDeLineas separador([&](QStringView linea) {
            lineas << linea.toString();
            // Stops once it holds `hasta` lines; e.g. with 3, "c" arrives in the second piece, so
            // only the first piece is accepted.
            return lineas.size() < hasta;
        });
        int aceptados = 0;
        for (const QByteArray& trozo : trozos) {
            if (!separador.Anadir(trozo))
                break;
            ++aceptados;
        }
        // "f" is only completed by Terminar, so with 5 all three pieces are accepted.
        EXPECT_EQ(aceptados, (std::array{0, 0, 1, 2, 3}[hasta - 1]));
        if (aceptados == 3)
            separador.Terminar();
        // Once stopped, later pieces are refused and a second Terminar hands on nothing more.
        EXPECT_FALSE(separador.Anadir("g\nh\n"));
        separador.Terminar();
        EXPECT_EQ(lineas, todas.first(hasta));
    }
}

// A point file of random bytes, far larger than a piece: the reading stops
// at its eleventh bad line, within the first piece.
TEST_F(LeerLineasTest, ReadingStopsWithinThePieceWhereTheDestinationStops)
{
    // 256 pieces of random bytes, far more than the reading should reach.
    QByteArray aleatorio(256 * ui::kTrozoDeLectura, '\0');
    std::mt19937 gen(777);
    for (char& c : aleatorio)
        c = static_cast<char>(gen());
    const QString ruta = Escribir(aleatorio);

    int malas = 0;
    const std::optional<qint64> leidos = ui::LeerLineas(ruta, [&](QStringView linea) {
        if (!ui::formatos::LeerLineaDePunto(linea, QLocale::c()))
            ++malas;
        // Returns false at the eleventh line that does not parse as a point.
        return malas <= 10;
    });
    EXPECT_EQ(malas, 11);
    ASSERT_TRUE(leidos.has_value());
    // A count is still returned after stopping, and it stays within the first piece.
    EXPECT_LE(*leidos, ui::kTrozoDeLectura);
}

TEST_F(LeerLineasTest, WhatTheDestinationThrowsGoesThroughWithTheFileClosed)
{
    const QString ruta = Escribir("1\n2\n3\n");
    // Counts this process's open descriptors under /proc, so equal counts before and after show
    // the file was closed.
    const auto abiertos = [] { return QDir("/proc/self/fd").count(); };
    const auto antes = abiertos();
    QStringList lineas;
    EXPECT_THROW(ui::LeerLineas(ruta,
                                [&](QStringView linea) {
                                    // Throws at the second line, so only "1" reaches the list.
                                    if (linea == u"2")
                                        throw std::bad_alloc();
                                    lineas << linea.toString();
                                    return true;
                                }),
                 std::bad_alloc);
    EXPECT_EQ(lineas, QStringList{"1"});
    EXPECT_EQ(abiertos(), antes);
}

}  // namespace
