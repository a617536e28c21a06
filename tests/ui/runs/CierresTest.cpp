// The staircase window's runs without the window: which messages each run
// leaves, in which order, and what it does to the lists it is given.
#include <gtest/gtest.h>

#include <QString>

#include <limits>
#include <memory>
#include <vector>

#include "tests/support/Listas.h"
#include "tests/support/Mensajes.h"
#include "tests/support/NombreDeCaso.h"
#include "ui/runs/Cierres.h"
#include "ui/runs/Direcciones.h"

using namespace ui::test;
using prueba::Coords;
using prueba::coords;
using prueba::lista;
using ui::IconoMensaje;
using ui::TiposDeCierre;

namespace {

// Eleven points, of which the ordinary hull keeps six; kEnvolventeMuestra lists them with the
// first repeated to close the hull.
const Coords kMuestra = {{100, 180}, {110, 150}, {130, 220}, {140, 240}, {160, 210}, {170, 130},
                         {180, 100}, {190, 200}, {210, 140}, {250, 190}, {260, 170}};
// The ordinary hull of the sample, closed by its first point.
const Coords kEnvolventeMuestra = {{100, 180}, {110, 150}, {180, 100}, {260, 170},
                                   {250, 190}, {140, 240}, {100, 180}};
// Six points whose opposite staircases cross more than twice, both with the
// orthogonal directions and with 0 and 90 picked.
const Coords kSinCruceDeEscaleras = {{120, 100}, {125, 117}, {124, 141}, {133, 178}, {138, 198}, {157, 196}};
// Three points whose orthogonal hull comes back empty without a failure.
const Coords kTresEnEscalera = {{0, 0}, {10, 5}, {20, 20}};
// A triangle of millions of units: its staircases reach the sweep limit.
const Coords kTrianguloEnorme = {{0, 0}, {2000000, 0}, {0, 2000000}};

// Designators must follow the members' declaration order (ortogonal, seleccion, todas). Members
// not named are left unticked, as the no-kind case built from {} shows.
constexpr TiposDeCierre kTodas{.todas = true};
constexpr TiposDeCierre kOrtogonal{.ortogonal = true};
constexpr TiposDeCierre kSeleccion{.seleccion = true};
constexpr TiposDeCierre kTres{.ortogonal = true, .seleccion = true, .todas = true};

// Appends a point with a NaN x. The cases expect the hull computation to fail on it with
// kErrorEnvolvente, which the case name calls an exception of the geometry library.
Coords conNaN(Coords c)
{
    c.emplace_back(std::numeric_limits<float>::quiet_NaN(), 5.0f);
    return c;
}

QString titulo(const ui::Mensaje& m)
{
    return QString::fromStdString(m.titulo);
}

std::vector<QString> textos(const std::vector<ui::Mensaje>& mensajes)
{
    std::vector<QString> t;
    for (const ui::Mensaje& m : mensajes)
        t.push_back(QString::fromStdString(m.texto));
    return t;
}

// What the window shows for a report: the messages in order, then the
// question when it is to be asked.
std::vector<QString> mostrado(const ui::InformeCierre& informe)
{
    std::vector<QString> t = textos(informe.mensajes);
    // The question goes last, after every message, so an expected list ends with
    // kPreguntaPasoAPaso exactly when preguntarPasoAPaso is set.
    if (informe.preguntarPasoAPaso)
        t.push_back(kPreguntaPasoAPaso);
    return t;
}

// Result lists default to empty; a test passes coordinates to give a list earlier contents, which
// a run must then replace or keep.
ListOfPoints resultado(const Coords& c = {})
{
    return lista(c, 3.0f, true);
}

// The staircase window's three normal-mode results.
struct Resultados {
    ListOfPoints todas = resultado();
    ListOfPoints ortogonal = resultado();
    ListOfPoints seleccion = resultado();

    // CalcularCierres fills the lists handed over here, and the tests read the results back from
    // these members afterwards.
    ui::ResultadosCierre operator()() { return {todas, ortogonal, seleccion}; }
};

struct CasoCierre {
    const char* nombre;
    Coords puntos;
    TiposDeCierre tipos;
    std::vector<int> angulos;
    std::vector<QString> esperados;
};

class MensajesDeCalcularCierres : public ::testing::TestWithParam<CasoCierre> {};

}  // namespace

TEST_P(MensajesDeCalcularCierres, InTheirOrder)
{
    const CasoCierre& c = GetParam();
    Resultados r;
    const ui::InformeCierre informe = ui::CalcularCierres(lista(c.puntos), c.tipos, c.angulos, r());
    EXPECT_EQ(mostrado(informe), c.esperados);
    // Every message is an information box; a failed hull's says "Error".
    for (const ui::Mensaje& m : informe.mensajes) {
        const QString texto = QString::fromStdString(m.texto);
        // Only the failed-hull message takes the error title; every message, that one included,
        // keeps the information icon.
        EXPECT_EQ(titulo(m), texto == kErrorEnvolvente ? kTituloError : kTituloInformacion)
            << texto.toStdString();
        EXPECT_EQ(m.icono, IconoMensaje::Informacion) << texto.toStdString();
    }
}

// The kinds run in the order ordinary, orthogonal, picked. A missing direction only adds its
// message, so the ordinary hull still lets the question be asked. A failed merge adds its message
// and the run goes on, while a failed hull ends the run with no question. A single picked angle
// gives kUnaDireccion, yet the question is still asked. Opposite angles 10 and 190 make the hull
// fail. A restricted hull that comes back empty leaves neither a message nor the question.
INSTANTIATE_TEST_SUITE_P(
    Casos, MensajesDeCalcularCierres,
    ::testing::Values(
        CasoCierre{"no point", {}, kTodas, {}, {kSinPuntos}},
        CasoCierre{"no kind", kMuestra, {}, {}, {kSinTipo}},
        CasoCierre{"two points", {{10, 308}, {20, 288}}, kTodas, {}, {kTresPuntosEnvolvente}},
        CasoCierre{"only the ordinary hull", kMuestra, kTodas, {}, {kPreguntaPasoAPaso}},
        CasoCierre{"picked directions without an angle", kMuestra, kSeleccion, {}, {kSinDireccion}},
        CasoCierre{"all three without an angle", kMuestra, kTres, {}, {kSinDireccion, kPreguntaPasoAPaso}},
        CasoCierre{"one angle", kMuestra, {.seleccion = true, .todas = true}, {30},
                   {kUnaDireccion, kPreguntaPasoAPaso}},
        CasoCierre{"an angle and its opposite fail the hull", kMuestra, {.seleccion = true, .todas = true},
                   {10, 190}, {kErrorEnvolvente}},
        CasoCierre{"picked directions computed", kMuestra, kSeleccion, {90, 0, 45}, {kPreguntaPasoAPaso}},
        CasoCierre{"failed merges of both restricted hulls", kSinCruceDeEscaleras,
                   {.ortogonal = true, .seleccion = true}, {0, 90},
                   {kSinCruce, kSinCruceSeleccion, kPreguntaPasoAPaso}},
        CasoCierre{"a failed hull after a failed merge", kSinCruceDeEscaleras,
                   {.ortogonal = true, .seleccion = true}, {10, 190}, {kSinCruce, kErrorEnvolvente}},
        CasoCierre{"a restricted hull that comes back empty", kTresEnEscalera, kOrtogonal, {}, {}},
        CasoCierre{"an exception of the geometry library", conNaN(kMuestra), {.ortogonal = true, .todas = true},
                   {}, {kErrorEnvolvente}}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

// The ordinary hull replaces the list's earlier point. It arrives as seven points, the first
// repeated at the end, each of size 4 and with repeats allowed.
TEST(CalcularCierres, TheOrdinaryHullArrivesWholeWithItsDotSizes)
{
    Resultados r;
    r.todas = resultado({{1, 1}});
    ui::CalcularCierres(lista(kMuestra), kTodas, {}, r());
    EXPECT_EQ(coords(r.todas), kEnvolventeMuestra);
    EXPECT_EQ(prueba::tamanos(r.todas), std::vector<float>(7, 4.0f));
    EXPECT_TRUE(r.todas.getRepetidos());
}

// The cursors are reset only after the empty-list check but before the three-point check. With no
// points the cursor stays at 1; with two points it goes to 0, while the three-point lists keep
// their contents.
TEST(CalcularCierres, StepCursorsGoBackToZeroOncePastThePointCheck)
{
    Resultados r;
    for (ListOfPoints* l : {&r.todas, &r.ortogonal, &r.seleccion}) {
        *l = resultado({{0, 0}, {5, 5}, {9, 0}});
        l->Next();
    }
    ui::CalcularCierres(ListOfPoints(), kTodas, {}, r());
    EXPECT_EQ(r.todas.getPasoAnimacion(), 1) << "no point: nothing is touched";

    ui::CalcularCierres(lista({{10, 10}, {20, 30}}), kTodas, {}, r());
    for (const ListOfPoints* l : {&r.todas, &r.ortogonal, &r.seleccion}) {
        EXPECT_EQ(l->getPasoAnimacion(), 0);
        EXPECT_EQ(l->Count(), 3) << "two points: no hull changes";
    }
}

// An empty angle list and a single angle both leave the picked list's coordinates as they were,
// but its cursor is still reset.
TEST(CalcularCierres, PickedDirectionsSkippedForLackOfAnglesKeepTheirEarlierHull)
{
    const Coords anterior = {{1, 1}, {2, 2}, {3, 1}};
    for (const std::vector<int>& angulos : {std::vector<int>{}, {30}}) {
        Resultados r;
        r.seleccion = resultado(anterior);
        r.seleccion.Next();
        const ui::InformeCierre informe = ui::CalcularCierres(lista(kMuestra), kSeleccion, angulos, r());
        EXPECT_EQ(coords(r.seleccion), anterior);
        EXPECT_EQ(r.seleccion.getPasoAnimacion(), 0);
        EXPECT_TRUE(informe.preguntarPasoAPaso) << "the earlier hull is still there to show";
    }
}

// The ordinary hull is computed before the picked one, so it survives the picked hull's failure,
// while the failing list is emptied.
TEST(CalcularCierres, AFailedHullEmptiesItsListAndLeavesTheLaterKindsAlone)
{
    Resultados r;
    r.ortogonal = resultado({{1, 1}, {2, 2}});
    r.seleccion = resultado({{3, 3}, {4, 4}});
    ui::CalcularCierres(lista(kMuestra), {.seleccion = true, .todas = true}, {10, 190}, r());
    EXPECT_EQ(coords(r.todas), kEnvolventeMuestra) << "computed before the failure";
    EXPECT_EQ(r.seleccion.Count(), 0);
    EXPECT_EQ(coords(r.ortogonal), (Coords{{1, 1}, {2, 2}})) << "not ticked";

    // Here the ordinary hull itself fails, so the orthogonal list is never touched, though it is
    // ticked.
    ui::CalcularCierres(lista(conNaN(kMuestra)), {.ortogonal = true, .todas = true}, {}, r());
    EXPECT_EQ(r.todas.Count(), 0);
    EXPECT_EQ(coords(r.ortogonal), (Coords{{1, 1}, {2, 2}})) << "no later kind is computed";
}

// A failed merge leaves a non-empty hull with interseccionRealizada false. The flag belongs to
// each hull, so the next successful orthogonal run sets it again.
TEST(CalcularCierres, AFailedMergeKeepsTheHullAndItsFlag)
{
    Resultados r;
    ui::CalcularCierres(lista(kSinCruceDeEscaleras), {.ortogonal = true, .seleccion = true}, {0, 90}, r());
    EXPECT_GT(r.ortogonal.Count(), 0);
    EXPECT_FALSE(r.ortogonal.interseccionRealizada);
    EXPECT_GT(r.seleccion.Count(), 0);
    EXPECT_FALSE(r.seleccion.interseccionRealizada);

    ui::CalcularCierres(lista(kMuestra), kOrtogonal, {}, r());
    EXPECT_TRUE(r.ortogonal.interseccionRealizada) << "the next hull's own flag";
}

// Each picked angle is followed by its opposite, 180 degrees on, in the order the angles were
// picked. The orthogonal set is 0 and 90 with their opposites.
TEST(Direcciones, PickedAnglesKeepThePickersOrderWithTheirOpposites)
{
    std::vector<float> angulos;
    for (const _direction& d : ui::DireccionesDeAngulos({90, 0, 45}).getList())
        angulos.push_back(d.angulo);
    EXPECT_EQ(angulos, (std::vector<float>{90, 270, 0, 180, 45, 225}));

    angulos.clear();
    for (const _direction& d : ui::DireccionesOrtogonales().getList())
        angulos.push_back(d.angulo);
    EXPECT_EQ(angulos, (std::vector<float>{0, 180, 90, 270}));
}

// ---------------------------------------------------------------------------
// Triangulation mode

namespace {

// Holds the triangulation state the functions read and write. operator() hands over these members,
// including numErrores, which a run resets and recounts.
struct Triangulacion {
    bool modoDelaunay = false;
    ListOfPoints puntosDelaunay;
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    std::vector<ListOfPoints> todas, ortogonal, seleccion;
    int numErrores = 0;

    ui::ResultadosTriangulos resultados() { return {todas, ortogonal, seleccion}; }
    ui::DatosTriangulacion operator()()
    {
        return {modoDelaunay, puntosDelaunay, triangulos, resultados(), numErrores};
    }
    // The vector owns each triangle through unique_ptr, and a run may clear it and build new
    // triangles.
    void anadir(const Coords& triangulo) { triangulos.push_back(std::make_unique<ListOfPoints>(lista(triangulo))); }
};

const Coords kTriangulo = {{0, 0}, {100, 0}, {0, 100}};

}  // namespace

TEST(CalcularCierresDeTriangulo, EachTickedKindInItsList)
{
    Triangulacion t;
    const ListOfPoints triangulo = lista(kTriangulo);
    // Returns true on success, and each ticked kind appends one list to its own vector.
    EXPECT_TRUE(ui::CalcularCierresDeTriangulo(&triangulo, kTres, {0, 45, 90}, t.resultados()));
    ASSERT_EQ(t.todas.size(), 1u);
    EXPECT_EQ(coords(t.todas[0]), kTriangulo) << "a triangle is its own ordinary hull";
    ASSERT_EQ(t.ortogonal.size(), 1u);
    ASSERT_EQ(t.seleccion.size(), 1u);
    EXPECT_GT(t.ortogonal[0].Count(), 0);
    EXPECT_TRUE(t.ortogonal[0].getRepetidos());
    EXPECT_TRUE(t.seleccion[0].getRepetidos());
}

TEST(CalcularCierresDeTriangulo, NothingForAMissingTriangleNoKindOrTooFewAngles)
{
    Triangulacion t;
    const ListOfPoints vacio;
    const ListOfPoints triangulo = lista(kTriangulo);
    // Each of these calls returns true without appending anything: a null triangle, an empty
    // triangle, no kind ticked, or a single angle for picked directions.
    EXPECT_TRUE(ui::CalcularCierresDeTriangulo(nullptr, kTres, {0, 90}, t.resultados()));
    EXPECT_TRUE(ui::CalcularCierresDeTriangulo(&vacio, kTres, {0, 90}, t.resultados()));
    EXPECT_TRUE(ui::CalcularCierresDeTriangulo(&triangulo, {}, {0, 90}, t.resultados()));
    EXPECT_TRUE(ui::CalcularCierresDeTriangulo(&triangulo, kSeleccion, {45}, t.resultados()));
    EXPECT_TRUE(t.todas.empty() && t.ortogonal.empty() && t.seleccion.empty());
}

TEST(CalcularCierresDeTriangulo, AFailedHullStopsTheTriangleKeepingItsOutline)
{
    Triangulacion t;
    const ListOfPoints triangulo = lista(kTrianguloEnorme);
    // The huge triangle makes a hull fail. The call returns false after the triangle's ordinary
    // hull was appended, and neither restricted kind gets a list.
    EXPECT_FALSE(ui::CalcularCierresDeTriangulo(&triangulo, kTres, {0, 45, 90}, t.resultados()));
    EXPECT_EQ(t.todas.size(), 1u);
    EXPECT_TRUE(t.ortogonal.empty());
    EXPECT_TRUE(t.seleccion.empty()) << "no hull after the first failure";
}

namespace {

struct CasoRechazo {
    const char* nombre;
    bool modoDelaunay;
    bool hayTriangulos;
    TiposDeCierre tipos;
    std::vector<int> angulos;
    QString mensaje;
};

class RechazosDeCalcularTriangulacion : public ::testing::TestWithParam<CasoRechazo> {};

}  // namespace

// The state is preloaded with one list and an error count of 5, so the test can see that a
// rejected run changes neither.
TEST_P(RechazosDeCalcularTriangulacion, ShowTheirMessageAndChangeNothing)
{
    const CasoRechazo& c = GetParam();
    Triangulacion t;
    t.modoDelaunay = c.modoDelaunay;
    if (c.hayTriangulos) {
        t.anadir(kTriangulo);
        t.puntosDelaunay = lista(kTriangulo);
    }
    t.todas.push_back(lista({{1, 1}}));
    t.numErrores = 5;

    const ui::InformeTriangulacion informe = ui::CalcularTriangulacion(t(), c.tipos, c.angulos);
    EXPECT_EQ(textos(informe.mensajes), std::vector<QString>{c.mensaje});
    EXPECT_EQ(titulo(informe.mensajes[0]), kTituloInformacion);
    EXPECT_EQ(informe.mensajes[0].icono, IconoMensaje::Informacion);
    EXPECT_FALSE(informe.calculada);
    EXPECT_FALSE(informe.hayTriangulos);
    EXPECT_EQ(t.todas.size(), 1u);
    EXPECT_EQ(t.triangulos.size(), c.hayTriangulos ? 1u : 0u);
    EXPECT_EQ(t.numErrores, 5);
}

// Unlike CalcularCierres, a single angle here rejects the whole run, even with other kinds ticked.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosDeCalcularTriangulacion,
    ::testing::Values(CasoRechazo{"no triangle from the file", false, false, kTodas, {}, kSinPuntos},
                      CasoRechazo{"no clicked point", true, false, kTodas, {}, kSinPuntos},
                      CasoRechazo{"no kind", false, true, {}, {}, kSinTipo},
                      CasoRechazo{"no angle", true, true, kSeleccion, {}, kSinDireccion},
                      CasoRechazo{"one angle stops every kind", false, true, kTres, {45},
                                  kUnaDireccionTriangulacion}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

// Two of the three triangles fail. The count is reset from 7 and ends at 2, and one error message
// comes after all triangles rather than one per failure. The ordinary list is emptied, then gets
// one entry per triangle, failed ones included, since their ordinary hull comes first. The
// orthogonal list gets one entry, from the only triangle that succeeds.
TEST(CalcularTriangulacion, FailedTrianglesAreCountedAndReportedOnceAtTheEnd)
{
    Triangulacion t;
    t.anadir(kTrianguloEnorme);
    t.anadir(kTriangulo);
    t.anadir(kTrianguloEnorme);
    t.todas.push_back(lista({{1, 1}}));
    t.numErrores = 7;
    const ui::InformeTriangulacion informe = ui::CalcularTriangulacion(t(), {.ortogonal = true, .todas = true}, {});
    EXPECT_EQ(textos(informe.mensajes), std::vector<QString>{kErrorTriangulos});
    EXPECT_EQ(titulo(informe.mensajes[0]), kTituloError);
    EXPECT_EQ(informe.mensajes[0].icono, IconoMensaje::Informacion);
    EXPECT_TRUE(informe.calculada);
    EXPECT_TRUE(informe.hayTriangulos);
    EXPECT_EQ(t.numErrores, 2);
    EXPECT_EQ(t.todas.size(), 3u) << "emptied, then one per triangle";
    EXPECT_EQ(t.ortogonal.size(), 1u);
}

// In Delaunay mode the earlier triangles and hulls are dropped before rebuilding, even when the
// clicked points are too few to make a triangle.
TEST(CalcularTriangulacion, DelaunayModeRebuildsTheTrianglesFromTheClickedPoints)
{
    Triangulacion t;
    t.modoDelaunay = true;
    t.anadir(kTriangulo);  // an earlier run's
    t.ortogonal.push_back(lista({{1, 1}}));

    // Two points: the warning, then a run over no triangle.
    t.puntosDelaunay = lista({{10, 10}, {50, 10}});
    // Two points give a message with the warning icon, yet the run still counts as calculated,
    // with no triangles.
    ui::InformeTriangulacion informe = ui::CalcularTriangulacion(t(), kOrtogonal, {});
    EXPECT_EQ(textos(informe.mensajes), std::vector<QString>{kTresPuntosTriangulacion});
    EXPECT_EQ(titulo(informe.mensajes[0]), kTituloInformacion);
    EXPECT_EQ(informe.mensajes[0].icono, IconoMensaje::Advertencia);
    EXPECT_TRUE(informe.calculada);
    EXPECT_FALSE(informe.hayTriangulos);
    EXPECT_TRUE(t.triangulos.empty());
    EXPECT_TRUE(t.ortogonal.empty());

    // Three in line: no triangle and no message.
    t.puntosDelaunay.Add(90, 10, 3.0f);
    informe = ui::CalcularTriangulacion(t(), kOrtogonal, {});
    EXPECT_TRUE(informe.mensajes.empty());
    EXPECT_TRUE(t.triangulos.empty());

    // A fourth point above the middle one: two triangles, two hulls.
    t.puntosDelaunay.Add(50, 60, 3.0f);
    // Each new triangle gets its own orthogonal hull, so the two vectors grow together.
    informe = ui::CalcularTriangulacion(t(), kOrtogonal, {});
    EXPECT_TRUE(informe.mensajes.empty());
    EXPECT_TRUE(informe.hayTriangulos);
    EXPECT_EQ(t.triangulos.size(), 2u);
    EXPECT_EQ(t.ortogonal.size(), 2u);
}

TEST(TriangularDelaunay, AnExceptionOfTheGeometryLibraryLeavesNoTriangle)
{
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    triangulos.push_back(std::make_unique<ListOfPoints>(lista(kTriangulo)));
    // The NaN point makes the triangulation fail with an error-icon message, and the triangles of
    // the earlier run are cleared too.
    const std::vector<ui::Mensaje> mensajes = ui::TriangularDelaunay(lista(conNaN(kMuestra)), triangulos);
    EXPECT_EQ(textos(mensajes), std::vector<QString>{kErrorTriangulacion});
    EXPECT_EQ(titulo(mensajes[0]), kTituloError);
    EXPECT_EQ(mensajes[0].icono, IconoMensaje::Error);
    EXPECT_TRUE(triangulos.empty());
}
