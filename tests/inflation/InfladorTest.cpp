#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/Poligonos.h"
#include "inflation/Inflador.h"

using namespace prueba;

namespace {

// Runs the passes as the inflation window does, with a guard against a run
// that would never finish.
void Ejecutar(Inflador& inf)
{
    for (int i = 0; i < 1000 && !inf.terminado; ++i)
        inf.Inflar();
}

std::vector<Coords> CuadrilaterosFinales(const Inflador& inf)
{
    std::vector<Coords> v;
    for (const Estado& e : inf.getHistorial().back().getEstados())
        if (!e.esArista)
            v.push_back(coords(e.poligono));
    return v;
}

}  // namespace

struct CasoInflado {
    std::string nombre;
    std::vector<float> angulos;
    Coords triangulo;
    int pasos;
    std::vector<Coords> cuadrilateros;  // of the last step
    std::vector<Coords> segmentos;
};

void PrintTo(const CasoInflado& c, std::ostream* os)
{
    *os << c.nombre;
}

class Inflado : public ::testing::TestWithParam<CasoInflado> {};

TEST_P(Inflado, StepsLastQuadrilateralsAndResultSegments)
{
    const CasoInflado& c = GetParam();
    Inflador inf(direccionesOrdenadas(c.angulos), lista(c.triangulo));
    Ejecutar(inf);

    ASSERT_TRUE(inf.terminado);
    EXPECT_EQ(inf.numPasos, c.pasos);
    EXPECT_EQ(CuadrilaterosFinales(inf), c.cuadrilateros);
    EXPECT_EQ(coords(inf.getSegmentosResultado()), c.segmentos);

    // Every step recorded in order, one record per hull edge in hull order.
    const Coords hull = coords(ElementoInflado(lista(c.triangulo)).getPuntosEnvolvente());
    ASSERT_EQ(inf.getHistorial().size(), static_cast<std::size_t>(c.pasos));
    for (int k = 0; k < c.pasos; ++k) {
        const EstadoInflado& paso = inf.getHistorial()[static_cast<std::size_t>(k)];
        EXPECT_EQ(paso.getPaso(), k);
        ASSERT_EQ(paso.getEstados().size(), hull.size());
        for (std::size_t i = 0; i < hull.size(); ++i)
            EXPECT_EQ(coords(paso.getEstados()[i].poligono).front(), hull[i]);
    }
    const std::unique_ptr<EstadoInflado> actual = inf.getEstadoActual();
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->getPaso(), c.pasos - 1);
    for (std::size_t i = 0; i < hull.size(); ++i)
        EXPECT_EQ(actual->getEstados()[i].poligono, inf.getHistorial().back().getEstados()[i].poligono);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Inflado,
    ::testing::Values(
        CasoInflado{"TrianguloRectangulo",
                    {0, 90},
                    {{0, 0}, {100, 0}, {0, 100}},
                    9,
                    {{{100, 0}, {100, 100}, {0, 100}, {0, 0}}},
                    {{{0, 100}, {0, 0}}, {{0, 0}, {100, 0}}, {{0, 0}, {100, 0}}, {{0, 100}, {0, 0}}}},
        CasoInflado{"TrianguloIsosceles",
                    {0, 90},
                    {{0, 0}, {100, 0}, {50, 100}},
                    13,
                    {{{100, 0}, {100, 100}, {50, 100}, {50, 0}}, {{50, 100}, {0, 100}, {0, 0}, {50, 0}}},
                    {{{50, 100}, {50, 0}},
                     {{50, 0}, {100, 0}},
                     {{0, 0}, {50, 0}},
                     {{50, 0}, {50, 100}},
                     {{0, 0}, {100, 0}}}},
        CasoInflado{"ParDeLaVuelta",
                    {0, 90},
                    {{0, 100}, {100, 50}, {100, 150}},
                    13,
                    {{{0, 100}, {0, 50}, {100, 50}, {100, 100}}, {{100, 150}, {0, 150}, {0, 100}, {100, 100}}},
                    {{{100, 50}, {100, 100}},
                     {{100, 100}, {0, 100}},
                     {{0, 100}, {100, 100}},
                     {{100, 100}, {100, 150}},
                     {{100, 50}, {100, 150}}}},
        CasoInflado{"TodasPermitidas",
                    {0, 90, 135},
                    {{0, 0}, {100, 0}, {0, 100}},
                    2,
                    {},
                    {{{0, 0}, {100, 0}}, {{100, 0}, {0, 100}}, {{0, 100}, {0, 0}}}},
        // Sides at 45 and 135 degrees: the float crossings land just off
        // the whole numbers (50.0000038), and the finishing pass snaps them on.
        CasoInflado{"Diagonales",
                    {45, 135},
                    {{0, 0}, {100, 0}, {50, 100}},
                    15,
                    {{{0, 0}, {50, -50}, {100, 0}, {50, 50}},
                     {{100, 0}, {125, 25}, {50, 100}, {25, 75}},
                     {{50, 100}, {-25, 25}, {0, 0}, {75, 75}}},
                    // The last two overlap and are split at (50, 50) and (25, 75).
                    {{{100, 0}, {50, 50}}, {{50, 50}, {0, 0}}, {{50, 50}, {100, 0}}, {{0, 0}, {50, 50}}}}),
    [](const auto& info) { return info.param.nombre; });

TEST(Inflador, FirstStepOfTheRightTriangle)
{
    Inflador inf(direccionesOrdenadas({0, 90}), lista({{0, 0}, {100, 0}, {0, 100}}));
    EXPECT_EQ(inf.numPasos, 0);
    EXPECT_EQ(inf.getEstadoActual(), nullptr);
    inf.Inflar();
    EXPECT_EQ(inf.numPasos, 1);
    EXPECT_FALSE(inf.terminado);
    EXPECT_TRUE(inf.getSegmentosResultado().empty());

    const std::vector<Estado>& r = inf.getHistorial().at(0).getEstados();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].esArista);
    EXPECT_EQ(coords(r[0].poligono), (Coords{{0, 0}, {100, 0}}));
    EXPECT_EQ(r[0].direccionArista.angulo, 0.0f);
    EXPECT_EQ(r[0].direccionSiguiente.angulo, -1.0f);
    EXPECT_EQ(r[0].direccionAnterior.angulo, -1.0f);

    EXPECT_FALSE(r[1].esArista);
    EXPECT_EQ(r[1].direccionArista.angulo, 135.0f);
    EXPECT_EQ(r[1].direccionAnterior.angulo, 90.0f);
    EXPECT_EQ(r[1].direccionSiguiente.angulo, 180.0f);
    const Coords q = coords(r[1].poligono);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0], (Par{100, 0}));
    EXPECT_NEAR(q[1].first, 54.37, 0.01);
    EXPECT_NEAR(q[1].second, 54.37, 0.01);
    EXPECT_EQ(q[2], (Par{0, 100}));
    EXPECT_NEAR(q[3].first, 45.63, 0.01);
    EXPECT_NEAR(q[3].second, 45.63, 0.01);

    EXPECT_TRUE(r[2].esArista);
    EXPECT_EQ(r[2].direccionArista.angulo, 270.0f);
}

// With the wrap pair (270, 0) the side toward 0 degrees stands at its cap from
// the first step on: the sides P1–b and P2–a stay horizontal.
TEST(Inflador, WrapPairHoldsItsCapFromTheStart)
{
    Inflador inf(direccionesOrdenadas({0, 90}), lista({{0, 100}, {100, 50}, {100, 150}}));
    Ejecutar(inf);
    for (const EstadoInflado& paso : inf.getHistorial()) {
        const Estado& e = paso.getEstados().at(0);
        ASSERT_FALSE(e.esArista);
        EXPECT_EQ(e.direccionAnterior.angulo, 270.0f);
        EXPECT_EQ(e.direccionSiguiente.angulo, 0.0f);
        EXPECT_EQ(e.poligono[1].y(), 50.0f);
        EXPECT_EQ(e.poligono[3].y(), 100.0f);
    }
}

// Caps within 5 degrees of the edge: finished in pass 1; step 0 stands at the
// caps unrounded and step 1 is the same quadrilateral rounded.
TEST(Inflador, CapsWithinFiveDegreesFinishInPassOne)
{
    Inflador inf(direccionesOrdenadas({0, 90, 133, 137}), lista({{0, 0}, {100, 0}, {0, 100}}));
    Ejecutar(inf);
    EXPECT_EQ(inf.numPasos, 2);
    const Poligono antes = inf.getHistorial()[0].getEstados()[1].poligono;
    const Poligono despues = inf.getHistorial()[1].getEstados()[1].poligono;
    const Point_2 a(100, 0), b(0, 100);
    const auto cruce = CGAL::intersection(Line_2(a, ObtenerVectorAngulo(133).direccion),
                                          Line_2(b, ObtenerVectorAngulo(137).direccion));
    ASSERT_TRUE(cruce);
    const Point_2 p1 = boost::get<Point_2>(*cruce);
    EXPECT_EQ(antes[1], p1);
    for (int v : {1, 3}) {
        EXPECT_EQ(despues[v].x(), RedondearAlEnteroMasProximo(antes[v].x()));
        EXPECT_EQ(despues[v].y(), RedondearAlEnteroMasProximo(antes[v].y()));
    }
}

TEST(Inflador, FurtherPassAfterFinishingRepeatsTheFinish)
{
    Inflador inf(direccionesOrdenadas({0, 90}), lista({{0, 0}, {100, 0}, {0, 100}}));
    Ejecutar(inf);
    const std::vector<Coords> antes = coords(inf.getSegmentosResultado());
    inf.Inflar();
    EXPECT_TRUE(inf.terminado);
    EXPECT_EQ(inf.numPasos, 10);
    EXPECT_EQ(coords(inf.getSegmentosResultado()), antes);
}

// ---------------------------------------------------------------------------
// Sets and point lists outside what the inflation window builds must still
// finish within the pass bound.

struct CasoLimite {
    std::string nombre;
    ListOfDirections direcciones;
    Coords puntos;
    int pasos;
    std::optional<std::vector<Coords>> segmentos;
};

void PrintTo(const CasoLimite& c, std::ostream* os)
{
    *os << c.nombre;
}

class InfladoFueraDeLimites : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(InfladoFueraDeLimites, FinishesWithinTheBound)
{
    const CasoLimite& c = GetParam();
    Inflador inf(c.direcciones, lista(c.puntos));
    Ejecutar(inf);
    ASSERT_TRUE(inf.terminado);
    EXPECT_EQ(inf.numPasos, c.pasos);
    EXPECT_LE(inf.numPasos, Inflador::kPasosMaximos);
    if (c.segmentos) {
        EXPECT_EQ(coords(inf.getSegmentosResultado()), *c.segmentos);
    }
    for (const EstadoInflado& paso : inf.getHistorial())
        for (const Estado& e : paso.getEstados())
            EXPECT_EQ(e.poligono.size(), e.esArista ? 2u : 4u);
}

namespace {

const Coords kRectangulo{{0, 0}, {100, 0}, {0, 100}};
const std::vector<Coords> kLados{{{0, 0}, {100, 0}}, {{100, 0}, {0, 100}}, {{0, 100}, {0, 0}}};

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Casos, InfladoFueraDeLimites,
    ::testing::Values(
        // Without two allowed directions around it an edge stays as it is.
        CasoLimite{"SinDirecciones", ListOfDirections(), kRectangulo, 2, kLados},
        CasoLimite{"UnaSolaDireccion", direccionesOrdenadas({0}), kRectangulo, 2, kLados},
        // Caps that are not whole degrees are never met exactly: the turn
        // stops at the whole degrees below them and the run ends at the bound.
        CasoLimite{"GradosNoEnteros",
                   direccionesOrdenadas({22.5f, 112.5f}),
                   {{0, 0}, {100, 0}, {0, 100}},
                   Inflador::kPasosMaximos,
                   std::nullopt},
        // Caps that truncate to 0 and 180 degrees: every edge ends with
        // parallel sides, without apexes, and lies flat as [a, a, b, b].
        CasoLimite{"LadosParalelos",
                   direccionesOrdenadas({0.5f, 0.9f}),
                   kRectangulo,
                   Inflador::kPasosMaximos,
                   std::vector<Coords>{{{0, 0}, {0, 0}},
                                      {{0, 0}, {100, 0}},
                                      {{100, 0}, {100, 0}},
                                      {{100, 0}, {0, 0}},
                                      {{100, 0}, {100, 0}},
                                      {{100, 0}, {0, 100}},
                                      {{0, 100}, {0, 100}},
                                      {{0, 100}, {100, 0}},
                                      {{0, 100}, {0, 100}},
                                      {{0, 100}, {0, 0}},
                                      {{0, 0}, {0, 0}},
                                      {{0, 0}, {0, 100}}}},
        // Unsorted, the neighbours around the slanted edge are opposite
        // directions: it stays as it is.
        CasoLimite{"SinOrdenar", direcciones({90, 0}), kRectangulo, 2, kLados},
        CasoLimite{"UnSoloPunto", direccionesOrdenadas({0, 90}), {{5, 5}}, 2, std::vector<Coords>{}},
        // Two points: the edges there and back, inflated on both sides.
        CasoLimite{"DosPuntos", direccionesOrdenadas({0, 90}), {{0, 0}, {100, 100}}, 9, std::vector<Coords>{}},
        CasoLimite{"TresAlineados", direccionesOrdenadas({0, 90}), {{0, 0}, {50, 0}, {100, 0}}, 2,
                   std::vector<Coords>{{{0, 0}, {100, 0}}, {{100, 0}, {0, 0}}}}),
    [](const auto& info) { return info.param.nombre; });

TEST(Inflador, FlatQuadrilateralWhenTurnedSidesAreParallel)
{
    Inflador inf(direccionesOrdenadas({0.5f, 0.9f}), lista(kRectangulo));
    inf.Inflar();
    const Estado e = inf.getHistorial()[0].getEstados()[0];
    ASSERT_FALSE(e.esArista);
    EXPECT_EQ(coords(e.poligono), (Coords{{0, 0}, {0, 0}, {100, 0}, {100, 0}}));
}
