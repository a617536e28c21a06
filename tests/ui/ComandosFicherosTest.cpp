/*
 * Tests the ui file commands against a fake window that counts clears, repaints and mode changes.
 * The commands covered are saving and loading point distributions, reading triangulation files,
 * saving Delaunay triangles and saving images. Each test scripts the file dialogs through
 * ConDialogosGuionados, where dlg_->ficheros hands out paths in order and an empty path stands for
 * a cancelled dialog. It then runs one command and checks the dialogs and messages shown, the
 * bytes on disk and the window's state. Later tests add a watchdog thread, a read hook and a
 * file-size limit to drive hangs, early stops, failed allocations and failed writes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <random>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>

#include "ui/files/ComandosFicheros.h"
#include "ui/files/Ficheros.h"
#include "tests/support/DialogosGuionados.h"
#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"

using namespace ui::test;
using prueba::listaConTamanos;
using prueba::Punto;
using prueba::puntosConTamanos;

namespace {

// In this locale ',' is the decimal separator and '.' groups digits. It is the second parameter of
// both locale suites, so every round trip is also run with a comma decimal.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);

// A window reduced to the items the file commands use, counting what they do.
class VentanaFalsa : public ui::VentanaConPuntos, public ui::VentanaConTriangulacion {
public:
    QWidget* propietario() override { return &widget; }
    ListOfPoints& puntosDeFichero() override { return puntos; }
    // A clear counts as a repaint too, so a successful load shows repintados at 2: this one plus
    // the repaint after reading. It also records whether CursorOcupadoArriba saw the busy cursor
    // at that moment.
    void LimpiarPanel() override
    {
        puntos.Clear();
        ++limpiezas;
        ++repintados;
        ocupadoAlLimpiar = CursorOcupadoArriba();
    }
    void RepintarPanel() override { ++repintados; }

    // Records the busy cursor on every access, so ocupadoConTriangulos reflects the last time a
    // command reached the list.
    std::vector<std::unique_ptr<ListOfPoints>>& listaTriangulos() override
    {
        ocupadoConTriangulos = CursorOcupadoArriba();
        return triangulos;
    }
    bool EnModoDelaunay() const override { return modo_delaunay; }
    // The tests check these three fields and muestras to tell whether a command switched to
    // file-triangulation mode. Delaunay mode is turned off as part of the switch.
    void MostrarTriangulosDeFichero() override
    {
        modo_delaunay = false;
        modo_triangulacion = true;
        flag = true;
        ++muestras;
    }
    // Rebuilds triangulos from copies of delaunay. Any list already there is replaced, so a save
    // writes exactly the delaunay field's triangles, and recalculos counts how often a save asked
    // for the recomputation.
    void TriangulacionDelaunay() override
    {
        ++recalculos;
        triangulos.clear();
        for (const ListOfPoints& t : delaunay)
            triangulos.push_back(std::make_unique<ListOfPoints>(t));
    }

    // Returned by propietario as the owner for dialogs and for GuardarImagen.
    QWidget widget;
    ListOfPoints puntos;
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    std::vector<ListOfPoints> delaunay;  // what TriangulacionDelaunay produces
    bool modo_triangulacion = false;
    bool modo_delaunay = false;
    bool flag = false;
    int limpiezas = 0;
    int repintados = 0;
    int muestras = 0;  // MostrarTriangulosDeFichero
    // Whether the busy cursor was up when the points were cleared, and when
    // the triangle list was last reached.
    bool ocupadoAlLimpiar = false;
    bool ocupadoConTriangulos = false;
    int recalculos = 0;
};

// The two readers, for the tests that run both.
using Lector = void (*)(VentanaFalsa&);
// Cargar and LeerTriangulos fix the C locale so that both readers fit the Lector signature and can
// share one table of cases.
void Cargar(VentanaFalsa& w)
{
    ui::CargarDistribucion(w, QLocale::c());
}
void LeerTriangulos(VentanaFalsa& w)
{
    ui::LeerTriangulacion(w, QLocale::c());
}

// Eleven points, each of size 3. The round-trip test checks the first two lines, the last line and
// a count of 11 CRLF endings against this order.
const std::vector<Punto> kMuestra = {
    {100, 180, 3}, {110, 150, 3}, {130, 220, 3}, {140, 240, 3}, {160, 210, 3}, {170, 130, 3},
    {180, 100, 3}, {190, 200, 3}, {210, 140, 3}, {250, 190, 3}, {260, 170, 3},
};


class ComandosFicheros : public ::testing::Test {
protected:
    // Every path comes from dir, so a temporary directory that could not be made would make all
    // later checks meaningless.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    // The QFile is closed, and its data flushed, when it goes out of scope on return. A failed
    // open is only a non-fatal expectation, and the path is returned anyway so it can be put in
    // dlg_->ficheros.
    QString Escribir(const QString& nombre, const QByteArray& contenido) const
    {
        QFile f(Ruta(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return f.fileName();
    }

    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // compare equal.
    static QByteArray Contenido(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Loads a file of these contents into a window that holds the sample.
    void CargarSobreLaMuestra(VentanaFalsa& w, DialogosGuionados& d, const QByteArray& contenido) const
    {
        // Starting from kMuestra lets a test tell a refused file, where the sample is still there,
        // from a loaded one.
        w.puntos = listaConTamanos(kMuestra);
        d.ficheros = {Escribir("cargado.ch", contenido)};
        ui::CargarDistribucion(w, QLocale::c());
    }

    // The message boxes shown so far, in order.
    std::vector<DialogoMostrado> Mensajes() const
    {
        // Keeps only message boxes and drops open and save dialogs, in the order they were shown.
        std::vector<DialogoMostrado> m;
        for (const DialogoMostrado& d : dlg_->mostrados)
            if (d.tipo == DialogoMostrado::Tipo::Mensaje)
                m.push_back(d);
        return m;
    }

    void EsperarErrorDeFichero() const
    {
        const auto m = Mensajes();
        // The ASSERT only leaves this helper; the calling test goes on with its own checks.
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].texto, kErrorFichero);
        EXPECT_EQ(m[0].titulo, kTituloError);
        EXPECT_EQ(m[0].icono, ui::Icono::Error);
    }

    QTemporaryDir dir;
    // mutable so that const helpers such as Mensajes can use it.
    mutable ConDialogosGuionados dlg_;
    VentanaFalsa v;
};

// ---------------------------------------------------------------- point files

class DistribucionEnLocale : public ComandosFicheros, public ::testing::WithParamInterface<QLocale> {};

TEST_P(DistribucionEnLocale, SamplePointsRoundTrip)
{
    const QString ruta = Ruta("muestra.ch");
    v.puntos = listaConTamanos(kMuestra);
    dlg_->ficheros = {ruta};
    // Saving writes one line per point, with fields joined by '#' and lines ended by CRLF.
    ui::GuardarDistribucion(v, GetParam());

    ASSERT_EQ(dlg_->mostrados.size(), 1u);
    EXPECT_EQ(dlg_->mostrados[0].tipo, DialogoMostrado::Tipo::Guardar);
    EXPECT_EQ(dlg_->mostrados[0].filtro, kFiltroDistribucion);
    const QByteArray escrito = Contenido(ruta);
    EXPECT_TRUE(escrito.startsWith("100#180#3\r\n110#150#3\r\n"));
    EXPECT_TRUE(escrito.endsWith("\r\n260#170#3\r\n"));
    EXPECT_EQ(escrito.count("\r\n"), 11);
    // Equal counts of '\n' and "\r\n" prove that there is no bare LF in the file.
    EXPECT_EQ(escrito.count('\n'), 11);
    // Saving does not repaint the window.
    EXPECT_EQ(v.repintados, 0);

    VentanaFalsa otra;
    // The extra point must be gone after the load, which shows that loading clears the list before
    // reading.
    otra.puntos.Add(1, 2, 5);
    dlg_->ficheros = {ruta};
    ui::CargarDistribucion(otra, GetParam());
    EXPECT_EQ(puntosConTamanos(otra.puntos), kMuestra);
    EXPECT_EQ(otra.limpiezas, 1);
    EXPECT_EQ(otra.repintados, 2);  // the clear, then the points read
    EXPECT_EQ(dlg_->mostrados.back().tipo, DialogoMostrado::Tipo::Abrir);
    EXPECT_EQ(dlg_->mostrados.back().filtro, kFiltroDistribucion);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_P(DistribucionEnLocale, FractionalAndLargeNumbersRoundTrip)
{
    const std::vector<Punto> puntos = {{0.5f, -1.25f, 2.5f}, {12345678.0f, 0.00001f, 3}, {-7, 1234567, 4}};
    const QString ruta = Ruta("decimales.ch");
    v.puntos = listaConTamanos(puntos);
    // Two scripted paths, one for the save dialog and one for the open dialog that follows.
    dlg_->ficheros = {ruta, ruta};
    ui::GuardarDistribucion(v, GetParam());
    const QString texto = QString::fromUtf8(Contenido(ruta));
    const QString d = GetParam().decimalPoint();
    // Seven significant digits are kept: 12345678 is written as 1.234568E+07 and 0.00001 as 1E-05,
    // while -7 and 1234567 fit and are written whole. The decimal point follows the locale.
    EXPECT_EQ(texto, "0" + d + "5#-1" + d + "25#2" + d + "5\r\n1" + d + "234568E+07#1E-05#3\r\n-7#1234567#4\r\n");

    ui::CargarDistribucion(v, GetParam());
    // 1.234568E+07 reads back as 12345680, so large values lose their last digit in a round trip.
    EXPECT_EQ(puntosConTamanos(v.puntos), (std::vector<Punto>{{0.5f, -1.25f, 2.5f}, {12345680, 0.00001f, 3}, {-7, 1234567, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Locales, DistribucionEnLocale, ::testing::Values(QLocale::c(), kEs),
                         [](const auto& info) { return info.param.name() == "C" ? "C" : "Spanish"; });

TEST_F(ComandosFicheros, EmptyPointListShowsNoDialogAndWritesNothing)
{
    dlg_->ficheros = {Ruta("vacio.ch")};
    ui::GuardarDistribucion(v, QLocale::c());
    // An empty point list shows no dialog at all, not even the save dialog.
    EXPECT_TRUE(dlg_->mostrados.empty());
    EXPECT_FALSE(QFile::exists(Ruta("vacio.ch")));
}

TEST_F(ComandosFicheros, CancelledDialogsChangeNothing)
{
    v.puntos = listaConTamanos(kMuestra);
    // Both dialogs are cancelled; each is still shown, which is why two dialogs are expected.
    dlg_->ficheros = {"", ""};
    ui::GuardarDistribucion(v, QLocale::c());
    ui::CargarDistribucion(v, QLocale::c());
    EXPECT_EQ(dlg_->mostrados.size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(puntosConTamanos(v.puntos), kMuestra);
    EXPECT_EQ(v.limpiezas, 0);
    EXPECT_EQ(v.repintados, 0);
}

TEST_F(ComandosFicheros, EachUnreadableLineReportedOnceAndSkipped)
{
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        std::vector<Punto> puntos;
        int mensajes;
    };
    // Each bad line gives one untitled kConversion box with no icon and is skipped, and the file
    // still loads. Fields are trimmed, lone CR and LF end lines, byte-order marks are honoured,
    // and the first of two points with the same x and y is kept. The UTF-16 case passes its length
    // because the bytes contain zeros, where a plain char pointer would stop at the first one.
    const Caso casos[] = {
        {"good lines around a bad one", "1#2#3\r\n1#x#3\r\n4#5#6\r\n", {{1, 2, 3}, {4, 5, 6}}, 1},
        {"bad number in every field", "a#2#3\r\n1#b#3\r\n1#2#c\r\n7#8#9\r\n", {{7, 8, 9}}, 3},
        {"empty field", "1##3\r\n#2#3\r\n1#2#\r\n", {}, 3},
        {"four fields", "1#2#3#4\r\n5#6#7\r\n", {{5, 6, 7}}, 1},
        {"fewer hashes", "1#2\r\n3\r\n5#6#7\r\n", {{5, 6, 7}}, 2},
        {"blank line", "1#2#3\r\n\r\n4#5#6\r\n", {{1, 2, 3}, {4, 5, 6}}, 1},
        {"non-finite and out of range", "NaN#1#3\r\n1#Infinity#3\r\n1e39#1#3\r\n1#2#-1e40\r\n", {}, 4},
        {"repeated x and y keeps the first", "1#2#3\r\n1#2#9\r\n", {{1, 2, 3}}, 0},
        {"blanks around numbers", " 1 #\t2\t# 3 \r\n", {{1, 2, 3}}, 0},
        {"lone CR line ends", "1#2#3\r4#5#6\r", {{1, 2, 3}, {4, 5, 6}}, 0},
        {"LF line ends", "1#2#3\n4#5#6", {{1, 2, 3}, {4, 5, 6}}, 0},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "1#2#3\r\n", {{1, 2, 3}}, 0},
        {"UTF-16 byte-order mark", QByteArray("\xFF\xFE" "1\0#\0" "2\0#\0" "3\0", 12), {{1, 2, 3}}, 0},
        {"empty file", "", {}, 0},
    };
    // Each case has its own dialogs and window, so messages and counters from one case cannot show
    // up in the next.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ConDialogosGuionados d;
        VentanaFalsa w;
        CargarSobreLaMuestra(w, *d, caso.contenido);
        EXPECT_EQ(puntosConTamanos(w.puntos), caso.puntos);
        EXPECT_EQ(w.limpiezas, 1);
        EXPECT_EQ(w.repintados, 2);
        int mensajes = 0;
        for (const DialogoMostrado& m : d->mostrados) {
            if (m.tipo != DialogoMostrado::Tipo::Mensaje)
                continue;
            ++mensajes;
            EXPECT_EQ(m.texto, kConversion);
            EXPECT_EQ(m.titulo, "");
            EXPECT_EQ(m.icono, ui::Icono::Ninguno);
        }
        EXPECT_EQ(mensajes, caso.mensajes);
    }
}

TEST_F(ComandosFicheros, SpanishLocaleReadsDecimalCommaAndRefusesDecimalPoint)
{
    // In Spanish '.' groups digits, so "1.5" is fifteen; a comma decimal is read.
    v.puntos = listaConTamanos(kMuestra);
    // "1.5" and "1.000" parse as grouped integers, 15 and 1000. The third line ends in '.' after a
    // comma decimal and is the one refused with kConversion.
    dlg_->ficheros = {Escribir("es.ch", "1,5#2,25#3\r\n1.5#1.000#3\r\n1,5#2#3,5.\r\n")};
    ui::CargarDistribucion(v, kEs);
    EXPECT_EQ(puntosConTamanos(v.puntos), (std::vector<Punto>{{1.5f, 2.25f, 3}, {15, 1000, 3}}));
    EXPECT_EQ(dlg_->textos(), std::vector<QString>{kConversion});
}

TEST_F(ComandosFicheros, MissingPointFileKeepsThePoints)
{
    v.puntos = listaConTamanos(kMuestra);
    dlg_->ficheros = {Ruta("no-existe.ch")};
    // The file is opened before the window is cleared, so a missing file leaves the points and
    // counters untouched.
    ui::CargarDistribucion(v, QLocale::c());
    EsperarErrorDeFichero();
    EXPECT_EQ(puntosConTamanos(v.puntos), kMuestra);
    EXPECT_EQ(v.limpiezas, 0);
    EXPECT_EQ(v.repintados, 0);
}

TEST_F(ComandosFicheros, DirectoryChosenAsPointFileKeepsThePoints)
{
    v.puntos = listaConTamanos(kMuestra);
    // A directory is refused like a missing file, with one file error and no clear.
    dlg_->ficheros = {dir.path()};
    ui::CargarDistribucion(v, QLocale::c());
    EsperarErrorDeFichero();
    EXPECT_EQ(puntosConTamanos(v.puntos), kMuestra);
    EXPECT_EQ(v.limpiezas, 0);
}

TEST_F(ComandosFicheros, ReadOnlyFilesCanBeRead)
{
    const QString puntos = Escribir("solo-lectura.ch", "1#2#3\r\n");
    const QString triangulos = Escribir("solo-lectura.txt", "1#2#3#4#5#6\r\n");
    for (const QString& f : {puntos, triangulos})
        ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Used in order: the point file for the load, then the triangle file for the read.
    dlg_->ficheros = {puntos, triangulos};
    ui::CargarDistribucion(v, QLocale::c());
    ui::LeerTriangulacion(v, QLocale::c());
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(puntosConTamanos(v.puntos), (std::vector<Punto>{{1, 2, 3}}));
    EXPECT_EQ(v.triangulos.size(), 1u);
}

TEST_F(ComandosFicheros, ExistingFileIsReplacedWhole)
{
    const QString ruta = Escribir("viejo.ch", QByteArray(500, 'x'));
    v.puntos.Add(1, 2, 3);
    dlg_->ficheros = {ruta};
    ui::GuardarDistribucion(v, QLocale::c());
    // The 500 bytes of 'x' are gone completely, not just overwritten at the start.
    EXPECT_EQ(Contenido(ruta), "1#2#3\r\n");
}

TEST_F(ComandosFicheros, UnwritableTargetIsReportedAndChangesNothing)
{
    // A path whose parent directory does not exist, and an existing directory used as a file name.
    const QString destinos[] = {Ruta("no-existe/puntos.ch"), dir.path()};
    for (const QString& destino : destinos) {
        SCOPED_TRACE(destino.toStdString());
        ConDialogosGuionados d;
        VentanaFalsa w;
        w.puntos = listaConTamanos(kMuestra);
        w.modo_triangulacion = true;
        w.modo_delaunay = true;
        w.delaunay = {listaConTamanos({{1, 2, 3}, {5, 2, 3}, {3, 4, 3}})};
        // Two paths per case, one for each save.
        d->ficheros = {destino, destino};
        ui::GuardarDistribucion(w, QLocale::c());
        ui::GuardarDelaunay(w, QLocale::c());
        // Each of the two saves reports kNoSeEscribio once, so each failure is reported on its
        // own.
        ASSERT_EQ(d->textos(), (std::vector<QString>{kNoSeEscribio, kNoSeEscribio}));
        for (const DialogoMostrado& m : d->mostrados)
            if (m.tipo == DialogoMostrado::Tipo::Mensaje) {
                EXPECT_EQ(m.titulo, kTituloError);
                EXPECT_EQ(m.icono, ui::Icono::Error);
            }
        EXPECT_EQ(puntosConTamanos(w.puntos), kMuestra);
        EXPECT_EQ(w.repintados + w.limpiezas + w.muestras, 0);
        // GuardarDelaunay does not switch modes or repaint, even when its write fails.
        EXPECT_TRUE(w.modo_triangulacion && w.modo_delaunay && !w.flag);
    }
    // The missing parent directory is not created by either save.
    EXPECT_FALSE(QFile::exists(Ruta("no-existe")));
}

// ---------------------------------------------------------- triangulation files


TEST_F(ComandosFicheros, ReadingTrianglesSwitchesToFileTriangulationMode)
{
    // The earlier triangle must be replaced by the file's triangles, not kept alongside them.
    v.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
    v.modo_delaunay = true;
    // The second line has blanks and a '+' sign around its numbers, and both are accepted.
    dlg_->ficheros = {Escribir("t.txt", "10#20#30#40#50#60\r\n -1 # +2 #3#4#5#6\r\n")};
    ui::LeerTriangulacion(v, QLocale::c());

    ASSERT_EQ(dlg_->mostrados.size(), 1u);
    EXPECT_EQ(dlg_->mostrados[0].tipo, DialogoMostrado::Tipo::Abrir);
    EXPECT_EQ(dlg_->mostrados[0].filtro, kFiltroTriangulacion);
    // Each line of six integers becomes one triangle of three points, each given size 3.
    EXPECT_EQ(puntosConTamanos(v.triangulos), (std::vector<std::vector<Punto>>{{{10, 20, 3}, {30, 40, 3}, {50, 60, 3}},
                                                              {{-1, 2, 3}, {3, 4, 3}, {5, 6, 3}}}));
    EXPECT_TRUE(v.modo_triangulacion);
    EXPECT_FALSE(v.modo_delaunay);
    EXPECT_TRUE(v.flag);
    EXPECT_EQ(v.muestras, 1);
    // Reading a file does not ask for a Delaunay recomputation.
    EXPECT_EQ(v.recalculos, 0);
}

TEST_F(ComandosFicheros, EmptyTriangulationFileEmptiesTheListAndSwitchesMode)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
    dlg_->ficheros = {Escribir("vacio.txt", "")};
    ui::LeerTriangulacion(v, QLocale::c());
    // An empty file still counts as read: the list is emptied and the mode switched, with no
    // message.
    EXPECT_TRUE(v.triangulos.empty());
    EXPECT_TRUE(v.modo_triangulacion);
    EXPECT_EQ(v.muestras, 1);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(ComandosFicheros, TriangleWithRepeatedVertexKeepsTwoPoints)
{
    dlg_->ficheros = {Escribir("t.txt", "1#2#1#2#5#6\n")};
    ui::LeerTriangulacion(v, QLocale::c());
    // The triangle whose second vertex repeats its first is kept with two points rather than
    // refused.
    EXPECT_EQ(puntosConTamanos(v.triangulos), (std::vector<std::vector<Punto>>{{{1, 2, 3}, {5, 6, 3}}}));
}

TEST_F(ComandosFicheros, BadTriangulationLineStopsReadingAndKeepsEarlierTriangles)
{
    // Unlike point files, only plain integers are accepted. Decimals, exponents, group separators,
    // nan, a missing or seventh field, a blank line, and 2147483648, one past the largest 32-bit
    // int, each end the reading.
    const char* malas[] = {
        "1#2#10.5#4#5#6",    // decimal number
        "1#2#3#4#5#6#7",     // seventh field
        "1#2#3#4#5",         // fewer than five '#'
        "",                  // blank line
        "1#2#3#4#5#1e3",     // exponent
        "1#2#1,000#4#5#6",   // group separator
        "1#2#3#4#2147483648#6",
        "nan#2#3#4#5#6",
    };
    for (const char* mala : malas) {
        SCOPED_TRACE(mala);
        ConDialogosGuionados d;
        VentanaFalsa w;
        w.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
        w.modo_delaunay = true;
        // The bad line sits between two good triangles, so the expected result shows that reading
        // stops there and does not skip the line.
        d->ficheros = {Escribir("mala.txt", QByteArray("1#2#3#4#5#6\r\n") + mala + "\r\n7#8#9#10#11#12\r\n")};
        ui::LeerTriangulacion(w, QLocale::c());
        // Triangles read before the bad line replace the old list, but the window stays in its
        // earlier mode.
        EXPECT_EQ(puntosConTamanos(w.triangulos), (std::vector<std::vector<Punto>>{{{1, 2, 3}, {3, 4, 3}, {5, 6, 3}}}));
        ASSERT_EQ(d->textos(), std::vector<QString>{kErrorFichero});
        EXPECT_EQ(d->mostrados.back().titulo, kTituloError);
        EXPECT_EQ(d->mostrados.back().icono, ui::Icono::Error);
        EXPECT_FALSE(w.modo_triangulacion);
        EXPECT_TRUE(w.modo_delaunay);
        EXPECT_FALSE(w.flag);
        EXPECT_EQ(w.muestras, 0);
    }
}

TEST_F(ComandosFicheros, MissingTriangulationFileChangesNothing)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
    dlg_->ficheros = {Ruta("no-existe.txt")};
    ui::LeerTriangulacion(v, QLocale::c());
    EsperarErrorDeFichero();
    // Opening fails before the list is touched, so the earlier triangle stays.
    EXPECT_EQ(v.triangulos.size(), 1u);
    EXPECT_FALSE(v.modo_triangulacion);
    EXPECT_EQ(v.muestras, 0);
}

TEST_F(ComandosFicheros, CancelledTriangulationDialogsChangeNothing)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
    v.modo_delaunay = true;
    v.delaunay = {listaConTamanos({{1, 2, 3}, {5, 2, 3}, {3, 4, 3}})};
    // Cancels both the open dialog and the save dialog.
    dlg_->ficheros = {"", ""};
    ui::LeerTriangulacion(v, QLocale::c());
    EXPECT_EQ(v.triangulos.size(), 1u);
    ui::GuardarDelaunay(v, QLocale::c());
    EXPECT_EQ(dlg_->mostrados.size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(v.modo_delaunay);
    EXPECT_FALSE(v.modo_triangulacion);
}

TEST_F(ComandosFicheros, DelaunayIsSavedOnlyInDelaunayModeWithTriangles)
{
    v.delaunay = {listaConTamanos({{1, 2, 3}, {5, 2, 3}, {3, 4, 3}})};
    dlg_->ficheros = {Ruta("d.txt")};
    // Outside Delaunay mode nothing happens: no recomputation and no dialog.
    ui::GuardarDelaunay(v, QLocale::c());  // not in Delaunay mode
    EXPECT_EQ(v.recalculos, 0);
    EXPECT_TRUE(dlg_->mostrados.empty());

    v.modo_delaunay = true;
    // In Delaunay mode the triangles are recomputed first, and with none the save dialog is never
    // shown.
    v.delaunay.clear();  // fewer than 3 clicked points: no triangle
    ui::GuardarDelaunay(v, QLocale::c());
    EXPECT_EQ(v.recalculos, 1);
    EXPECT_TRUE(dlg_->mostrados.empty());
    EXPECT_FALSE(QFile::exists(Ruta("d.txt")));
}

class DelaunayEnLocale : public ComandosFicheros, public ::testing::WithParamInterface<QLocale> {};

TEST_P(DelaunayEnLocale, SavedTrianglesReadBackUnchanged)
{
    // Triangle coordinates are written as whole integers, with no exponent even for 1234567 and
    // -2000000, so the file reads back exactly in either locale.
    const std::vector<std::vector<Punto>> triangulos = {
        {{100, 180, 3}, {110, 150, 3}, {130, 220, 3}},
        {{-40, 0, 3}, {1234567, 7, 3}, {3, -2000000, 3}},
    };
    v.modo_triangulacion = true;
    v.modo_delaunay = true;
    // Replaced by the recomputation, so it must not show up in the saved file.
    v.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));  // replaced by the recomputation
    for (const auto& t : triangulos)
        v.delaunay.push_back(listaConTamanos(t));
    const QString ruta = Ruta("delaunay.txt");
    dlg_->ficheros = {ruta};
    ui::GuardarDelaunay(v, GetParam());

    EXPECT_EQ(v.recalculos, 1);
    ASSERT_EQ(dlg_->mostrados.size(), 1u);
    EXPECT_EQ(dlg_->mostrados[0].tipo, DialogoMostrado::Tipo::Guardar);
    EXPECT_EQ(dlg_->mostrados[0].filtro, kFiltroDelaunay);
    EXPECT_EQ(Contenido(ruta), "100#180#110#150#130#220\r\n-40#0#1234567#7#3#-2000000\r\n");
    // Saving triangles neither repaints nor changes the mode.
    EXPECT_EQ(v.repintados + v.muestras, 0);

    VentanaFalsa otra;
    dlg_->ficheros = {ruta};
    ui::LeerTriangulacion(otra, GetParam());
    EXPECT_EQ(puntosConTamanos(otra.triangulos), triangulos);
    EXPECT_TRUE(Mensajes().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, DelaunayEnLocale, ::testing::Values(QLocale::c(), kEs),
                         [](const auto& info) { return info.param.name() == "C" ? "C" : "Spanish"; });

// ------------------------------------------------ bad input, hangs and failed saves

// Runs `accion` and ends the test program when it has not returned within a
// generous limit, so that a command that hangs fails its test instead of
// holding the test run. It measures nothing: a command that returns is never
// waited for.
template <typename F>
void SinColgarse(F&& accion)
{
    std::mutex m;
    std::condition_variable cv;
    bool hecho = false;
    // wait_for with a predicate ignores spurious wakeups. _Exit ends the process without running
    // destructors or atexit handlers, since the thread running accion cannot be stopped or joined.
    std::thread vigia([&] {
        std::unique_lock<std::mutex> l(m);
        if (!cv.wait_for(l, std::chrono::seconds(60), [&] { return hecho; })) {
            std::fprintf(stderr, "the file command hung\n");
            std::_Exit(EXIT_FAILURE);
        }
    });
    accion();
    {
        // hecho is set under the lock so the watcher cannot check the predicate, miss the change
        // and then sleep out the whole limit.
        std::lock_guard<std::mutex> l(m);
        hecho = true;
    }
    cv.notify_one();
    vigia.join();
}

TEST_F(ComandosFicheros, MoreThanTenBadLinesRefuseThePointFileAndKeepTheWindow)
{
    // A megabyte of bytes from a fixed seed, so every run gets the same content.
    QByteArray aleatorio(1 << 20, '\0');
    std::mt19937 gen(12345);
    for (char& c : aleatorio)
        c = static_cast<char>(gen());
    // Builds one good line and then the given number of bad lines, each followed by a good line
    // "i#9#3" unless malaAlFinal. For example conMalas(2, false) is "1#2#3", "x#0#3", "0#9#3",
    // "x#1#3", "1#9#3", each ending in CRLF.
    auto conMalas = [](int malas, bool malaAlFinal) {
        QByteArray t = "1#2#3\r\n";
        for (int i = 0; i < malas; ++i)
            t += "x#" + QByteArray::number(i) + "#3\r\n" + (malaAlFinal ? "" : QByteArray::number(i) + "#9#3\r\n");
        return t;
    };
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        int conversiones;  // "Error en la conversión" boxes
        bool rechazado;
        std::vector<Punto> puntos;  // when loaded
    };
    // The point expected from the first good line plus (i, 9, 3) for i from 0 to 9, which is what
    // conMalas(10, false) loads.
    std::vector<Punto> diezBuenos = {{1, 2, 3}};
    for (int i = 0; i < 10; ++i)
        diezBuenos.push_back({static_cast<float>(i), 9, 3});
    // Ten bad lines are tolerated and the eleventh refuses the whole file. The eleventh line gets
    // kDemasiadasLineas instead of a conversion box, and the window keeps the sample uncleared, so
    // the whole file is checked before the window is cleared.
    const Caso casos[] = {
        {"ten bad lines load the good ones", conMalas(10, false), 10, false, diezBuenos},
        {"ten bad lines at the end", conMalas(10, true), 10, false, {{1, 2, 3}}},
        {"eleven bad lines", conMalas(11, false), 10, true, {}},
        {"the eleventh bad line is the last line", conMalas(11, true), 10, true, {}},
        {"a megabyte of random bytes", aleatorio, 10, true, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ConDialogosGuionados d;
        VentanaFalsa w;
        CargarSobreLaMuestra(w, *d, caso.contenido);

        std::vector<QString> esperados(static_cast<std::size_t>(caso.conversiones), kConversion);
        if (caso.rechazado)
            esperados.push_back(kDemasiadasLineas);
        ASSERT_EQ(d->textos(), esperados);
        SinCursorEnDialogos(*d);
        if (caso.rechazado) {
            EXPECT_EQ(d->mostrados.back().titulo, kTituloError);
            EXPECT_EQ(d->mostrados.back().icono, ui::Icono::Error);
            EXPECT_EQ(puntosConTamanos(w.puntos), kMuestra);
            EXPECT_EQ(w.limpiezas + w.repintados, 0);
        } else {
            EXPECT_EQ(puntosConTamanos(w.puntos), caso.puntos);
            EXPECT_EQ(w.limpiezas, 1);
            EXPECT_EQ(w.repintados, 2);
            EXPECT_TRUE(w.ocupadoAlLimpiar) << "the points are loaded under the busy cursor";
        }
    }
}

TEST_F(ComandosFicheros, TrianglesAreReadUnderTheBusyCursorAndItIsDownForTheMessage)
{
    // A good file and one that ends in a bad line. Both keep the one triangle read, with the list
    // reached under the busy cursor.
    for (const QByteArray& contenido : {QByteArray("1#2#3#4#5#6\r\n"), QByteArray("1#2#3#4#5#6\r\nx\r\n")}) {
        ConDialogosGuionados d;
        VentanaFalsa w;
        d->ficheros = {Escribir("t.txt", contenido)};
        ui::LeerTriangulacion(w, QLocale::c());
        EXPECT_TRUE(w.ocupadoConTriangulos);
        EXPECT_EQ(w.triangulos.size(), 1u);
        SinCursorEnDialogos(*d);
    }
}

// Only regular files are read: a named pipe would hold the window until some
// other program writes to it; a device is not a point file; /proc/self/mem
// is a regular file that cannot be read from its start.
TEST_F(ComandosFicheros, WhatIsNotAReadableRegularFileIsRefusedAtOnce)
{
    const QString fifo = Ruta("tuberia");
    // mkfifo makes a named pipe, and opening it blocking would wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString enlaceAFifo = Ruta("enlace-a-tuberia.ch");
    // A link with a point-file name, so following links must not let the pipe through.
    ASSERT_TRUE(QFile::link(fifo, enlaceAFifo));
    const QString fuentes[] = {fifo, enlaceAFifo, "/dev/null", "/proc/self/mem", dir.path()};

    const std::pair<const char*, Lector> lectores[] = {
        {"Cargar distribución", Cargar},
        {"Leer de fichero", LeerTriangulos},
    };
    for (const auto& [orden, leer] : lectores)
        for (const QString& fuente : fuentes) {
            SCOPED_TRACE(std::string(orden) + " " + fuente.toStdString());
            ConDialogosGuionados d;
            VentanaFalsa w;
            w.puntos = listaConTamanos(kMuestra);
            w.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
            d->ficheros = {fuente};
            // Run under the watchdog so that a reader blocked on the pipe ends the run instead of
            // holding it.
            SinColgarse([&] { leer(w); });

            ASSERT_EQ(d->textos(), std::vector<QString>{kErrorFichero});
            EXPECT_EQ(d->mostrados.back().titulo, kTituloError);
            EXPECT_EQ(d->mostrados.back().icono, ui::Icono::Error);
            SinCursorEnDialogos(*d);
            EXPECT_EQ(puntosConTamanos(w.puntos), kMuestra);
            EXPECT_EQ(w.triangulos.size(), 1u);
            // Each refused source leaves both the points and the triangles as they were, with no
            // clear, repaint or mode switch.
            EXPECT_EQ(w.limpiezas + w.repintados + w.muestras, 0);
        }
}

TEST_F(ComandosFicheros, ALinkToARegularFileIsRead)
{
    const QString enlace = Ruta("enlace.ch");
    // The link target is an ordinary file, so following the link is accepted.
    ASSERT_TRUE(QFile::link(Escribir("puntos.ch", "1#2#3\r\n"), enlace));
    dlg_->ficheros = {enlace};
    ui::CargarDistribucion(v, QLocale::c());
    EXPECT_EQ(puntosConTamanos(v.puntos), (std::vector<Punto>{{1, 2, 3}}));
    EXPECT_TRUE(Mensajes().empty());
}

// A loaded point list keeps its own settings: the window's rule on repeats,
// its step cursor, exit state and merge flag.
TEST_F(ComandosFicheros, LoadedPointsKeepTheSettingsOfTheWindowsList)
{
    v.puntos = listaConTamanos(kMuestra);
    // Repeats are allowed here, so the second "1#2" line is kept, unlike the default case in the
    // table of unreadable lines.
    v.puntos.setRepetidos(true);
    // Two steps move the step cursor to 2, which must survive the load.
    v.puntos.Next();
    v.puntos.Next();
    v.puntos.setEstadoSalida(2);
    v.puntos.interseccionRealizada = false;
    dlg_->ficheros = {Escribir("repetidos.ch", "1#2#3\r\n1#2#9\r\n5#6#7\r\n")};
    ui::CargarDistribucion(v, QLocale::c());
    EXPECT_EQ(puntosConTamanos(v.puntos), (std::vector<Punto>{{1, 2, 3}, {1, 2, 9}, {5, 6, 7}}));
    EXPECT_TRUE(v.puntos.getRepetidos());
    EXPECT_EQ(v.puntos.getPasoAnimacion(), 2);
    EXPECT_EQ(v.puntos.getEstadoSalida(), 2);
    EXPECT_FALSE(v.puntos.interseccionRealizada);
}

// Hooks into the reading of files for the scope.
class ConGancho {
public:
    // InstalarGanchoDeLectura returns the hook it replaces. The destructor puts that one back, so
    // hooks nest and none outlives its test case.
    explicit ConGancho(ui::GanchoDeLectura gancho)
        : anterior_(ui::InstalarGanchoDeLectura(std::move(gancho)))
    {
    }
    ~ConGancho() { ui::InstalarGanchoDeLectura(std::move(anterior_)); }
    // Copying is deleted so that the previous hook cannot be reinstalled twice.
    ConGancho(const ConGancho&) = delete;
    ConGancho& operator=(const ConGancho&) = delete;

private:
    ui::GanchoDeLectura anterior_;
};

// Files far larger than what decides their outcome are read no further: the
// eleventh bad line refuses a point file, the first bad line stops a
// triangulation.
TEST_F(ComandosFicheros, ReadingEndsAtTheLineThatDecidesTheOutcome)
{
    // Eight megabytes from a fixed seed.
    QByteArray aleatorio(8 << 20, '\0');
    std::mt19937 gen(4321);
    for (char& c : aleatorio)
        c = static_cast<char>(gen());
    // 200000 good lines after the deciding line, so reading past it would show up in the line
    // count.
    const QByteArray buenos = QByteArray("1#2#3\r\n").repeated(200000);
    const QByteArray triangulos = QByteArray("1#2#3#4#5#6\r\n").repeated(200000);
    struct Caso {
        const char* nombre;
        Lector leer;
        QByteArray contenido;
        // For the point file with eleven bad lines this is the good first line plus the eleven,
        // twelve in all. For the random bytes the first eleven lines are expected to be all bad.
        int lineas;  // handed on by the reading
        QString ultimo;  // message
    };
    const Caso casos[] = {
        {"point file of random bytes", Cargar, aleatorio, 11, kDemasiadasLineas},
        {"point file with eleven bad lines first", Cargar, "1#2#3\r\n" + QByteArray("x\r\n").repeated(11) + buenos, 12,
         kDemasiadasLineas},
        {"triangulation of random bytes", LeerTriangulos, aleatorio, 1, kErrorFichero},
        {"triangulation with a bad second line", LeerTriangulos, "1#2#3#4#5#6\r\nx\r\n" + triangulos, 2, kErrorFichero},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        int lineas = 0;
        // Counts every line the reader passes to the hook.
        ConGancho gancho([&lineas](QStringView) { ++lineas; });
        ConDialogosGuionados d;
        VentanaFalsa w;
        d->ficheros = {Escribir("grande", caso.contenido)};
        caso.leer(w);
        EXPECT_EQ(lineas, caso.lineas);
        ASSERT_FALSE(d->textos().empty());
        EXPECT_EQ(d->textos().back(), caso.ultimo);
    }
}

// An allocation that fails while a file is read stands for any: the file is
// reported as one that cannot be read, alone, and the window stays exactly as
// it was, even after good and bad lines had been taken in.
TEST_F(ComandosFicheros, RunningOutOfMemoryWhileReadingIsReportedAndChangesNothing)
{
    // Throws on the line "sin memoria" to stand for an allocation failing anywhere in the read.
    ConGancho gancho([](QStringView linea) {
        if (linea == u"sin memoria")
            throw std::bad_alloc();
    });
    // Each reader is tried with the failure first and after lines already taken in. The second
    // point case has an 'x' line before the failure, yet only kErrorFichero is expected, so no
    // conversion box is shown before reading ends.
    const std::pair<Lector, QByteArray> casos[] = {
        {Cargar, "sin memoria\r\n1#2#3\r\n"},
        {Cargar, "1#2#3\r\nx\r\n4#5#6\r\nsin memoria\r\n7#8#9\r\n"},
        {LeerTriangulos, "sin memoria\r\n1#2#3#4#5#6\r\n"},
        {LeerTriangulos, "1#2#3#4#5#6\r\n7#8#9#10#11#12\r\nsin memoria\r\n"},
    };
    for (const auto& [leer, contenido] : casos) {
        SCOPED_TRACE(contenido.toStdString());
        ConDialogosGuionados d;
        VentanaFalsa w;
        w.puntos = listaConTamanos(kMuestra);
        w.triangulos.push_back(std::make_unique<ListOfPoints>(listaConTamanos({{9, 9, 3}})));
        w.modo_delaunay = true;
        d->ficheros = {Escribir("sin-memoria", contenido)};
        leer(w);

        ASSERT_EQ(d->textos(), std::vector<QString>{kErrorFichero});
        EXPECT_EQ(d->mostrados.back().titulo, kTituloError);
        EXPECT_EQ(d->mostrados.back().icono, ui::Icono::Error);
        SinCursorEnDialogos(*d);
        EXPECT_EQ(puntosConTamanos(w.puntos), kMuestra);
        EXPECT_EQ(puntosConTamanos(w.triangulos), (std::vector<std::vector<Punto>>{{{9, 9, 3}}}));
        EXPECT_EQ(w.limpiezas + w.repintados + w.muestras, 0);
        EXPECT_TRUE(w.modo_delaunay);
        // The earlier mode survives, and neither the mode nor flag is set by a read that failed.
        EXPECT_FALSE(w.modo_triangulacion || w.flag);
    }
}

// A file-size limit for the scope, with SIGXFSZ ignored so that a write past
// it fails (as on a full disk) instead of ending the program.
class LimiteDeTamano {
public:
    // Only the soft limit is changed. The hard limit stays as it was, so the destructor can
    // restore the saved values.
    explicit LimiteDeTamano(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
        // Keeps the previous handler so the destructor can put it back.
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LimiteDeTamano()
    {
        ::setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    LimiteDeTamano(const LimiteDeTamano&) = delete;
    LimiteDeTamano& operator=(const LimiteDeTamano&) = delete;

private:
    rlimit anterior_{};
    void (*senal_)(int) = SIG_DFL;
};

// The three saves share one writer: a save that fails leaves no trace, and a
// file it was to replace keeps its contents.
TEST_F(ComandosFicheros, FailedSavesReportAndKeepTheOldFile)
{
    using Guardado = void (*)(VentanaFalsa&);
    // GuardarImagen takes only the owner widget and the image, so the image case builds its own
    // picture.
    const std::pair<const char*, Guardado> guardados[] = {
        {"Guardar distribución", [](VentanaFalsa& w) { ui::GuardarDistribucion(w, QLocale::c()); }},
        {"Guardar Delaunay en fichero", [](VentanaFalsa& w) { ui::GuardarDelaunay(w, QLocale::c()); }},
        {"Guardar como imagen",
         [](VentanaFalsa& w) {
             QImage imagen(200, 200, QImage::Format_RGB888);
             imagen.fill(Qt::green);
             ui::GuardarImagen(w.propietario(), imagen);
         }},
    };
    // Each writes over 4 KiB; the triangles less than Qt's write buffer.
    auto ventana = [](VentanaFalsa& w) {
        // 2000 points and 400 triangles give each save more data than the 4096-byte limit used
        // below.
        for (int i = 0; i < 2000; ++i)
            w.puntos.Add(static_cast<float>(i), static_cast<float>(i % 7), 3);
        w.modo_delaunay = true;
        for (int i = 0; i < 400; ++i)
            w.delaunay.push_back(listaConTamanos({{0, 0, 3}, {static_cast<float>(i), 1, 3}, {1, static_cast<float>(i), 3}}));
    };

    // Old contents that each failed save must leave in place.
    const QByteArray viejo = "1#2#3\r\n";
    for (const auto& [orden, guardar] : guardados) {
        SCOPED_TRACE(orden);
        {
            SCOPED_TRACE("the writing stops part-way");
            ConDialogosGuionados d;
            VentanaFalsa w;
            ventana(w);
            // A folder of its own, so the listing below shows any stray file a failed save left
            // behind.
            QTemporaryDir carpeta;
            const QString destino = carpeta.filePath("viejo");
            QFile f(destino);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(viejo);
            f.close();
            d->ficheros = {destino};
            {
                // The limit lasts only for the save, so reading back and listing the folder are
                // not limited.
                LimiteDeTamano limite(4096);
                guardar(w);
            }
            EXPECT_EQ(d->textos(), std::vector<QString>{kNoSeEscribio});
            EXPECT_EQ(Contenido(destino).toStdString(), viejo.toStdString());
            // Hidden files are listed too, so a leftover temporary file would show up next to
            // "viejo".
            EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"viejo"});
        }
        // A new name in /proc's root, and a file of /proc that may be written
        // but not replaced.
        for (const QString& destino : {QStringLiteral("/proc/nuevo"), QStringLiteral("/proc/self/comm")}) {
            SCOPED_TRACE(destino.toStdString());
            ConDialogosGuionados d;
            VentanaFalsa w;
            ventana(w);
            // Taken before the save to show afterwards that a write the system refused changed
            // nothing. For the new name the read fails and this is empty.
            const QByteArray antes = Contenido(destino);
            d->ficheros = {destino};
            SinColgarse([&] { guardar(w); });
            EXPECT_EQ(d->textos(), std::vector<QString>{kNoSeEscribio});
            EXPECT_EQ(d->mostrados.back().titulo, kTituloError);
            EXPECT_EQ(d->mostrados.back().icono, ui::Icono::Error);
            EXPECT_EQ(Contenido(destino), antes);
        }
    }
    // The failed save into /proc's root created no file there.
    EXPECT_FALSE(QFile::exists("/proc/nuevo"));
}

}  // namespace
