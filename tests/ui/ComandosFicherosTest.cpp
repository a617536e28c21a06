#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/files/ComandosFicheros.h"
#include "tests/ui/support/DialogosGuionados.h"

using ui::test::ConDialogosGuionados;
using ui::test::DialogoMostrado;

namespace {

const QLocale kEs(QLocale::Spanish, QLocale::Spain);

// A window reduced to the items the file commands use, counting what they do.
class VentanaFalsa : public ui::VentanaConPuntos, public ui::VentanaConTriangulacion {
public:
    QWidget* propietario() override { return &widget; }
    ListOfPoints& puntosDeFichero() override { return puntos; }
    void LimpiarPanel() override
    {
        puntos.Clear();
        ++limpiezas;
        ++repintados;
    }
    void RepintarPanel() override { ++repintados; }

    std::vector<std::unique_ptr<ListOfPoints>>& listaTriangulos() override { return triangulos; }
    bool EnModoDelaunay() const override { return modo_delaunay; }
    void MostrarTriangulosDeFichero() override
    {
        modo_delaunay = false;
        modo_triangulacion = true;
        flag = true;
        ++muestras;
    }
    void TriangulacionDelaunay() override
    {
        ++recalculos;
        triangulos.clear();
        for (const ListOfPoints& t : delaunay)
            triangulos.push_back(std::make_unique<ListOfPoints>(t));
    }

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
    int recalculos = 0;
};

struct Punto {
    float x, y, r;
    bool operator==(const Punto&) const = default;
    friend void PrintTo(const Punto& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ", " << p.r << ')'; }
};

std::vector<Punto> Puntos(const ListOfPoints& l)
{
    std::vector<Punto> v;
    for (auto it = l.getIterator(); it != l.getEnd(); ++it)
        v.push_back({it->punto.x(), it->punto.y(), it->r});
    return v;
}

ListOfPoints Lista(const std::vector<Punto>& puntos)
{
    ListOfPoints l;
    for (const Punto& p : puntos)
        l.Add(p.x, p.y, p.r);
    return l;
}

const std::vector<Punto> kMuestra = {
    {100, 180, 3}, {110, 150, 3}, {130, 220, 3}, {140, 240, 3}, {160, 210, 3}, {170, 130, 3},
    {180, 100, 3}, {190, 200, 3}, {210, 140, 3}, {250, 190, 3}, {260, 170, 3},
};

const QString kConversion = QString::fromUtf8("Error en la conversión");
const QString kErrorFichero = QString::fromUtf8("Se produjo un error en el fichero de triangulación");

class ComandosFicheros : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    QString Escribir(const QString& nombre, const QByteArray& contenido) const
    {
        QFile f(Ruta(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return f.fileName();
    }

    static QByteArray Contenido(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The message boxes shown so far, in order.
    std::vector<DialogoMostrado> Mensajes() const
    {
        std::vector<DialogoMostrado> m;
        for (const DialogoMostrado& d : dlg_->mostrados)
            if (d.tipo == DialogoMostrado::Tipo::Mensaje)
                m.push_back(d);
        return m;
    }

    void EsperarErrorDeFichero() const
    {
        const auto m = Mensajes();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].texto, kErrorFichero);
        EXPECT_EQ(m[0].titulo, "Error");
        EXPECT_EQ(m[0].icono, ui::Icono::Error);
    }

    QTemporaryDir dir;
    mutable ConDialogosGuionados dlg_;
    VentanaFalsa v;
};

// ---------------------------------------------------------------- point files

class DistribucionEnLocale : public ComandosFicheros, public ::testing::WithParamInterface<QLocale> {};

TEST_P(DistribucionEnLocale, SamplePointsRoundTrip)
{
    const QString ruta = Ruta("muestra.ch");
    v.puntos = Lista(kMuestra);
    dlg_->ficheros = {ruta};
    ui::GuardarDistribucion(v, GetParam());

    ASSERT_EQ(dlg_->mostrados.size(), 1u);
    EXPECT_EQ(dlg_->mostrados[0].tipo, DialogoMostrado::Tipo::Guardar);
    EXPECT_EQ(dlg_->mostrados[0].filtro, "Archivos de cierre convexo (*.ch)");
    const QByteArray escrito = Contenido(ruta);
    EXPECT_TRUE(escrito.startsWith("100#180#3\r\n110#150#3\r\n"));
    EXPECT_TRUE(escrito.endsWith("\r\n260#170#3\r\n"));
    EXPECT_EQ(escrito.count("\r\n"), 11);
    EXPECT_EQ(escrito.count('\n'), 11);
    EXPECT_EQ(v.repintados, 0);

    VentanaFalsa otra;
    otra.puntos.Add(1, 2, 5);
    dlg_->ficheros = {ruta};
    ui::CargarDistribucion(otra, GetParam());
    EXPECT_EQ(Puntos(otra.puntos), kMuestra);
    EXPECT_EQ(otra.limpiezas, 1);
    EXPECT_EQ(otra.repintados, 2);  // the clear, then the points read
    EXPECT_EQ(dlg_->mostrados.back().tipo, DialogoMostrado::Tipo::Abrir);
    EXPECT_EQ(dlg_->mostrados.back().filtro, "Archivos de cierre convexo (*.ch)");
    EXPECT_TRUE(Mensajes().empty());
}

TEST_P(DistribucionEnLocale, FractionalAndLargeNumbersRoundTrip)
{
    const std::vector<Punto> puntos = {{0.5f, -1.25f, 2.5f}, {12345678.0f, 0.00001f, 3}, {-7, 1234567, 4}};
    const QString ruta = Ruta("decimales.ch");
    v.puntos = Lista(puntos);
    dlg_->ficheros = {ruta, ruta};
    ui::GuardarDistribucion(v, GetParam());
    const QString texto = QString::fromUtf8(Contenido(ruta));
    const QString d = GetParam().decimalPoint();
    EXPECT_EQ(texto, "0" + d + "5#-1" + d + "25#2" + d + "5\r\n1" + d + "234568E+07#1E-05#3\r\n-7#1234567#4\r\n");

    ui::CargarDistribucion(v, GetParam());
    EXPECT_EQ(Puntos(v.puntos), (std::vector<Punto>{{0.5f, -1.25f, 2.5f}, {12345680, 0.00001f, 3}, {-7, 1234567, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Locales, DistribucionEnLocale, ::testing::Values(QLocale::c(), kEs),
                         [](const auto& info) { return info.param.name() == "C" ? "C" : "Spanish"; });

TEST_F(ComandosFicheros, EmptyPointListShowsNoDialogAndWritesNothing)
{
    dlg_->ficheros = {Ruta("vacio.ch")};
    ui::GuardarDistribucion(v, QLocale::c());
    EXPECT_TRUE(dlg_->mostrados.empty());
    EXPECT_FALSE(QFile::exists(Ruta("vacio.ch")));
}

TEST_F(ComandosFicheros, CancelledDialogsChangeNothing)
{
    v.puntos = Lista(kMuestra);
    dlg_->ficheros = {"", ""};
    ui::GuardarDistribucion(v, QLocale::c());
    ui::CargarDistribucion(v, QLocale::c());
    EXPECT_EQ(dlg_->mostrados.size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(Puntos(v.puntos), kMuestra);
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
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ConDialogosGuionados d;
        VentanaFalsa w;
        w.puntos = Lista(kMuestra);
        d->ficheros = {Escribir("caso.ch", caso.contenido)};
        ui::CargarDistribucion(w, QLocale::c());
        EXPECT_EQ(Puntos(w.puntos), caso.puntos);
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
    v.puntos = Lista(kMuestra);
    dlg_->ficheros = {Escribir("es.ch", "1,5#2,25#3\r\n1.5#1.000#3\r\n1,5#2#3,5.\r\n")};
    ui::CargarDistribucion(v, kEs);
    EXPECT_EQ(Puntos(v.puntos), (std::vector<Punto>{{1.5f, 2.25f, 3}, {15, 1000, 3}}));
    EXPECT_EQ(dlg_->textos(), std::vector<QString>{kConversion});
}

TEST_F(ComandosFicheros, MissingPointFileKeepsThePoints)
{
    v.puntos = Lista(kMuestra);
    dlg_->ficheros = {Ruta("no-existe.ch")};
    ui::CargarDistribucion(v, QLocale::c());
    EsperarErrorDeFichero();
    EXPECT_EQ(Puntos(v.puntos), kMuestra);
    EXPECT_EQ(v.limpiezas, 0);
    EXPECT_EQ(v.repintados, 0);
}

TEST_F(ComandosFicheros, DirectoryChosenAsPointFileKeepsThePoints)
{
    v.puntos = Lista(kMuestra);
    dlg_->ficheros = {dir.path()};
    ui::CargarDistribucion(v, QLocale::c());
    EsperarErrorDeFichero();
    EXPECT_EQ(Puntos(v.puntos), kMuestra);
    EXPECT_EQ(v.limpiezas, 0);
}

TEST_F(ComandosFicheros, ReadOnlyFilesCanBeRead)
{
    const QString puntos = Escribir("solo-lectura.ch", "1#2#3\r\n");
    const QString triangulos = Escribir("solo-lectura.txt", "1#2#3#4#5#6\r\n");
    for (const QString& f : {puntos, triangulos})
        ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    dlg_->ficheros = {puntos, triangulos};
    ui::CargarDistribucion(v, QLocale::c());
    ui::LeerTriangulacion(v, QLocale::c());
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_EQ(Puntos(v.puntos), (std::vector<Punto>{{1, 2, 3}}));
    EXPECT_EQ(v.triangulos.size(), 1u);
}

TEST_F(ComandosFicheros, ExistingFileIsReplacedWhole)
{
    const QString ruta = Escribir("viejo.ch", QByteArray(500, 'x'));
    v.puntos.Add(1, 2, 3);
    dlg_->ficheros = {ruta};
    ui::GuardarDistribucion(v, QLocale::c());
    EXPECT_EQ(Contenido(ruta), "1#2#3\r\n");
}

TEST_F(ComandosFicheros, UnwritableTargetIsReportedAndChangesNothing)
{
    const QString destinos[] = {Ruta("no-existe/puntos.ch"), dir.path()};
    for (const QString& destino : destinos) {
        SCOPED_TRACE(destino.toStdString());
        ConDialogosGuionados d;
        VentanaFalsa w;
        w.puntos = Lista(kMuestra);
        w.modo_triangulacion = true;
        w.modo_delaunay = true;
        w.delaunay = {Lista({{1, 2, 3}, {5, 2, 3}, {3, 4, 3}})};
        d->ficheros = {destino, destino};
        ui::GuardarDistribucion(w, QLocale::c());
        ui::GuardarDelaunay(w, QLocale::c());
        ASSERT_EQ(d->textos(), (std::vector<QString>{"No se pudo escribir el fichero", "No se pudo escribir el fichero"}));
        for (const DialogoMostrado& m : d->mostrados)
            if (m.tipo == DialogoMostrado::Tipo::Mensaje) {
                EXPECT_EQ(m.titulo, "Error");
                EXPECT_EQ(m.icono, ui::Icono::Error);
            }
        EXPECT_EQ(Puntos(w.puntos), kMuestra);
        EXPECT_EQ(w.repintados + w.limpiezas + w.muestras, 0);
        EXPECT_TRUE(w.modo_triangulacion && w.modo_delaunay && !w.flag);
    }
    EXPECT_FALSE(QFile::exists(Ruta("no-existe")));
}

// ---------------------------------------------------------- triangulation files

std::vector<std::vector<Punto>> Triangulos(const VentanaFalsa& w)
{
    std::vector<std::vector<Punto>> t;
    for (const auto& l : w.triangulos)
        t.push_back(Puntos(*l));
    return t;
}

TEST_F(ComandosFicheros, ReadingTrianglesSwitchesToFileTriangulationMode)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(Lista({{9, 9, 3}})));
    v.modo_delaunay = true;
    dlg_->ficheros = {Escribir("t.txt", "10#20#30#40#50#60\r\n -1 # +2 #3#4#5#6\r\n")};
    ui::LeerTriangulacion(v, QLocale::c());

    ASSERT_EQ(dlg_->mostrados.size(), 1u);
    EXPECT_EQ(dlg_->mostrados[0].tipo, DialogoMostrado::Tipo::Abrir);
    EXPECT_EQ(dlg_->mostrados[0].filtro, "Archivos de texto (*.txt)");
    EXPECT_EQ(Triangulos(v), (std::vector<std::vector<Punto>>{{{10, 20, 3}, {30, 40, 3}, {50, 60, 3}},
                                                              {{-1, 2, 3}, {3, 4, 3}, {5, 6, 3}}}));
    EXPECT_TRUE(v.modo_triangulacion);
    EXPECT_FALSE(v.modo_delaunay);
    EXPECT_TRUE(v.flag);
    EXPECT_EQ(v.muestras, 1);
    EXPECT_EQ(v.recalculos, 0);
}

TEST_F(ComandosFicheros, EmptyTriangulationFileEmptiesTheListAndSwitchesMode)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(Lista({{9, 9, 3}})));
    dlg_->ficheros = {Escribir("vacio.txt", "")};
    ui::LeerTriangulacion(v, QLocale::c());
    EXPECT_TRUE(v.triangulos.empty());
    EXPECT_TRUE(v.modo_triangulacion);
    EXPECT_EQ(v.muestras, 1);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(ComandosFicheros, TriangleWithRepeatedVertexKeepsTwoPoints)
{
    dlg_->ficheros = {Escribir("t.txt", "1#2#1#2#5#6\n")};
    ui::LeerTriangulacion(v, QLocale::c());
    EXPECT_EQ(Triangulos(v), (std::vector<std::vector<Punto>>{{{1, 2, 3}, {5, 6, 3}}}));
}

TEST_F(ComandosFicheros, BadTriangulationLineStopsReadingAndKeepsEarlierTriangles)
{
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
        w.triangulos.push_back(std::make_unique<ListOfPoints>(Lista({{9, 9, 3}})));
        w.modo_delaunay = true;
        d->ficheros = {Escribir("mala.txt", QByteArray("1#2#3#4#5#6\r\n") + mala + "\r\n7#8#9#10#11#12\r\n")};
        ui::LeerTriangulacion(w, QLocale::c());
        EXPECT_EQ(Triangulos(w), (std::vector<std::vector<Punto>>{{{1, 2, 3}, {3, 4, 3}, {5, 6, 3}}}));
        ASSERT_EQ(d->textos(), std::vector<QString>{kErrorFichero});
        EXPECT_EQ(d->mostrados.back().titulo, "Error");
        EXPECT_EQ(d->mostrados.back().icono, ui::Icono::Error);
        EXPECT_FALSE(w.modo_triangulacion);
        EXPECT_TRUE(w.modo_delaunay);
        EXPECT_FALSE(w.flag);
        EXPECT_EQ(w.muestras, 0);
    }
}

TEST_F(ComandosFicheros, MissingTriangulationFileChangesNothing)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(Lista({{9, 9, 3}})));
    dlg_->ficheros = {Ruta("no-existe.txt")};
    ui::LeerTriangulacion(v, QLocale::c());
    EsperarErrorDeFichero();
    EXPECT_EQ(v.triangulos.size(), 1u);
    EXPECT_FALSE(v.modo_triangulacion);
    EXPECT_EQ(v.muestras, 0);
}

TEST_F(ComandosFicheros, CancelledTriangulationDialogsChangeNothing)
{
    v.triangulos.push_back(std::make_unique<ListOfPoints>(Lista({{9, 9, 3}})));
    v.modo_delaunay = true;
    v.delaunay = {Lista({{1, 2, 3}, {5, 2, 3}, {3, 4, 3}})};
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
    v.delaunay = {Lista({{1, 2, 3}, {5, 2, 3}, {3, 4, 3}})};
    dlg_->ficheros = {Ruta("d.txt")};
    ui::GuardarDelaunay(v, QLocale::c());  // not in Delaunay mode
    EXPECT_EQ(v.recalculos, 0);
    EXPECT_TRUE(dlg_->mostrados.empty());

    v.modo_delaunay = true;
    v.delaunay.clear();  // fewer than 3 clicked points: no triangle
    ui::GuardarDelaunay(v, QLocale::c());
    EXPECT_EQ(v.recalculos, 1);
    EXPECT_TRUE(dlg_->mostrados.empty());
    EXPECT_FALSE(QFile::exists(Ruta("d.txt")));
}

class DelaunayEnLocale : public ComandosFicheros, public ::testing::WithParamInterface<QLocale> {};

TEST_P(DelaunayEnLocale, SavedTrianglesReadBackUnchanged)
{
    const std::vector<std::vector<Punto>> triangulos = {
        {{100, 180, 3}, {110, 150, 3}, {130, 220, 3}},
        {{-40, 0, 3}, {1234567, 7, 3}, {3, -2000000, 3}},
    };
    v.modo_triangulacion = true;
    v.modo_delaunay = true;
    v.triangulos.push_back(std::make_unique<ListOfPoints>(Lista({{9, 9, 3}})));  // replaced by the recomputation
    for (const auto& t : triangulos)
        v.delaunay.push_back(Lista(t));
    const QString ruta = Ruta("delaunay.txt");
    dlg_->ficheros = {ruta};
    ui::GuardarDelaunay(v, GetParam());

    EXPECT_EQ(v.recalculos, 1);
    ASSERT_EQ(dlg_->mostrados.size(), 1u);
    EXPECT_EQ(dlg_->mostrados[0].tipo, DialogoMostrado::Tipo::Guardar);
    EXPECT_EQ(dlg_->mostrados[0].filtro, QString::fromUtf8("Archivos de texto para triangulación (*.txt)"));
    EXPECT_EQ(Contenido(ruta), "100#180#110#150#130#220\r\n-40#0#1234567#7#3#-2000000\r\n");
    EXPECT_EQ(v.repintados + v.muestras, 0);

    VentanaFalsa otra;
    dlg_->ficheros = {ruta};
    ui::LeerTriangulacion(otra, GetParam());
    EXPECT_EQ(Triangulos(otra), triangulos);
    EXPECT_TRUE(Mensajes().empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, DelaunayEnLocale, ::testing::Values(QLocale::c(), kEs),
                         [](const auto& info) { return info.param.name() == "C" ? "C" : "Spanish"; });

}  // namespace
